#pragma once

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/resource/KxPixmap.h"

// A pixmap drawn at an offset, scaled to the item's size; the item takes the pixmap's size
// when it is set.
class KxGraphicsPixmapItem : public KxGraphicsItem {
  KX_CLASS(KxGraphicsPixmapItem)

 public:
  explicit KxGraphicsPixmapItem(KxGraphicsItem* parent = nullptr) : KxGraphicsItem(parent) {}

  const KxPixmap& pixmap() const { return pixmap_; }
  void setPixmap(const KxPixmap& pixmap);
  KxPointF offset() const { return offset_; }
  void setOffset(const KxPointF& offset);
  void paint(KxPainter* painter, const KxStyleOption* option) override;

 private:
  KxPixmap pixmap_;
  KxPointF offset_;
};
