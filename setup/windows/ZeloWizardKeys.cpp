// The wizard by keyboard alone: Tab walks the page's controls in reading order, the focused
// control shows it, Space and Enter work the focused control (the framework's buttons do that),
// Esc answers a prompt as its close button does. While a prompt is up, Tab stays within its
// buttons.
#include "setup/windows/ZeloMainWindow.h"

#include "setup/windows/SetupWindowParts.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/text/KxLineEdit.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

namespace installer {

namespace {

constexpr KxColor kLinkFocus{255, 136, 17, 48};

}  // namespace

// NOTE: the items were made in reading order (field, browse button, check box, licence link,
// "安装", "取消"), and Tab follows the order they were made in.
void ZeloMainWindow::makeKeyboardReachable() {
  const KxPixmap focus = setupImage("setup:button_foucs.png");
  nextButton_->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
  cancelButton_->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
  browseButton_->setStateImage(KxGraphicsFrameItem::FocusSlot,
                               setupImage("setup:broswer_hover.png"));
  // What a screen reader calls the controls that show no text of their own.
  closeButton_->setAccessibleName(L"关闭");
  minimumButton_->setAccessibleName(L"最小化");
  progressBar_->setAccessibleName(L"安装进度");
  pathEdit_->setAccessibleName(L"安装目录");
  browseButton_->setAccessibleName(L"浏览");
  licenceScrollArea_->setAccessibleName(L"协议内容");
  pages_[WelcomePage]->childItems().front()->setAccessibleName(L"欢迎使用OrviZelo");
  pages_[FinishPage]->childItems().front()->setAccessibleName(L"安装已完成！");

  tabStops_ = {pathEdit_,     browseButton_, agreementCheckbox_, agreementLabel_,
               nextButton_,   cancelButton_, runCheckbox_};
  setTabStops(true);

  // The licence link has no skin of its own: its focus shows as a tint behind its text.
  focusTint_ = named(new KxGraphicsRectItem(agreementLabel_), L"focusTint");
  focusTint_->setColor(kLinkFocus);
  focusTint_->setZValue(-1);
  focusTint_->setVisible(false);
  KxAnchors* a = KxAnchors::anchors(focusTint_);
  a->setMargins(-2);
  a->setFill(agreementLabel_);
  agreementLabel_->signals()->listen(KxFocusInEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent*) {
    focusTint_->setVisible(true);
  });
  agreementLabel_->signals()->listen(KxFocusOutEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent*) {
    focusTint_->setVisible(false);
  });
}

void ZeloMainWindow::setTabStops(bool on) {
  for (KxWidgetItem* widget : tabStops_) widget->setTabStop(on);
}

void ZeloMainWindow::focusFirstControl() {
  auto* scene = kxCast<KxGraphicsScene>(this->scene());
  if (!scene) return;
  scene->setFocus(nextButton_, KxGraphicsScene::ActiveWindowReason);
  // A disabled "安装" cannot take the focus: the keyboard then starts at the field.
  if (!scene->focusItem()) scene->setFocus(pathEdit_, KxGraphicsScene::ActiveWindowReason);
}

// The box's visible answer buttons become its only tab stops, the rightmost (the safe answer
// where there are two) takes the focus, and Esc answers as its close button does while that is
// enabled.
void ZeloMainWindow::raisePrompt(KxMessageBox* box) {
  auto* scene = kxCast<KxGraphicsScene>(this->scene());
  focusBeforePrompt_ = KxWeakRef(scene ? scene->focusItem() : nullptr);
  setTabStops(false);
  const KxPixmap focus = setupImage("setup:button_foucs.png");
  KxPushButton* preferred = nullptr;
  for (int which : {KxMessageBox::OkButton, KxMessageBox::CancelButton}) {
    KxPushButton* button = box->button(which);
    if (!button->isVisible()) continue;
    button->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
    button->setTabStop(true);
    preferred = button;
  }
  KxPushButton* close = box->button(KxMessageBox::CloseButton);
  if (close->isEnabled()) setAccelerator(VK_ESCAPE, close);
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(),
                         [this](KxRttiObject*, KxEvent*) { promptAnswered(); });
  prompt_ = KxWeakRef(box);
  box->show();
  if (scene && preferred) scene->setFocus(preferred, KxGraphicsScene::ActiveWindowReason);
}

// The page's controls take Tab again and the focus goes back where it was.
void ZeloMainWindow::promptAnswered() {
  setAccelerator(VK_ESCAPE, nullptr);
  setTabStops(true);
  auto* scene = kxCast<KxGraphicsScene>(this->scene());
  if (scene && !focusBeforePrompt_.isNull())
    scene->setFocus(static_cast<KxGraphicsItem*>(focusBeforePrompt_.get()),
                    KxGraphicsScene::ActiveWindowReason);
}

}  // namespace installer
