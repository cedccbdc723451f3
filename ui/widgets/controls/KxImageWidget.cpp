/*
 * Shows a pixmap item centred on an edit-skinned background and resizes the widget around it.
 * setImage creates the pixmap item on first use, and refit sizes the widget to the image plus the
 * item's anchor margins.
 */
#include "ui/widgets/controls/KxImageWidget.h"

#include "ui/widgets/controls/KxEditSkin.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/resource/KxPixmap.h"

KX_IMPLEMENT_CLASS(KxImageWidget, KxWidgetItem)

KxImageWidget::KxImageWidget(KxGraphicsItem* parent) : KxWidgetItem(parent) {
  setName(L"imagewidget");
  kxApplyEditSkin(background());
  background()->setMargins({6, 6, 6, 6});
}

void KxImageWidget::setImage(const KxPixmap& image) {
  if (!image_) {
    // Created only on the first call; later calls reuse the item and only swap its pixmap.
    image_ = new KxGraphicsPixmapItem(this);
    image_->setName(L"image");
    KxAnchors* anchors = KxAnchors::anchors(image_);
    anchors->setMargins(2);
    anchors->setCenterIn(this);
  }
  image_->setPixmap(image);
  refit();
}

void KxImageWidget::refit() {
  KxAnchors* anchors = KxAnchors::anchors(image_);
  const KxRectF size = image_->rect();
  // Example: a 32 by 32 image with margins of 2 on each side makes the widget 36 by 36.
  setRect({0, 0, size.width + anchors->leftMargin() + anchors->rightMargin(),
           size.height + anchors->topMargin() + anchors->bottomMargin()});
  // With equal margins both offsets are 0. Unequal margins shift the centre so the image keeps its
  // margins.
  anchors->setHorizontalCenterOffset(anchors->rightMargin() - anchors->leftMargin());
  anchors->setVerticalCenterOffset(anchors->bottomMargin() - anchors->topMargin());
}
