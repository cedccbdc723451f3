/*
 * Runs the uninstaller's first window: a frame with the title, close and minimise buttons, three
 * overlapping pages of which setState shows one, and OK and cancel buttons. OK hides the window
 * and asks the controller given by setControl to start its check. The answer comes back as
 * MSG_UNINST_RUNNING, which switches to the page naming what runs, relabels OK as retry and shows
 * the window again. MSG_UNINST_CLOSE_PROMPT closes the window instead. Cancel, the close button
 * and Escape each close it.
 */
#include "uninstall/windows/ZeloPromptWindow.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/widget/KxClicks.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include "uninstall/UninstallMessages.h"
#include "uninstall/ZeloUninstallControl.h"
#include "uninstall/windows/UninstallWindowCode.h"
#include "uninstall/windows/UninstallSkinPieces.h"

KX_IMPLEMENT_CLASS_RECORD(ZeloPromptWindow, KxFrameWindow, kUninstallWindowCode,
                          KX_CLASS_FACTORY(ZeloPromptWindow))

using namespace uninstallpieces;

namespace {

const wchar_t kConfirmText[] = L"确定卸载Zelo吗？";
const wchar_t kRunningText[] =
    L"检测到Zelo正在运行，卸载无法继续！\n（请关闭Zelo，并单击【重试】或者\n单击【取消】退出卸载）";
const wchar_t kInstallerRunningText[] =
    L"检测到安装程序正在运行，卸载无法继续！\n（请等待安装结束，并单击【重试】或者\n单击【取消】退出卸载）";
const wchar_t kRetry[] = L"重试";
const wchar_t kCancel[] = L"取消";

constexpr int kWindowIcon = 101;
// Ten pixels taller than kHeight's 216; setState asks for this height when a running page shows.
constexpr int kRunningHeight = 226;
constexpr double kLabelSize = 14;
constexpr KxColor kLabelColor{66, 147, 210, 255};

// A page of the content with its one label at (left, top).
KxGraphicsItem* page(KxGraphicsItem* content, const wchar_t* name, const wchar_t* text,
                     double left, double top) {
  // An item without a pixmap fills content and holds the label; the three pages are such layers
  // over the same area.
  KxGraphicsItem* item = picture(content, nullptr);
  KxAnchors::anchors(item)->setFill(content);
  auto* label = new KxGraphicsSimpleTextItem(item);
  label->setName(name);
  label->setText(text);
  label->setColor(kLabelColor);
  label->setFontSize(kLabelSize);
  kxPin(label).left(item, left).top(item, top);
  return item;
}

}  // namespace

ZeloPromptWindow::ZeloPromptWindow() {
  setDefaultFontSize(kFontSize);
  registerSkin();
  setName(L"UninstPromptWindow");
  setGeometry(0, 0, kWidth, kHeight);
  setCaptionMode(Caption);
  setWindowIcon(kWindowIcon);
  setWindowTitle(kWindowTitle);
  setAttribute(Resizable, false);
  buildFrame();
  buildPages();
  buildButtons();
  // The confirm state asks for no resize and is set before keepSize is installed, so the window
  // starts at kWidth x kHeight with only the question page visible.
  setState(ConfirmState);
  keepSize(this, kWidth, kHeight);
  handler()->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    const auto* message = static_cast<KxWindowEvent*>(event);
    // Only message and wParam are read; lParam never reaches the prompt.
    static_cast<ZeloPromptWindow*>(item)->onMessage(message->message, message->wParam);
    event->accept();
  });
}

void ZeloPromptWindow::buildFrame() {
  addTitle(this);
  KxGraphicsPixmapItem* background = picture(this, L"uninstall:prompt_bk.png");
  background->setName(L"background");
  KxAnchors::anchors(background)->setFill(this);
  addTitle(this);  // again, above the background

  KxPushButton* closer = closeButton(this);
  kxOnClick(closer, [this] { close(); });
  setAccelerator(VK_ESCAPE, closer);
  KxPushButton* minimum = imageButton(this, L"minimumButton", minimiseSkin());
  minimum->setAccessibleName(kMinimiseName);
  // The minimise button's right edge meets the close button's left edge with no gap, both at the
  // window's top.
  kxPin(minimum).right(closer, KxAnchorLeft, 0).top(this);
  kxOnClick(minimum, [this] { show(SW_MINIMIZE); });
}

void ZeloPromptWindow::buildPages() {
  content_ = new KxGraphicsItem(this);
  // Content starts 24 px down and fills the rest, so each page's label position counts from below
  // that strip.
  kxPin(content_).top(this, 24).left(this).right(this).bottom(this);
  // The question's label sits at (116, 60); the two running texts, three lines each, start higher
  // and further left at (53, 30).
  confirmPage_ = page(content_, L"uninstallLabel", kConfirmText, 116, 60);
  runningPage_ = page(content_, L"retryLabel", kRunningText, 53, 30);
  installerRunningPage_ = page(content_, L"setupRunningLabel", kInstallerRunningText, 53, 30);
}

void ZeloPromptWindow::buildButtons() {
  KxPushButton* cancel = textButton(this, L"cancelButton", kCancel, cancelSkin());
  kxPin(cancel).right(this, 70).bottom(this, 40);
  kxOnClick(cancel, [this] { close(); });

  okButton_ = textButton(this, L"okButton", kOkText, answerSkin());
  // OK sits 20 px left of cancel, centred on the same row; cancel is 70 px from the right and 40
  // px from the bottom.
  kxPin(okButton_).right(cancel, KxAnchorLeft, 20).verticalCenter(cancel);
  kxOnClick(okButton_, [this] { onOk(); });

  // The keyboard walks the two in tree order; the question's answer has the focus first.
  cancel->setTabStop(true);
  okButton_->setTabStop(true);
  ownScene()->setFocusItem(okButton_, KxGraphicsScene::TabReason);
}

void ZeloPromptWindow::setState(int state) {
  state_ = state;
  // Both running states share the height, the hidden question page and the retry text; they differ
  // only in which page shows.
  const bool running = state != ConfirmState;
  // The resize this causes is undone by the size rule, and the next show centres the window.
  if (running) setGeometry(0, 0, kWidth, kRunningHeight);
  confirmPage_->setVisible(!running);
  runningPage_->setVisible(state == RunningState);
  installerRunningPage_->setVisible(state == InstallerRunningState);
  okButton_->setText(running ? kRetry : kOkText);
}

void ZeloPromptWindow::onOk() {
  // Hidden rather than closed, so the same window can return with a running page; with no control
  // set, the click only hides it.
  show(SW_HIDE);
  if (control_) control_->startCheck();
}

void ZeloPromptWindow::onMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case MSG_UNINST_RUNNING:
      // Any wParam other than kInstallerRunning, the default 0 included, selects RunningState.
      setState(wParam == kInstallerRunning ? InstallerRunningState : RunningState);
      // Brings back the window that onOk hid, now showing the new page.
      show(SW_SHOWNORMAL);
      return;
    case MSG_UNINST_CLOSE_PROMPT: close(); return;
    default: return;
  }
}
