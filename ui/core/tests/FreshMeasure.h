#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/paint/KxFontFactory.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"

#include <windows.h>

// What a measurement cost before the shared measuring context: a DC, a graphics object, a font
// and a string format made for this one call of count units (-1: up to the terminating 0),
// laid out in width (0: unbounded), then dropped.
inline KxRectF freshMeasurement(const wchar_t* text, int count, const KxTextStyle& style,
                                double width = 0) {
  using namespace kxgdi;
  KxGdi<HDC> dc(CreateCompatibleDC(nullptr));
  KxGdip<GpGraphics> graphics;
  GdipCreateFromHDC(dc.get(), graphics.out());
  KxRenderQuality::instance().apply(graphics.get());
  KxGdip<GpFont> font = kxCreateFont(style);
  KxGdip<GpStringFormat> format = kxCreateStringFormat();
  RectF layout(0, 0, static_cast<REAL>(width), 0);
  RectF bounds;
  GdipMeasureString(graphics.get(), text, count, font.get(), &layout, format.get(), &bounds,
                    nullptr, nullptr);
  return {bounds.X, bounds.Y, bounds.Width, bounds.Height};
}
