/*
 * Sets a widget up to take hover, click focus and left clicks. It adds a background frame child
 * anchored to fill the widget, and a KxWidgetEventHandler that drives that frame. signals and
 * click both go through that handler.
 */
#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/widget/KxWidgetEventHandler.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxMouseEvent.h"

KX_IMPLEMENT_CLASS(KxWidgetItem, KxGraphicsItem)

KxWidgetItem::KxWidgetItem(KxGraphicsItem* parent)
    : KxGraphicsItem(parent), background_(new KxGraphicsFrameItem(this)) {
  for (ItemFlag flag : {ItemIsFocusable, ItemAcceptsHover, ItemStopsClickFocus, ItemBlocksInput,
                        ItemContainsChildren, ItemHasNoContents})
    setFlag(flag);
  setFocusPolicy(ClickFocus);
  setAcceptedMouseButtons(KxMouseEvent::LeftButton);
  background_->setName(L"background");
  KxAnchors::anchors(background_)->setFill(this);
  setHandler(std::make_unique<KxWidgetEventHandler>(this, background_));
}

KxEventSignalDispatch* KxWidgetItem::signals() {
  // Null when a handler of another class has replaced the widget handler.
  auto* handler = kxCast<KxWidgetEventHandler>(this->handler());
  return handler ? handler->signals() : nullptr;
}

bool KxWidgetItem::click() { return KxEventDispatch::click(this); }

void KxWidgetItem::registerProperties() { KxGraphicsItem::registerProperties(); }

void KxWidgetItem::setTabStop(bool on) {
  setFlag(ItemTabFocus, on);
  if (!on) {
    // Turning the tab stop off clears only TabFocus, so a ClickFocus policy still lets a click
    // focus the widget.
    setFocusPolicy(focusPolicy() & ~TabFocus);
    return;
  }
  // Turning it on makes the widget focusable and adds both tab and click focus.
  setFlag(ItemIsFocusable);
  setFocusPolicy(focusPolicy() | TabFocus | ClickFocus);
}
