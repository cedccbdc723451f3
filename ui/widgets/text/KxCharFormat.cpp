/*
 * Measures and draws text in the one stored style. measureText and measureChar both go through
 * measureChars, which asks the shared text measurer for bounds and keeps only their width and
 * height. drawChars and drawChar measure their units first, so drawText gets a rectangle of
 * exactly that size placed at (x, y).
 */
#include "ui/widgets/text/KxCharFormat.h"

#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"

KX_IMPLEMENT_CLASS(KxCharFormat, KxRttiObject)

KxCharFormat::KxCharFormat() : style_(defaultTextStyle()) {}

KxSizeF KxCharFormat::measureText(const KxString& text) const {
  return measureChars(text.constData(), text.length());
}

KxSizeF KxCharFormat::measureChars(const wchar_t* units, int count) const {
  const KxRectF bounds = KxTextMeasurer::instance().measure(units, count, style_);
  return {bounds.width, bounds.height};
}

// The parameter's own address serves as a one-unit buffer, which lives until the call returns.
KxSizeF KxCharFormat::measureChar(wchar_t unit) const { return measureChars(&unit, 1); }

void KxCharFormat::drawText(KxPainter* painter, const KxRectF& rect, const KxString& text) const {
  if (!painter || rect.width <= 0 || rect.height <= 0) return;
  painter->drawText(rect, text, style_);
}

void KxCharFormat::drawChars(KxPainter* painter, double x, double y, const wchar_t* units,
                             int count) const {
  // A zero or negative count returns here, before the measurer or the painter is reached.
  if (count <= 0) return;
  const KxSizeF size = measureChars(units, count);
  drawText(painter, {x, y, size.width, size.height}, KxString(units, count));
}

void KxCharFormat::drawChar(KxPainter* painter, double x, double y, wchar_t unit) const {
  drawChars(painter, x, y, &unit, 1);
}
