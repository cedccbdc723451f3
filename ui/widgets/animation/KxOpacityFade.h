#pragma once

#include "ui/widgets/animation/KxEasingCurve.h"

class KxGraphicsItem;

// Starts a fade of item's opacity from one value to another over ms milliseconds, deleted when
// it stops. False when no animation can be made (the pool is exhausted); the caller then sets
// what the fade would have ended with.
bool kxFadeOpacity(KxGraphicsItem* item, double from, double to, int ms,
                   KxEasingCurve::Type curve);
