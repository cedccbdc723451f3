/*
 * Builds a button from a skinned background and a content item anchored to fill it. An icon and
 * text, created on demand, are anchored inside the content. A mouse press, or a Space or Return
 * key press, shifts the content by shiftX_ and shiftY_ to look pushed in. Release undoes the
 * shift. A key release that matches the pressing key also clicks. anchorContent must run again
 * whenever the icon or text changes.
 */
#include "ui/widgets/controls/KxPushButton.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/resource/KxPixmap.h"

#include <windows.h>

KX_IMPLEMENT_CLASS(KxPushButton, KxWidgetItem)

namespace {

// Three images for the first slots and two empty pixmaps for the remaining two.
KxStateImages frameworkSkin() {
  return {KxPixmap(KxUrl("kxgui:btn_4word_normal.png")),
          KxPixmap(KxUrl("kxgui:btn_4word_hover.png")),
          KxPixmap(KxUrl("kxgui:btn_4word_pushed.png")), KxPixmap(), KxPixmap()};
}

}  // namespace

KxPushButton::KxPushButton(KxGraphicsItem* parent) : KxWidgetItem(parent), content_(nullptr) {
  setName(L"pushButton");
  background()->setMargins({3, 3, 3, 3});
  setSkin(frameworkSkin());
  content_ = new KxGraphicsItem(this);
  content_->setName(L"content");
  KxAnchors::anchors(content_)->setFill(this);
  // Here neither an icon nor text exists yet, so this does nothing until setIcon or setText calls
  // it again.
  anchorContent();
  listenForPressedShift(handler());
  listenForKeys(handler());
}

void KxPushButton::listenForPressedShift(KxItemEventHandler* handler) {
  // The lambdas cast the item unchecked, so the handler must only ever serve a KxPushButton.
  handler->listen(KxMouseDownEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent*) {
    static_cast<KxPushButton*>(item)->shiftContent(true);
  });
  handler->listen(KxMouseUpEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent*) {
    static_cast<KxPushButton*>(item)->shiftContent(false);
  });
}

void KxPushButton::listenForKeys(KxItemEventHandler* handler) {
  handler->listen(KxKeyDownEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* key = static_cast<KxKeyDownEvent*>(event);
    // Only Space and Return activate, and only on an enabled button with neither Ctrl nor Alt
    // held.
    const bool activates = key->virtualKey == VK_SPACE || key->virtualKey == VK_RETURN;
    if (!activates || !item->isEnabled()) return;
    if (key->modifiers & (KxKeyEvent::ControlModifier | KxKeyEvent::AltModifier)) return;
    static_cast<KxPushButton*>(item)->pressByKey(key->virtualKey);
    // Accepted only when the key actually activates; other keys pass on untouched.
    event->accept();
  });
  handler->listen(KxKeyUpEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* button = static_cast<KxPushButton*>(item);
    // Only the release of the key that pressed the button clicks. For example, after Space then
    // Return, Return's release is ignored and Space's release clicks.
    if (!button->releaseKey(static_cast<KxKeyUpEvent*>(event)->virtualKey)) return;
    event->accept();
    button->click();
  });
  // Focus leaving between the press and the release cancels the press.
  handler->listen(KxFocusOutEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent*) {
    auto* button = static_cast<KxPushButton*>(item);
    // Releases without clicking; the press is undone but no click follows.
    if (button->pressedByKey_) button->releaseKey(button->pressedByKey_);
  });
}

void KxPushButton::pressByKey(uint32_t virtualKey) {
  if (pressedByKey_) return;  // auto-repeat, or the other key
  // A non-zero pressedByKey_ means a key press is in progress; zero means none.
  pressedByKey_ = virtualKey;
  background()->setPressed(true);
  shiftContent(true);
}

bool KxPushButton::releaseKey(uint32_t virtualKey) {
  // Fails without any change when nothing is pressed or a different key is released.
  if (!pressedByKey_ || virtualKey != pressedByKey_) return false;
  pressedByKey_ = 0;
  background()->setPressed(false);
  shiftContent(false);
  return true;
}

void KxPushButton::setStateImage(int slot, const KxPixmap& image) {
  background()->setStateImage(slot, image);
}

void KxPushButton::setSkin(const KxStateImages& images, bool sized) {
  background()->setStateImages(images);
  // When sized, the normal image also sets the button's size.
  if (sized) setStateImageAndSize(images.normal);
}

void KxPushButton::setStateImageAndSize(const KxPixmap& image) {
  setStateImage(KxGraphicsFrameItem::NormalSlot, image);
  // The button takes exactly the image's pixel size, with its origin at 0, 0.
  setRect({0, 0, double(image.width()), double(image.height())});
}

void KxPushButton::setIcon(const KxPixmap& image) {
  // Created hidden and shown only after anchoring, so it never appears unplaced.
  if (!icon_) {
    icon_ = new KxGraphicsPixmapItem(content_);
    icon_->setName(L"icon");
    icon_->setVisible(false);
  }
  icon_->setPixmap(image);
  anchorContent();
  icon_->setVisible(true);
}

void KxPushButton::setText(const KxString& text) {
  // Same lazy creation as the icon: hidden until anchored.
  if (!text_) {
    text_ = new KxGraphicsSimpleTextItem(content_);
    text_->setName(L"text");
    text_->setVisible(false);
  }
  text_->setText(text);
  anchorContent();
  text_->setVisible(true);
}

void KxPushButton::setContentMargins(double icon, double text, double trailing) {
  // Applies only when both icon and text exist; otherwise it does nothing.
  if (!icon_ || !text_) return;
  KxAnchors::anchors(icon_)->setLeftMargin(icon);
  KxAnchors* anchors = KxAnchors::anchors(text_);
  anchors->setLeftMargin(text);
  anchors->setRightMargin(trailing);
}

void KxPushButton::centerText() {
  // Removes the icon so the text can be centred alone; later anchoring uses the centred layout.
  delete icon_;
  icon_ = nullptr;
  centred_ = true;
  // Creates an empty text item if none exists, so there is something to centre.
  if (!text_) setText(KxString());
  anchorContent();
}

void KxPushButton::fitToContent() {
  if (!icon_ || !text_) return;
  KxAnchors* icon = KxAnchors::anchors(icon_);
  KxAnchors* text = KxAnchors::anchors(text_);
  // Example: a 16-wide icon, 40-wide text and margins of 2, 2 and 2 give a width of 62.
  setWidth(icon_->rect().width + text_->rect().width + icon->leftMargin() + text->leftMargin() +
           text->rightMargin());
}

namespace {

// Anchors afresh, keeping the margins set before.
KxAnchors* reanchor(KxGraphicsItem* item) {
  // Fresh anchors drop every tie, so the left and right margins set by setContentMargins are
  // copied over. Top and bottom margins are not kept.
  KxAnchors* old = KxAnchors::anchors(item);
  const double left = old->leftMargin(), right = old->rightMargin();
  KxAnchors::removeAnchors(item);
  KxAnchors* anchors = KxAnchors::anchors(item);
  anchors->setLeftMargin(left);
  anchors->setRightMargin(right);
  return anchors;
}

}  // namespace

// Icon, then text, from the content's left edge, both centred vertically; or the text alone
// centred. Anchors follow the lines they are tied to, not the item's own size, so this runs
// again whenever the icon or the text changes.
void KxPushButton::anchorContent() {
  if (icon_) {
    KxAnchors* anchors = reanchor(icon_);
    anchors->setLeft({content_, KxAnchorLeft});
    anchors->setVerticalCenter({content_, KxAnchorVCenter});
  }
  if (!text_) return;
  if (centred_) {
    // Everything is removed, margins included, because centred text uses no side margins.
    KxAnchors::removeAnchors(text_);
    KxAnchors* anchors = KxAnchors::anchors(text_);
    anchors->setVerticalCenterOffset(kCentredTextOffset);
    anchors->setCenterIn(content_);
    return;
  }
  KxAnchors* anchors = reanchor(text_);
  // The text follows the icon's right edge, or the content's left edge when there is no icon.
  anchors->setLeft(icon_ ? KxAnchorLine{icon_, KxAnchorRight}
                         : KxAnchorLine{content_, KxAnchorLeft});
  anchors->setVerticalCenter({content_, KxAnchorVCenter});
}

void KxPushButton::shiftContent(bool pressed) {
  KxAnchors* anchors = KxAnchors::anchors(content_);
  // Opposite margins move the content right by shiftX_ and down by shiftY_ while keeping its size.
  anchors->setLeftMargin(pressed ? shiftX_ : 0);
  anchors->setRightMargin(pressed ? -shiftX_ : 0);
  anchors->setTopMargin(pressed ? shiftY_ : 0);
  anchors->setBottomMargin(pressed ? -shiftY_ : 0);
}
