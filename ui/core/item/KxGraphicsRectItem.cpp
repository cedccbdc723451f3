/*
 * Fills the bounding rect with one colour, and setColor repaints only when the colour actually
 * changes.
 */
#include "ui/core/item/KxGraphicsRectItem.h"

#include "ui/core/paint/KxPainter.h"

KX_IMPLEMENT_CLASS(KxGraphicsRectItem, KxGraphicsItem)

void KxGraphicsRectItem::setColor(const KxColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void KxGraphicsRectItem::paint(KxPainter* painter, const KxStyleOption*) {
  painter->fillRect(boundingRect(), color_);
}
