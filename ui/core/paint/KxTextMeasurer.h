#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/platform/KxGdiHolders.h"

#include <string>

// Text measurement on one long-lived context: a memory DC with its graphics object and string
// format, and the fonts of the last few styles measured. Caret placement and hit tests measure
// a prefix per unit, so making a DC, a graphics object and a font for each measurement would
// dominate an edit's keystroke. Process-wide, UI thread only.
class KxTextMeasurer {
 public:
  static constexpr int kFontCacheSize = 8;
  static constexpr int kMeasurementsKept = 16;

  // Made through instance() only.
  KxTextMeasurer() = default;
  KxTextMeasurer(const KxTextMeasurer&) = delete;
  KxTextMeasurer& operator=(const KxTextMeasurer&) = delete;
  static KxTextMeasurer& instance();
  // Frees every GDI+ object of the context; the next measurement makes them again. The
  // application calls it before GDI+ shuts down.
  static void release();

  // The bounding rectangle GDI+ reports for count units of text laid out at (0, 0) in the
  // style's font (with the sans-serif fallback of drawing) and the drawing string format.
  // maxWidth > 0 bounds the layout width, so the text wraps at that width; otherwise the
  // layout is unbounded. An empty text or a failure gives the empty rectangle. In logical
  // units: the text is measured at its size on the screen (the style's size times the system
  // DPI / 96), and kept measurements are those of that size.
  KxRectF measure(const wchar_t* text, int count, const KxTextStyle& style,
                  double maxWidth = 0);

  // The scale text is measured at: the system DPI / 96 unless set (a test sets the scale of
  // the screen it lays out for).
  double scale();
  void setScale(double scale) { scale_ = scale; }

  // What a measurement adds to the advances of its units: the string format's padding on both
  // sides. Measured widths of parts of a line, less it, add up to the line's.
  double padding(const KxTextStyle& style);

  // The cached font of style and the context's string format, for drawing what was measured
  // without making a font per draw; null when the context cannot be made. Valid until the next
  // call of font or release.
  Gdiplus::GpFont* font(const KxTextStyle& style) { return ready() ? fontFor(style) : nullptr; }
  Gdiplus::GpStringFormat* stringFormat() { return ready() ? format_.get() : nullptr; }
  // The same format without clipping to the layout rectangle: glyphs at a scaled size may reach
  // a pixel past a box that held them at 96 DPI, and are not cut there.
  Gdiplus::GpStringFormat* unclippedFormat() { return ready() ? unclipped_.get() : nullptr; }

  // How many fonts are cached now, and how many were created since start (for tests).
  int cachedFonts() const { return used_; }
  int fontsCreated() const { return created_; }
  // How many measurements GDI+ made since start (for tests).
  int measurementsMade() const { return made_; }

 private:
  struct CachedFont {
    KxString family;
    int style = 0;
    double size = 0;
    KxGdip<Gdiplus::GpFont> font;
  };

  // One of the last measurements made: a keystroke measures the same text for the caret, the
  // layout and the repaint.
  struct Measurement {
    KxString family;
    int style = 0;
    double size = 0;
    double maxWidth = 0;
    std::wstring text;
    KxRectF bounds;
  };

  bool ready();
  // A measurement in the units of the style's size.
  KxRectF measureOnDevice(const wchar_t* text, int count, const KxTextStyle& style,
                          double maxWidth);
  // The measurement of the text if it is kept, moved to the front.
  const Measurement* remembered(const wchar_t* text, int count, const KxTextStyle& style,
                                double maxWidth);
  // The cached font of style, most recently used first; makes one, dropping the least
  // recently used, when it is not there.
  Gdiplus::GpFont* fontFor(const KxTextStyle& style);
  void clear();

  KxGdi<HDC> dc_;
  KxGdip<Gdiplus::GpGraphics> graphics_;
  KxGdip<Gdiplus::GpStringFormat> format_;
  KxGdip<Gdiplus::GpStringFormat> unclipped_;
  CachedFont fonts_[kFontCacheSize];
  int used_ = 0;
  int created_ = 0;
  Measurement measurements_[kMeasurementsKept];  // most recently used first
  int made_ = 0;
  double scale_ = 0;  // 0 until read from the system
};
