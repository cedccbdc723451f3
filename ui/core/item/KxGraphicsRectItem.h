#pragma once

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/paint/KxColor.h"

// A rectangle filled with one colour (opaque white until set).
class KxGraphicsRectItem : public KxGraphicsItem {
  KX_CLASS(KxGraphicsRectItem)

 public:
  explicit KxGraphicsRectItem(KxGraphicsItem* parent = nullptr) : KxGraphicsItem(parent) {}

  const KxColor& color() const { return color_; }
  void setColor(const KxColor& color);
  void paint(KxPainter* painter, const KxStyleOption* option) override;

 private:
  KxColor color_{255, 255, 255, 255};
};
