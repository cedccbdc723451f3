#pragma once

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/resource/KxPixmap.h"

// A nine-patch: the pixmap's borders (the margins) drawn unscaled around the item, edges
// tiled, and the centre stretched into the middle when draw-centre is on. At the pixmap's own
// size, or without margins, the pixmap is drawn whole.
class KxGraphicsMarginsPixmapItem : public KxGraphicsItem {
  KX_CLASS(KxGraphicsMarginsPixmapItem)

 public:
  explicit KxGraphicsMarginsPixmapItem(KxGraphicsItem* parent = nullptr)
      : KxGraphicsItem(parent) {}

  const KxPixmap& pixmap() const { return pixmap_; }
  // Also resizes the item to the pixmap.
  void setPixmap(const KxPixmap& pixmap);
  const KxMargins& margins() const { return margins_; }
  void setMargins(const KxMargins& margins);
  bool drawCentre() const { return drawCentre_; }
  void setDrawCentre(bool on);
  void paint(KxPainter* painter, const KxStyleOption* option) override;

 private:
  KxMargins margins_;
  KxPixmap pixmap_;
  bool drawCentre_ = false;
};
