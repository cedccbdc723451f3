#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <vector>

// What the scene hands its repaint areas to at the end of an update cycle: a view, which
// turns the scene rectangles into window areas to repaint.
class KxSceneUpdateTarget {
 public:
  virtual ~KxSceneUpdateTarget() = default;
  virtual void updateScene(const std::vector<KxRectF>& sceneRects) = 0;
};
