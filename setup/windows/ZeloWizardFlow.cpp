// The wizard's way through its pages: the controller's messages, the buttons and the prompts.
#include "setup/windows/ZeloMainWindow.h"

#include "base/LogFile.h"
#include "setup/ISetupControl.h"
#include "setup/InstallFolder.h"
#include "setup/SetupMessages.h"
#include "setup/windows/FinishPage.h"
#include "setup/windows/InstallingPage.h"
#include "setup/windows/SetupPrompt.h"
#include "setup/windows/SetupSkinPieces.h"
#include "setup/windows/WelcomePage.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"


namespace installer {

namespace {

// The disk-error text is shared by the no-space prompt and by the prompt that MSG_QUIT_SETUP
// raises; the "\n" is an explicit line break.
const wchar_t kDiskError[] = L"读写磁盘发生错误，请检查磁盘空间是\n否足够以及安装目录是否具有读写权限！";
// The normal text colour of the Cancel button, which showFinishPage restores after kGreyText
// greyed it during installing.
constexpr KxColor kBlack{0, 0, 0, 255};
constexpr KxColor kGreyText{187, 187, 187, 255};
// How long the fade lasts that switchPage gives each newly shown page.
constexpr int kPageFadeMs = 500;

}  // namespace

// Handles messages from the setup controller. A failure or a quit request stops the installing
// page with stop(false) before its prompt goes up. A finish stops it with stop(true) and then
// steps forward as a Next click would, which on the Installing page shows the finish page.
void ZeloMainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case MSG_ZELO_RUNNING: _showPrompt(ZeloRunningPrompt); return;
    case MSG_RETRY_DECOMPRESS:
      installing_->stop(false);
      _showPrompt(DecompressFailPrompt);
      return;
    case MSG_DECOMPRESS_PROGRESS:
      // wParam and lParam carry the two progress numbers, each narrowed to 32 bits.
      installing_->onProgress(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
      return;
    case MSG_DECOMPRESS_FINISH:
      installing_->stop(true);
      onNextClicked();
      return;
    case MSG_QUIT_SETUP:
      installing_->stop(false);
      // false selects the disk-error variant: a single OK button that closes the window, with the
      // close button disabled.
      showQuitPrompt(false);
      return;
    default: return;
  }
}

// Moves one step forward from the current page. Welcome starts installing only once the folder is
// accepted, Installing goes to Finish and Finish closes the window; any other page value does
// nothing.
void ZeloMainWindow::onNextClicked() {
  writeLog(L"ZeloMainWindow::onNextClicked, current page is %d", currentPage_);
  switch (currentPage_) {
    case Welcome: {
      const InstallFolder folder = checkedInstallFolder();
      // A refused folder leaves the wizard on the welcome page, since checkedInstallFolder has
      // already shown the prompt saying why.
      if (folder.accepted()) startInstalling(folder);
      return;
    }
    case Installing: showFinishPage(); return;
    case Finish: close(); return;
    default: return;
  }
}

// NOTE: the folder checked is the folder installed into.
InstallFolder ZeloMainWindow::checkedInstallFolder() {
  const InstallFolder folder = welcome_->judgedFolder();
  // Any refusal other than kNone or kNoSpace gets the generic invalid-path prompt, and the folder
  // and reason are written to the log. The folder is returned in every case, so the caller decides
  // by accepted().
  switch (folder.refusal()) {
    case InstallFolder::kNone: break;
    case InstallFolder::kNoSpace: _showPrompt(NoSpacePrompt); break;
    default:
      writeLog(L"ZeloMainWindow::checkedInstallPath, %s refused, %s.", folder.text().c_str(),
               folder.reason().c_str());
      _showPrompt(InvalidPathPrompt);
      break;
  }
  return folder;
}

// Hands the path to the controller before startDecompress is called, then switches the page. After
// that every way out is disabled: Next is hidden, Cancel and the close button are disabled, and
// Close is greyed in the system menu. Without a controller only the page and buttons change.
void ZeloMainWindow::startInstalling(const InstallFolder& folder) {
  if (control_) control_->setSetupPath(folder);
  switchPage(Welcome, Installing);
  if (control_) control_->startDecompress(true);
  highlightStep(Installing);
  currentPage_ = Installing;
  nextButton_->setEnabled(false);
  nextButton_->setVisible(false);
  cancelButton_->setEnabled(false);
  // Cancel stays on screen but greyed; showFinishPage turns it black again.
  cancelButton_->textItem()->setColor(kGreyText);
  closeButton_->setEnabled(false);
  if (KxWindow* native = nativeWindow())
    EnableMenuItem(GetSystemMenu(native->handle(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

// Cancel becomes the "完成" button, and with currentPage_ at Finish, onFinishOrQuit finishes instead
// of asking to quit. It also takes the focus, so Space or Enter completes the wizard at once.
void ZeloMainWindow::showFinishPage() {
  switchPage(Installing, Finish);
  currentPage_ = Finish;
  highlightStep(Finish);
  nextButton_->setVisible(false);
  cancelButton_->setText(L"完成");
  cancelButton_->setEnabled(true);
  if (auto* scene = this->scene())
    scene->setFocus(cancelButton_, KxGraphicsScene::ActiveWindowReason);
  cancelButton_->textItem()->setColor(kBlack);
  closeButton_->setEnabled(true);
}

// from and to index pages_ by the page constants; the old page disappears at once while the new
// one fades in over kPageFadeMs.
void ZeloMainWindow::switchPage(int from, int to) {
  pages_[from]->setVisible(false);
  pages_[to]->setVisible(true);
  fadeIn(pages_[to], kPageFadeMs);
}

// Before the finish page this asks whether to quit, but only when no prompt is up, so repeated
// requests do not stack boxes.
void ZeloMainWindow::onFinishOrQuit() {
  if (currentPage_ == Finish)
    finish();
  else if (!prompt())
    showQuitPrompt(true);
}

// Hides the window before asking the controller to run the app and set auto-run, then
// PostQuitMessage(0) ends the thread's message loop with code 0.
void ZeloMainWindow::finish() {
  cancelButton_->setEnabled(false);
  if (KxWindow* native = nativeWindow()) ShowWindow(native->handle(), SW_HIDE);
  if (control_) {
    if (finish_->runCheckbox()->isChecked()) control_->runApp();
    control_->setAutoRun(finish_->autoRunCheckbox()->isChecked());
  }
  PostQuitMessage(0);
}

// An answered box hides at once but is deleted on a later turn of the loop: it is no longer up.
KxMessageBox* ZeloMainWindow::prompt() const {
  // kxCast gives null when prompt_ no longer holds a message box, so a box that has been deleted
  // counts as no prompt.
  auto* box = kxCast<KxMessageBox>(prompt_.get());
  return box && box->isVisible() ? box : nullptr;
}

// Builds one of the four prompts, starting with OK hidden and Cancel labelled "取消". The two error
// prompts relabel Cancel "确定", and only ZeloRunningPrompt shows OK, as "继续". An unknown type still
// shows a box without type-specific text, and null comes back when makeSetupPrompt gives no box.
KxMessageBox* ZeloMainWindow::_showPrompt(int type) {
  writeLog(L"ZeloMainWindow::_showPrompt, current page is %d, type is %d", currentPage_, type);
  KxMessageBox* box = makeSetupPrompt(this);
  if (!box) return nullptr;
  box->button(KxMessageBox::CloseButton)->setEnabled(true);
  box->button(KxMessageBox::OkButton)->setVisible(false);
  box->setButtonText(KxMessageBox::CancelButton, L"取消");
  resetMouseState();
  switch (type) {
    case InvalidPathPrompt:
      box->setText(L"安装路径非法");
      box->setButtonText(KxMessageBox::CancelButton, L"确定");
      break;
    case NoSpacePrompt:
      box->setText(kDiskError);
      box->setButtonText(KxMessageBox::CancelButton, L"确定");
      break;
    case ZeloRunningPrompt:
      box->setText(L"检测到OrviZelo正在运行，[继续]\n将关闭OrviZelo，[取消]退出安装。");
      box->button(KxMessageBox::OkButton)->setVisible(true);
      box->setButtonText(KxMessageBox::OkButton, L"继续");
      break;
    case DecompressFailPrompt: box->setText(L"解压文件失败"); break;
    default: break;
  }
  // Each answer reaches onPromptAnswered with the box and the button pressed; raisePrompt adds its
  // own listener, which restores focus and tab stops.
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(),
                         [this](KxRttiObject* owner, KxEvent* event) {
                           onPromptAnswered(static_cast<KxMessageBox*>(owner),
                                            static_cast<KxMessageBoxEvent*>(event)->button);
                         });
  raisePrompt(box);
  return box;
}

// Acts only during installing and only when there is a controller. OK, which only
// ZeloRunningPrompt shows, asks the controller to force a quit and lets the install go on. Any
// other button, including the close button, stops decompression and ends the loop; on other pages
// an answer only dismisses the box.
void ZeloMainWindow::onPromptAnswered(KxMessageBox* box, KxPushButton* button) {
  if (currentPage_ != Installing || !control_) return;
  if (button == box->button(KxMessageBox::OkButton)) {
    control_->forceQuit();
    resetMouseState();
    return;
  }
  control_->stopDecompress();
  PostQuitMessage(0);
}

// With quit true the box asks for confirmation with OK and Cancel. With quit false it is the
// disk-error notice: only OK remains and the close button is disabled, so raisePrompt binds no
// Esc. In both cases only OK closes the window.
KxMessageBox* ZeloMainWindow::showQuitPrompt(bool quit) {
  KxMessageBox* box = makeSetupPrompt(this);
  if (!box) return nullptr;
  box->setButtonText(KxMessageBox::OkButton, L"确定");
  KxPushButton* ok = box->button(KxMessageBox::OkButton);
  if (quit) {
    box->setText(L"确定要退出安装吗？");
    box->setButtonText(KxMessageBox::CancelButton, L"取消");
  } else {
    box->setText(kDiskError);
    box->button(KxMessageBox::CloseButton)->setEnabled(false);
    KxPushButton* cancel = box->button(KxMessageBox::CancelButton);
    cancel->setVisible(false);
    // OK's existing anchors are removed first, so only the new pin against the hidden Cancel
    // button places it.
    KxAnchors::removeAnchors(ok);
    kxPin(ok).right(cancel).verticalCenter(cancel);
  }
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(),
                         [this, ok](KxRttiObject*, KxEvent* event) {
                           if (static_cast<KxMessageBoxEvent*>(event)->button == ok) close();
                         });
  raisePrompt(box);
  return box;
}

// Marks the scene's hit cache stale and sends a default mouse event to the view, so what lies
// under the pointer is worked out afresh; it does nothing without a scene or a view.
void ZeloMainWindow::resetMouseState() {
  auto* scene = this->scene();
  if (!scene || !view()) return;
  scene->setFlag(KxGraphicsScene::HitCacheValid, false);
  KxMouseEvent event;
  KxEventDispatch::sendEvent(view(), &event);
}

}  // namespace installer
