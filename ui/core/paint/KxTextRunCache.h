#pragma once

#include "ui/core/paint/KxTextStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gdiplus {
class GpFont;
class GpStringFormat;
}  // namespace Gdiplus

// Text drawn lately, kept as the pixels GDI+ drew it with. GDI+ draws text glyph by glyph in
// software (under Wine) at a cost above the rest of an edit's keystroke, and the same text is
// drawn again and again: a focused edit at every caret blink and when a typed character is taken
// back, a label whenever its window repaints around it. Process-wide, UI thread only.
class KxTextRunCache {
 public:
  static constexpr int kRunsKept = 16;
  // Larger runs are drawn straight onto the canvas rather than kept.
  static constexpr int kMostPixels = 32768;

  struct Run {
    std::wstring text;
    KxString family;
    int style = 0;
    double size = 0;
    uint32_t argb = 0;
    // The layout rectangle's size, and its top-left corner's place within its pixel.
    float width = 0, height = 0, offsetX = 0, offsetY = 0;
    // pixelWidth x pixelHeight pixels, premultiplied 0xAARRGGBB, top row first; the layout
    // rectangle's top-left corner is at (offsetX, offsetY) in them.
    int pixelWidth = 0, pixelHeight = 0;
    std::vector<uint32_t> pixels;
  };

  static KxTextRunCache& instance();

  // count units of text in the style's font, drawn with the string format and a solid brush of
  // colour argb into a layout rectangle of width x height whose top-left corner lies
  // (offsetX, offsetY) into a pixel (each 0 to 1): kept, or drawn now and kept. Null when the
  // run is too large to keep or GDI+ fails. Valid until the next call.
  const Run* run(const wchar_t* text, int count, const KxTextStyle& style, uint32_t argb,
                 float width, float height, float offsetX, float offsetY, Gdiplus::GpFont* font,
                 Gdiplus::GpStringFormat* format);

  // How many runs, and how many units in them, GDI+ drew since start (for tests).
  int runsDrawn() const { return drawn_; }
  int unitsDrawn() const { return unitsDrawn_; }

 private:
  std::vector<Run> runs_;  // most recently used first
  int drawn_ = 0;
  int unitsDrawn_ = 0;
};
