#include "ui/widgets/controls/KxLabel.h"

#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/item/KxGraphicsSimpleTextItem.h"

KX_IMPLEMENT_CLASS(KxLabel, KxWidgetItem)

KxLabel::KxLabel(KxGraphicsItem* parent) : KxWidgetItem(parent) {
  // Each of these flags is cleared, so the label takes no focus, hover or click.
  for (ItemFlag flag : {ItemIsFocusable, ItemAcceptsHover, ItemStopsClickFocus, ItemBlocksInput})
    setFlag(flag, false);
  setFocusPolicy(0);
  setAcceptedMouseButtons(acceptedMouseButtons(), false);
  setName(L"label");
  // The text item is anchored to the label's centre, so it stays centred when setText resizes the
  // label.
  text_ = new KxGraphicsSimpleTextItem(this);
  text_->setName(L"text");
  KxAnchors::anchors(text_)->setCenterIn(this);
}

void KxLabel::setText(const KxString& text) {
  text_->setText(text);
  const KxRectF measured = text_->rect();
  // Example: text measuring 50 by 14 with margins of 2 gives a 54 by 18 label.
  setRect({0, 0, measured.width + margins_.left + margins_.right,
           measured.height + margins_.top + margins_.bottom});
}
