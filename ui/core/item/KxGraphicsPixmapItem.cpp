/*
 * Draws the pixmap at its offset rounded to whole pixels, at the item's bounding size. Setting a
 * pixmap resizes the item to it, and each setter requests a repaint.
 */
#include "ui/core/item/KxGraphicsPixmapItem.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/paint/KxPainter.h"

KX_IMPLEMENT_CLASS(KxGraphicsPixmapItem, KxGraphicsItem)

void KxGraphicsPixmapItem::setPixmap(const KxPixmap& pixmap) {
  pixmap_ = pixmap;
  setRect({0, 0, double(pixmap.width()), double(pixmap.height())});
  update();
}

void KxGraphicsPixmapItem::setOffset(const KxPointF& offset) {
  offset_ = offset;
  update();
}

void KxGraphicsPixmapItem::paint(KxPainter* painter, const KxStyleOption*) {
  if (pixmap_.isNull()) return;
  const KxRectF r = boundingRect();
  painter->drawPixmap(kxRound(offset_.x), kxRound(offset_.y), r.width, r.height, pixmap_);
}
