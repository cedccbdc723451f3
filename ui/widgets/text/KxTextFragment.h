#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include "base/KxString.h"

class KxCharFormat;

// One format run as laid out: where it stands, its units and the format drawing them.
struct KxTextFragment {
  KxRectF rect;
  KxString text;
  KxCharFormat* format = nullptr;
  // Where the run starts in the document.
  int start = 0;
};
