#pragma once

#include "ui/core/geometry/KxGeometry.h"

// What the painter knows of its canvas's graphics state in device pixels, kept beside GDI+'s
// own so that plain image copies can skip GDI+: whether the world transform is a translation by
// whole pixels, and whether the clip is one known rectangle.
struct KxDeviceState {
  enum ClipKind { NoClip, RectClip, OtherClip };

  bool wholePixelTranslation = true;
  int dx = 0;
  int dy = 0;
  ClipKind clipKind = NoClip;
  // Inclusive device pixels, for RectClip; empty when right < left or bottom < top.
  KxRect clip;
};
