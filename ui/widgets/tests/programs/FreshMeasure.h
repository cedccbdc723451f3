#pragma once

#include "ui/core/paint/KxFontFactory.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"

#include <windows.h>

// The naive peer of the shared measuring context: a DC, a graphics object, a font and a string
// format made for one measurement of count units, then dropped.
inline double freshWidth(const wchar_t* text, int count, const KxTextStyle& style) {
  using namespace kxgdi;
  HDC dc = CreateCompatibleDC(nullptr);
  GpGraphics* graphics = nullptr;
  GdipCreateFromHDC(dc, &graphics);
  KxRenderQuality::instance().apply(graphics);
  GpFont* font = kxCreateFont(style);
  GpStringFormat* format = kxCreateStringFormat();
  RectF layout(0, 0, 0, 0);
  RectF bounds;
  GdipMeasureString(graphics, text, count, font, &layout, format, &bounds, nullptr, nullptr);
  GdipDeleteStringFormat(format);
  GdipDeleteFont(font);
  GdipDeleteGraphics(graphics);
  DeleteDC(dc);
  return bounds.Width;
}
