#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <vector>

// What the painter knows of its canvas's graphics state in device pixels, kept beside GDI+'s
// own so that plain image copies can skip GDI+: whether the world transform maps whole units
// onto whole pixels (a whole-number scale, the screen's, and a translation by whole pixels), and
// whether the clip is a known set of rectangles.
struct KxDeviceState {
  enum ClipKind { NoClip, RectsClip, OtherClip };

  bool wholePixelMapping = true;
  int scale = 1;
  int dx = 0;
  int dy = 0;
  ClipKind clipKind = NoClip;
  // For RectsClip: disjoint inclusive rectangles in device pixels; none when nothing is inside.
  std::vector<KxRect> clip;

  // Sets the clip to rects (replace) or to its intersection with them; a union with a clip
  // unknown or known makes it unknown, with no clip it changes nothing.
  void combineClip(const std::vector<KxRect>& rects, bool known, int combineMode);

  // A coordinate or a length in whole units, in device pixels.
  int x(int logical) const { return logical * scale + dx; }
  int y(int logical) const { return logical * scale + dy; }
  int length(int logical) const { return logical * scale; }
};

// Whether v is a whole number of pixels the state can follow.
inline bool kxIsWholePixel(double v) {
  return v > -1e6 && v < 1e6 && v == double(static_cast<int>(v));
}
