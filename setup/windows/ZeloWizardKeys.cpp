// The wizard by keyboard alone: Tab walks the page's controls in reading order, the focused
// control shows it, Space and Enter work the focused control (the framework's buttons do that),
// Esc answers a prompt as its close button does. While a prompt is up, Tab stays within its
// buttons.
#include "setup/windows/ZeloMainWindow.h"

#include "setup/windows/FinishPage.h"
#include "setup/windows/SetupSkinPieces.h"
#include "setup/windows/WelcomePage.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/text/KxLineEdit.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/scene/KxGraphicsScene.h"

namespace installer {

// The frame's part; each page makes its own controls reachable.
void ZeloMainWindow::makeKeyboardReachable() {
  const KxPixmap focus = setupImage("setup:button_foucs.png");
  nextButton_->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
  cancelButton_->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
  // What a screen reader calls the controls that show no text of their own.
  closeButton_->setAccessibleName(L"关闭");
  minimumButton_->setAccessibleName(L"最小化");
  progressBar_->setAccessibleName(L"安装进度");

  // In reading order: the welcome page's controls, "安装", "取消", the finish page's choice.
  tabStops_ = welcome_->tabStops();
  tabStops_.insert(tabStops_.end(), {nextButton_, cancelButton_, finish_->runCheckbox()});
  setTabStops(true);
}

void ZeloMainWindow::setTabStops(bool on) {
  for (KxWidgetItem* widget : tabStops_) widget->setTabStop(on);
}

void ZeloMainWindow::focusFirstControl() {
  auto* scene = this->scene();
  if (!scene) return;
  scene->setFocus(nextButton_, KxGraphicsScene::ActiveWindowReason);
  // A disabled "安装" cannot take the focus: the keyboard then starts at the field.
  if (!scene->focusItem())
    scene->setFocus(welcome_->pathEdit(), KxGraphicsScene::ActiveWindowReason);
}

// The box's visible answer buttons become its only tab stops, the rightmost (the safe answer
// where there are two) takes the focus, and Esc answers as its close button does while that is
// enabled.
void ZeloMainWindow::raisePrompt(KxMessageBox* box) {
  auto* scene = this->scene();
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
  auto* scene = this->scene();
  if (scene && !focusBeforePrompt_.isNull())
    scene->setFocus(static_cast<KxGraphicsItem*>(focusBeforePrompt_.get()),
                    KxGraphicsScene::ActiveWindowReason);
}

}  // namespace installer
