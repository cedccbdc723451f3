#pragma once

#include "ui/core/geometry/KxGeometry.h"

// Arithmetic on (x, y, width, height) rectangles. A rectangle is empty when its width or height
// is not positive, and null when both are fuzzily zero.

bool kxIsEmpty(const KxRectF& r);
bool kxIsNull(const KxRectF& r);
// The smallest rectangle holding both; an empty operand adds nothing.
KxRectF kxUnited(const KxRectF& a, const KxRectF& b);
// The common part; empty (all zero) when they do not overlap.
KxRectF kxIntersected(const KxRectF& a, const KxRectF& b);
// True when the two overlap in an area (touching edges do not count).
bool kxIntersects(const KxRectF& a, const KxRectF& b);
// The point lies inside, the left and top edges included and the right and bottom excluded.
bool kxContains(const KxRectF& r, const KxPointF& p);
// inner lies wholly inside outer (edges may touch); an empty inner is never contained.
bool kxContains(const KxRectF& outer, const KxRectF& inner);
// Every coordinate equal within the relative tolerance of kxFuzzyCompare.
bool kxFuzzyEqual(const KxRectF& a, const KxRectF& b);
KxRectF kxTranslated(const KxRectF& r, double dx, double dy);
// The inclusive integer rectangle of r with its edges rounded half up: (left, top) from
// (x, y), (right, bottom) from (x + width, y + height) less one.
KxRect kxToInclusiveRect(const KxRectF& r);
// Whole pixels: x, y, width and height each rounded half up.
KxRectF kxRounded(const KxRectF& r);
