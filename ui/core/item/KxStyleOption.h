#pragma once

#include "ui/core/geometry/KxGeometry.h"

// What an item's paint is told about the pass: the exposed area in the item's coordinates.
struct KxStyleOption {
  KxRectF exposedRect;
};
