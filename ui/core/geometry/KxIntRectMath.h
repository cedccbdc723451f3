#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <string>

// Arithmetic on inclusive integer rectangles (window areas to repaint).

// No area: right before left or bottom above top.
bool kxIsNullRect(const KxRect& r);
bool kxSameRect(const KxRect& a, const KxRect& b);
// Overlap in at least one pixel.
bool kxIntersects(const KxRect& a, const KxRect& b);
// inner lies wholly inside outer; a null inner is never contained.
bool kxContains(const KxRect& outer, const KxRect& inner);
// The smallest rectangle holding both; a null operand adds nothing.
KxRect kxUnited(const KxRect& a, const KxRect& b);
KxRectF kxToRectF(const KxRect& r);
// "( left, top, right, bottom)", as diagnostic lines write rectangles.
std::wstring kxRectText(const KxRect& r);
