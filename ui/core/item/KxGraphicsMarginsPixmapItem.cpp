/*
 * Paints a pixmap into the item's bounds. When there are no margins, or the bounds match the
 * pixmap's size, the whole pixmap is drawn scaled; otherwise it is drawn as a nine-patch with an
 * optional stretched centre. Each setter stores its value and requests a repaint, and setPixmap
 * also resizes the item.
 */
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"

#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxNinePatchCentre.h"
#include "ui/core/paint/KxPainter.h"

KX_IMPLEMENT_CLASS(KxGraphicsMarginsPixmapItem, KxGraphicsItem)

void KxGraphicsMarginsPixmapItem::setPixmap(const KxPixmap& pixmap) {
  pixmap_ = pixmap;
  setSize(pixmap.width(), pixmap.height());
  update();
}

void KxGraphicsMarginsPixmapItem::setMargins(const KxMargins& margins) {
  margins_ = margins;
  update();
}

void KxGraphicsMarginsPixmapItem::setDrawCentre(bool on) {
  if (on == drawCentre_) return;
  drawCentre_ = on;
  update();
}

void KxGraphicsMarginsPixmapItem::paint(KxPainter* painter, const KxStyleOption*) {
  const KxRectF bounds = boundingRect();
  if (pixmap_.isNull() || bounds.width <= 0 || bounds.height <= 0) return;
  // The size comes back from the inclusive rect as right - left + 1, so left 0 and right 9 give a
  // width of 10.
  const KxRect t = kxToInclusiveRect(bounds);
  const int width = t.right - t.left + 1, height = t.bottom - t.top + 1;
  const KxMargins& m = margins_;
  const bool noMargins = m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0;
  // Both cases stretch the pixmap over the whole rect, so the nine-patch path runs only when
  // margins are set and the size differs.
  if (noMargins || (width == pixmap_.width() && height == pixmap_.height())) {
    painter->drawPixmap(t.left, t.top, width, height, pixmap_);
    return;
  }
  painter->drawNinePatch(t, pixmap_, m);
  // The centre is drawn only when draw-centre is on, stretched from its source area in the pixmap
  // to its target area in the item.
  if (!drawCentre_) return;
  const KxNinePatchCentre c = kxNinePatchCentre(t, pixmap_.width(), pixmap_.height(), m);
  auto toRectF = [](const KxRect& r) {
    // Turns an inclusive rect back into origin and size form: left 2 and right 5 give a width of
    // 4.
    return KxRectF{double(r.left), double(r.top), double(r.right - r.left + 1),
                   double(r.bottom - r.top + 1)};
  };
  painter->drawPixmap(toRectF(c.target), pixmap_, toRectF(c.source));
}
