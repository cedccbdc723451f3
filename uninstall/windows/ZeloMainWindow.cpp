/*
 * Runs the removal's main window. The constructor builds a background with the recycle picture, a
 * disabled close button, a progress picture, a thin bar and a hidden OK button, then listens for
 * native messages and starts a timer. The timer and MSG_UNINST_PROGRESS both feed raiseTo, which
 * only moves the bar forward. MSG_UNINST_FINISH calls finish once: it fills and hides the bar,
 * swaps the picture and opens the close, Escape and OK routes that were shut until then, just as
 * onCloseRequest refused.
 */
#include "uninstall/windows/ZeloMainWindow.h"

#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/widget/KxClicks.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include "base/LogFile.h"
#include "uninstall/UninstallMessages.h"
#include "uninstall/windows/UninstallWindowCode.h"
#include "uninstall/windows/UninstallSkinPieces.h"

#include <algorithm>

namespace uninstaller {

KX_IMPLEMENT_CLASS_RECORD(ZeloMainWindow, KxFrameWindow, kUninstallWindowCode,
                          KX_CLASS_FACTORY(ZeloMainWindow))

using namespace uninstallpieces;

ZeloMainWindow::ZeloMainWindow() {
  setDefaultFontSize(kFontSize);
  // Registered before buildItems, whose pictures and buttons load "uninstall:" URLs.
  registerSkin();
  setName(L"UninstMainWindow");
  setGeometry(0, 0, kWidth, kHeight);
  setCaptionMode(Caption);
  setWindowTitle(kWindowTitle);
  setAttribute(Resizable, false);
  buildItems();
  keepSize(this, kWidth, kHeight);
  // Every native message reaching the window is handed to onMessage and accepted, whatever its
  // number; onMessage drops the numbers it does not know.
  handler()->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* message = static_cast<KxWindowEvent*>(event);
    static_cast<ZeloMainWindow*>(item)->onMessage(message->message, message->wParam,
                                                  message->lParam);
    event->accept();
  });
  // Each 300 ms tick adds 0.01 to the current value through raiseTo, so with no progress messages
  // the bar gains 0.5 in 50 ticks, 15 seconds.
  creepTimer_.onTimeout([this](KxTimer*) { raiseTo(progressBar_->value() + kCreepStep); });
  creepTimer_.start(kCreepMs);
}

void ZeloMainWindow::buildItems() {
  background_ = picture(this, L"uninstall:background.png");
  // The background fills the window and parents the other items, so their pins are measured from
  // it.
  KxAnchors::anchors(background_)->setFill(this);
  addTitle(this);

  KxGraphicsPixmapItem* recycle = picture(background_, L"uninstall:recycle.png");
  kxPin(recycle).right(background_).bottom(background_, 60);

  closeButton_ = uninstallpieces::closeButton(background_);
  // Disabled until finish, so during the removal neither its click nor Escape closes the window.
  closeButton_->setEnabled(false);
  kxOnClick(closeButton_, [this] { close(); });
  setAccelerator(VK_ESCAPE, closeButton_);  // as disabled as the button until the finish

  picture_ = picture(background_, L"uninstall:uninstalling.png");
  kxPin(picture_).left(background_, 185).top(background_, 42);

  buildProgressBar();
  buildSureButton();
}

void ZeloMainWindow::buildProgressBar() {
  progressBar_ = new KxProgressBar(background_);
  progressBar_->setName(L"progressBar");
  progressBar_->setAccessibleName(L"卸载进度");
  progressBar_->setHeight(2);
  progressBar_->setInnerMargins(2, 0, 2, 0);
  progressBar_->background()->setMargins({2, 0, 2, 0});
  progressBar_->background()->setStateImage(KxGraphicsFrameItem::NormalSlot,
                                          KxPixmap(L"uninstall:progressbar_bk.png"));
  progressBar_->setFillImage(KxUrl(L"uninstall:progressbar.png"));
  progressBar_->setCaptionMode(Caption);
  // The bar takes no hover, focus or left clicks; it only shows progress.
  progressBar_->setFlag(ItemAcceptsHover, false);
  progressBar_->setFlag(ItemIsFocusable, false);
  progressBar_->setAcceptedMouseButtons(KxMouseEvent::LeftButton, false);
  // With 76 px off each side of the 538 px background, the bar is 386 px wide and sits 36 px above
  // the bottom.
  kxPin(progressBar_).left(background_, 76).right(background_, 76).bottom(background_, 36);
}

void ZeloMainWindow::buildSureButton() {
  sureButton_ = textButton(background_, L"sureButton", kOkText, answerSkin());
  // Hidden and disabled until finish shows it, enables it and gives it the focus.
  sureButton_->setEnabled(false);
  sureButton_->setVisible(false);
  sureButton_->setTabStop(true);
  kxPin(sureButton_).left(background_, 210).bottom(background_, 44);
  kxOnClick(sureButton_, [this] { close(); });
}

// NOTE: after the finish neither the creep nor a late progress message may take the bar off
// its end.
void ZeloMainWindow::raiseTo(double value) {
  if (finished_) return;
  // The larger value wins: with the creep at 0.40, a progress of 50 of 200, which is 0.25, leaves
  // the bar at 0.40.
  progressBar_->setValue(std::max(progressBar_->value(), value));
}

void ZeloMainWindow::finish() {
  writeLog(L"Clean finish, stop timer.");
  creepTimer_.stop();
  // Set directly rather than through raiseTo; finished_ then turns away later creep ticks and
  // progress messages.
  progressBar_->setValue(progressBar_->maximum());
  finished_ = true;
  progressBar_->setVisible(false);
  closeButton_->setEnabled(true);
  sureButton_->setEnabled(true);
  sureButton_->setVisible(true);
  ownScene()->setFocusItem(sureButton_, KxGraphicsScene::TabReason);  // Enter closes
  picture_->setPixmap(KxPixmap(L"uninstall:uninstall_done.png"));
}

// NOTE: a window gone in the middle of the removal would leave it running unseen, with nobody
// told how it ended.
void ZeloMainWindow::onCloseRequest() {
  if (!finished_) {
    writeLog(L"ZeloMainWindow::onCloseRequest, the removal runs, the window stays.");
    return;
  }
  // Once the removal is finished, a close request closes the window, as the OK button does.
  close();
}

void ZeloMainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case MSG_UNINST_PROGRESS:
      // lParam is the total: a total of 0 or less is dropped rather than divided by, while 50 of
      // 200 raises the bar to 0.25.
      if (lParam > 0) raiseTo(static_cast<double>(wParam) / static_cast<double>(lParam));
      return;
    case MSG_UNINST_FINISH:
      // A repeated finish message is ignored, so the log line, the focus move and the picture swap
      // happen once.
      if (!finished_) finish();
      return;
    default: return;
  }
}

}  // namespace uninstaller
