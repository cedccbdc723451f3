// The wizard's way through its pages: the controller's messages, the buttons, the progress
// timer and the prompts.
#include "setup/windows/ZeloMainWindow.h"

#include "base/InstallPath.h"
#include "base/LogFile.h"
#include "base/TextConvert.h"
#include "setup/ISetupControl.h"
#include "setup/InstallDataFolders.h"
#include "setup/InstallFolder.h"
#include "setup/SetupMessages.h"
#include "setup/windows/SetupPrompt.h"

#include "ui/widgets/animation/KxOpacityFade.h"
#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"

#include <cmath>

namespace installer {

namespace {

const wchar_t kDiskError[] = L"读写磁盘发生错误，请检查磁盘空间是\n否足够以及安装目录是否具有读写权限！";
constexpr KxColor kBlack{0, 0, 0, 255};
constexpr KxColor kGreyText{187, 187, 187, 255};
constexpr double kProgressShare = 0.9;  // of the bar that the extraction's messages may fill
constexpr double kCreep = 0.002;        // a tick's step without messages
constexpr int kPageFadeMs = 500;
constexpr int kPictureFadeMs = 2000;

// Without an animation to spare, the item shows at once.
void fadeIn(KxGraphicsItem* item, int ms) {
  kxFadeOpacity(item, 0.0, 1.0, ms, KxEasingCurve::Linear);
}

}  // namespace

void ZeloMainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case MSG_ZELO_RUNNING: _showPrompt(ZeloRunningPrompt); return;
    case MSG_RETRY_DECOMPRESS:
      progressTimer_.stop();
      _showPrompt(DecompressFailPrompt);
      return;
    case MSG_DECOMPRESS_PROGRESS:
      onProgress(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
      return;
    case MSG_DECOMPRESS_FINISH:
      progressTimer_.stop();
      progressBar_->setValue(progressBar_->maximum());
      onNextClicked();
      return;
    case MSG_QUIT_SETUP:
      progressTimer_.stop();
      showQuitPrompt(false);
      return;
    default: return;
  }
}

// NOTE: a count that is not positive would divide by zero and carry NaN or infinity to the bar:
// such a message is dropped. An index past the last item counts as the last one.
void ZeloMainWindow::onProgress(int index, int count) {
  if (count <= 0) return;
  if (!progressTimer_.isActive()) progressTimer_.start(kProgressTickMs);
  const int item = index < 0 ? 0 : (index >= count ? count - 1 : index);
  const double share = item * kProgressShare / count;
  if (share > progressBar_->value()) progressBar_->setValue(share);
}

void ZeloMainWindow::onTimeout() {
  const double curPos = progressBar_->value();
  const double currentNum = std::floor(3 * std::sqrt(std::fabs(curPos)));
  if (currentNum != m_lastNum && currentNum < double(progressPictures_.size())) {
    writeLog(L"ZeloMainWindow::onTimeout, curPos=%.2f, currentNum=%.2f, m_lastNum=%.2f", curPos,
             currentNum, m_lastNum);
    progressPicture_->setPixmap(progressPictures_[size_t(currentNum)]);
    m_lastNum = currentNum;
    fadeIn(progressPicture_, kPictureFadeMs);
  }
  progressBar_->setValue(curPos + kCreep);
}

void ZeloMainWindow::onNextClicked() {
  writeLog(L"ZeloMainWindow::onNextClicked, current page is %d", currentPage_);
  switch (currentPage_) {
    case WelcomePage: {
      const InstallFolder folder = checkedInstallFolder();
      if (folder.accepted()) startInstalling(folder);
      return;
    }
    case InstallingPage: showFinishPage(); return;
    case FinishPage: close(); return;
    default: return;
  }
}

// NOTE: the folder checked is the folder installed into.
InstallFolder ZeloMainWindow::checkedInstallFolder() {
  InstallFolder folder(setupPath_, longestItem_);
  if (folder.accepted())
    folder.requireSpace(requiredSpace_,
                        freeSpace_ ? freeSpace_(folder.text()) : freeSpaceMB(folder.text()));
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

void ZeloMainWindow::startInstalling(const InstallFolder& folder) {
  if (control_) control_->setSetupPath(folder);
  switchPage(WelcomePage, InstallingPage);
  if (control_) control_->startDecompress(true);
  highlightStep(InstallingPage);
  currentPage_ = InstallingPage;
  nextButton_->setEnabled(false);
  nextButton_->setVisible(false);
  cancelButton_->setEnabled(false);
  cancelButton_->textItem()->setColor(kGreyText);
  closeButton_->setEnabled(false);
  if (KxWindow* native = nativeWindow())
    EnableMenuItem(GetSystemMenu(native->handle(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

void ZeloMainWindow::showFinishPage() {
  switchPage(InstallingPage, FinishPage);
  currentPage_ = FinishPage;
  highlightStep(FinishPage);
  nextButton_->setVisible(false);
  cancelButton_->setText(L"完成");
  cancelButton_->setEnabled(true);
  if (auto* scene = kxCast<KxGraphicsScene>(this->scene()))
    scene->setFocus(cancelButton_, KxGraphicsScene::ActiveWindowReason);
  cancelButton_->textItem()->setColor(kBlack);
  closeButton_->setEnabled(true);
}

void ZeloMainWindow::switchPage(int from, int to) {
  pages_[from]->setVisible(false);
  pages_[to]->setVisible(true);
  fadeIn(pages_[to], kPageFadeMs);
}

void ZeloMainWindow::onFinishOrQuit() {
  if (currentPage_ == FinishPage)
    finish();
  else if (!prompt())
    showQuitPrompt(true);
}

void ZeloMainWindow::finish() {
  cancelButton_->setEnabled(false);
  if (KxWindow* native = nativeWindow()) ShowWindow(native->handle(), SW_HIDE);
  if (control_) {
    if (runCheckbox_->isChecked()) control_->runApp();
    control_->setAutoRun(autoRunCheckbox_->isChecked());
  }
  PostQuitMessage(0);
}

// An answered box hides at once but is deleted on a later turn of the loop: it is no longer up.
KxMessageBox* ZeloMainWindow::prompt() const {
  auto* box = kxCast<KxMessageBox>(prompt_.get());
  return box && box->isVisible() ? box : nullptr;
}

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
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(),
                         [this](KxRttiObject* owner, KxEvent* event) {
                           onPromptAnswered(static_cast<KxMessageBox*>(owner),
                                            static_cast<KxMessageBoxEvent*>(event)->button);
                         });
  raisePrompt(box);
  return box;
}

void ZeloMainWindow::onPromptAnswered(KxMessageBox* box, KxPushButton* button) {
  if (currentPage_ != InstallingPage || !control_) return;
  if (button == box->button(KxMessageBox::OkButton)) {
    control_->forceQuit();
    resetMouseState();
    return;
  }
  control_->stopDecompress();
  PostQuitMessage(0);
}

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
    KxAnchors::removeAnchors(ok);
    KxAnchors* anchors = KxAnchors::anchors(ok);
    anchors->setRight({cancel, KxAnchorRight});
    anchors->setVerticalCenter({cancel, KxAnchorVCenter});
  }
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(),
                         [this, ok](KxRttiObject*, KxEvent* event) {
                           if (static_cast<KxMessageBoxEvent*>(event)->button == ok) close();
                         });
  raisePrompt(box);
  return box;
}

void ZeloMainWindow::resetMouseState() {
  auto* scene = kxCast<KxGraphicsScene>(this->scene());
  if (!scene || !view()) return;
  scene->setFlag(KxGraphicsScene::HitCacheValid, false);
  KxMouseEvent event;
  KxEventDispatch::sendEvent(view(), &event);
}


}  // namespace installer
