/*
 * Keeps a text and its style. Changes to the text, family, size or font style remeasure the text
 * and resize the item to it, while colour changes only repaint. paint draws the text into the
 * bounding rect.
 */
#include "ui/core/item/KxGraphicsSimpleTextItem.h"

#include "ui/core/paint/KxPainter.h"

KX_IMPLEMENT_CLASS(KxGraphicsSimpleTextItem, KxGraphicsItem)

KxGraphicsSimpleTextItem::KxGraphicsSimpleTextItem(KxGraphicsItem* parent)
    : KxGraphicsItem(parent), style_(defaultTextStyle()) {}

void KxGraphicsSimpleTextItem::setText(const KxString& text) {
  text_ = text;
  measure();
}

void KxGraphicsSimpleTextItem::setFontFamily(const KxString& family) {
  style_.family = family;
  measure();
}

void KxGraphicsSimpleTextItem::setFontSize(double size) {
  style_.size = size;
  measure();
}

void KxGraphicsSimpleTextItem::setFontStyle(int style) {
  style_.style = style;
  measure();
}

void KxGraphicsSimpleTextItem::setColor(const KxColor& color) {
  style_.color = color;
  update();
}

// The measured origin is dropped, so the item's rect always starts at (0, 0) with the measured
// width and height.
void KxGraphicsSimpleTextItem::measure() {
  const KxRectF measured = KxPainter::measureText(text_, style_);
  setRect({0, 0, measured.width, measured.height});
  update();
}

void KxGraphicsSimpleTextItem::paint(KxPainter* painter, const KxStyleOption*) {
  painter->drawText(boundingRect(), text_, style_);
}
