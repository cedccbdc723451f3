#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include <cstdint>

class KxGraphicsPixmapItem;
class KxPixmap;

// An image on an edit-box background, the widget fitted around the image and its margins.
class KxImageWidget : public KxWidgetItem {
  KX_CLASS(KxImageWidget)

 public:
  explicit KxImageWidget(KxGraphicsItem* parent = nullptr);

  void setImage(const KxPixmap& image);
  KxGraphicsPixmapItem* imageItem() const { return image_; }
  // Kept for the record layout; nothing sets it.
  uint8_t flag() const { return flag_; }

 private:
  void refit();

  KxGraphicsPixmapItem* image_ = nullptr;
  uint8_t flag_ = 0;
};
