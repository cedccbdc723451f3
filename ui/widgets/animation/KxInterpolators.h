#pragma once

#include "ui/core/object/KxVariant.h"

// (1 - progress) * from + progress * to for one kind of value.
using KxInterpolator = KxVariant (*)(const KxVariant& from, const KxVariant& to, double progress);

// The interpolator of a variant type: numbers, rectangles, points and sizes; integer kinds
// are truncated back. Any other type gets one that gives an empty value.
KxInterpolator kxInterpolatorFor(KxVariant::Type type);
// Gives an empty value: for intervals whose two ends differ in type.
KxVariant kxEmptyInterpolator(const KxVariant& from, const KxVariant& to, double progress);
