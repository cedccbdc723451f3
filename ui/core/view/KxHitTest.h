#pragma once

#include "ui/core/geometry/KxGeometry.h"

// Which part of a frameless window a point is in, as a Win32 hit-test code: the resize borders
// are bands of the given widths inside the window's edges, everything else is client (1). A
// maximised window is all client. The bottom-right corner reaches 10 pixels further in, so
// the grip is easy to find.
//   windowSize: the window's width and height; point: in window coordinates.
int kxHitTest(const KxSize& windowSize, const KxPoint& point, const KxMargins& borders,
              bool maximised);
