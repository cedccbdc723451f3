/*
 * Builds the caption strip of a frame window: an icon and a label anchored at its left, and a row
 * of system buttons anchored at its right that is rebuilt whenever a different window is attached.
 * The bar anchors itself across the window's top and keeps only a weak reference to the window, so
 * a destroyed window reads back as null. Every button's click goes to one static handler, which
 * climbs from the button through the row to the bar and picks the window action by the button's
 * name.
 */
#include "ui/widgets/window/KxTitleBar.h"

#include "ui/widgets/controls/KxImageWidget.h"
#include "ui/widgets/controls/KxLabel.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxRowPositioner.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/resource/KxPixmap.h"

#include <windows.h>

#include <cwchar>

KX_IMPLEMENT_CLASS(KxTitleBar, KxWidgetItem)

namespace {

// Each triple is in state order (normal, hover, pressed): addButton gives index 0 to the call that
// also sizes the button, and 1 and 2 to the other states.
const char* const kMinimize[3] = {"kxgui:min_normal.png", "kxgui:min_hover.png",
                                  "kxgui:min_down.png"};
const char* const kRestore[3] = {"kxgui:restore_normal.png", "kxgui:restore_hover.png",
                                 "kxgui:restore_down.png"};
const char* const kMaximize[3] = {"kxgui:max_normal.png", "kxgui:max_hover.png",
                                  "kxgui:max_down.png"};
const char* const kClose[3] = {"kxgui:close_normal.png", "kxgui:close_hover.png",
                               "kxgui:close_down.png"};
constexpr double kCaptionFontSize = 18;

// Starts at item itself, so a frame window passed in directly is returned; null when no ancestor
// is one.
KxFrameWindow* frameWindowAbove(KxGraphicsItem* item) {
  for (; item; item = item->parentItem())
    if (auto* window = kxCast<KxFrameWindow>(item)) return window;
  return nullptr;
}

}  // namespace

KxTitleBar::KxTitleBar(KxGraphicsItem* parent, KxFrameWindow* window)
    : KxWidgetItem(parent), caption_(nullptr), icon_(nullptr) {
  setHeight(kHeight);
  // The bar neither drags, takes focus, tracks hover nor blocks input, and it switches off the
  // mouse buttons it accepted.
  for (ItemFlag flag : {ItemIsDraggable, ItemIsFocusable, ItemAcceptsHover, ItemBlocksInput})
    setFlag(flag, false);
  setAcceptedMouseButtons(acceptedMouseButtons(), false);
  setCaptionMode(Caption);
  setName(L"titlebar");

  icon_ = new KxImageWidget(this);
  icon_->setName(L"icon");
  KxAnchors* a = KxAnchors::anchors(icon_);
  a->setLeftMargin(3);
  a->setLeft({this, KxAnchorLeft});
  a->setVerticalCenter({this, KxAnchorVCenter});
  icon_->setCaptionMode(Caption);
  icon_->setImage(KxPixmap(KxUrl("kxgui:head.png")));

  caption_ = new KxLabel(this);
  caption_->setName(L"caption");
  caption_->textItem()->setFontSize(kCaptionFontSize);
  a = KxAnchors::anchors(caption_);
  a->setLeftMargin(2);
  a->setLeft({icon_, KxAnchorRight});
  a->setVerticalCenter({this, KxAnchorVCenter});
  caption_->setCaptionMode(Caption);
  // Attaching comes last because attachWindow writes the window title into caption_.
  if (window) attachWindow(window);
}

KxFrameWindow* KxTitleBar::window() const { return kxCast<KxFrameWindow>(window_.get()); }

void KxTitleBar::attachWindow(KxFrameWindow* window) {
  // Reattaching the same window keeps the existing buttons; null forgets the window but leaves the
  // buttons and anchors in place.
  if (window && window == this->window()) return;
  if (!window) {
    window_.reset();
    return;
  }
  // Every button pointer is cleared before the new row is filled, so no accessor returns a button
  // of the old row; on the first attach buttons_ is null and the delete does nothing.
  delete buttons_;
  close_ = maximize_ = minimize_ = restore_ = nullptr;
  buttons_ = new KxRowPositioner(this);
  buttons_->setName(L"buttonList");
  KxAnchors* a = KxAnchors::anchors(buttons_);
  a->setTopMargin(1);
  a->setRight({this, KxAnchorRight});
  a->setTop({this, KxAnchorTop});
  // A window without Resizable gets only the close button, and the other three accessors stay
  // null.
  if (window->testAttribute(KxFrameWindow::Resizable)) {
    minimize_ = addButton(L"minimum", kMinimize);
    restore_ = addButton(L"restore", kRestore);
    restore_->setVisible(false);
    maximize_ = addButton(L"maximum", kMaximize);
  }
  // The names given here are the strings buttonClicked compares, so the two must change together.
  close_ = addButton(L"closed", kClose);
  caption_->setText(window->windowTitle());
  a = KxAnchors::anchors(this);
  a->setLeft({window, KxAnchorLeft});
  a->setRight({window, KxAnchorRight});
  a->setTop({window, KxAnchorTop});
  window_ = KxWeakRef(window);
}

KxPushButton* KxTitleBar::addButton(const wchar_t* name, const char* const images[3]) {
  auto* button = new KxPushButton(buttons_);
  button->setName(name);
  button->setStateImageAndSize(KxPixmap(KxUrl(images[0])));
  button->setStateImage(1, KxPixmap(KxUrl(images[1])));
  button->setStateImage(2, KxPixmap(KxUrl(images[2])));
  button->handler()->listen(KxMouseClickedEvent::staticClassInfo(),
                            [](KxGraphicsItem* item, KxEvent*) { buttonClicked(item); });
  return button;
}

void KxTitleBar::buttonClicked(KxGraphicsItem* button) {
  // The button's parent is the row and the row's parent is the bar; a button found elsewhere, or a
  // click after the window is gone, does nothing.
  KxGraphicsItem* row = button->parentItem();
  auto* bar = kxCast<KxTitleBar>(row ? row->parentItem() : nullptr);
  KxFrameWindow* window = bar ? bar->window() : nullptr;
  if (!window) return;
  const KxString& name = button->name();
  if (name == KxString(L"closed"))
    window->close();
  else if (name == KxString(L"maximum"))
    window->show(SW_SHOWMAXIMIZED);
  else if (name == KxString(L"minimum"))
    window->show(SW_SHOWMINIMIZED);
  else if (name == KxString(L"restore"))
    window->show(SW_RESTORE);
}

void KxTitleBar::itemHasChanged(int change, const KxVariant& newValue, const KxVariant& oldValue) {
  KxWidgetItem::itemHasChanged(change, newValue, oldValue);
  if (change != ParentChange) return;
  // A parent with no frame window above it leaves the current attachment unchanged.
  if (KxFrameWindow* window = frameWindowAbove(parentItem())) attachWindow(window);
}
