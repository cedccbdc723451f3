/*
 * Creates the check window and the wizard on the UI thread and keeps their native handles, which
 * the callbacks then use to post the private messages; no callback touches a window object. The
 * wizard is also held through a weak reference, so the destructor deletes it only while it still
 * lives. A window must be shown, or its handle set, before the callbacks meant for it can reach
 * it: until then its handle is null and post drops the message.
 */
#include "setup/ZeloSetupUI.h"

#include "base/LogFile.h"
#include "setup/SetupMessages.h"
#include "setup/ZeloSetupControl.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloMainWindow.h"
#include "setup/ZeloSetupCore.h"
#include "setup/ZeloSetupDecompressor.h"


#include "ui/core/view/KxWindow.h"

#include <atomic>
#include <memory>

// mainWindow() is null once the wizard has freed itself with its native window, and deleting null
// does nothing.
ZeloSetupUI::~ZeloSetupUI() { delete mainWindow(); }

bool ZeloSetupUI::post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  // A null handle returns false without calling PostMessageW. Every caller here ignores the
  // result, so a message sent before its window exists is lost.
  return window && PostMessageW(window, message, wParam, lParam);
}

// The check window frees itself once its native window is gone; the handle is only posted to,
// and a post to a destroyed window fails without effect.
void ZeloSetupUI::showCheckUI() {
  auto* window = new ZeloCheckWindow;
  window->setSetupUI(this);
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->show(SW_SHOWNORMAL);
  KxWindow* native = window->nativeWindow();
  // Stored atomically, so a worker already running sees either null or the whole handle.
  checkWindow_ = native ? native->handle() : nullptr;
}

// The wizard frees itself once its native window is gone; should the installer end with it
// still open, the bridge's destruction deletes it.
void ZeloSetupUI::showSetupMainUI() { showWizard(control_ ? control_->setupPath() : L""); }

void ZeloSetupUI::showWizard(const std::wstring& path) {
  writeLog(L"ZeloSetupUI::showSetupMainUI, setup path is %s", path.c_str());
  auto* window = new installer::ZeloMainWindow;
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  installer::WelcomePage& welcome = window->welcomePage();
  // Without a controller the longest install item is not set, and the wizard is given a null
  // control.
  if (control_) welcome.setLongestInstallItem(control_->core().decompressor().longestInstallItem());
  welcome.setSetupPath(path);
  window->setControl(control_);
  window->show(SW_SHOWNORMAL);
  // The weak reference lets mainWindow() notice when DeleteOnDestroy has freed the window;
  // mainWindow_ alone would still hold the old handle.
  mainWindowRef_ = KxWeakRef(window);
  KxWindow* native = window->nativeWindow();
  mainWindow_ = native ? native->handle() : nullptr;
  window->focusFirstControl();
}

installer::ZeloMainWindow* ZeloSetupUI::mainWindow() const {
  return kxCast<installer::ZeloMainWindow>(mainWindowRef_.get());
}

void ZeloSetupUI::onShowRetryUI() {
  writeLog(L"ZeloSetupUI::onShowRetryUI, post message MSG_RETRY_DECOMPRESS to main window.");
  post(mainWindow_, MSG_RETRY_DECOMPRESS);
}

void ZeloSetupUI::onShowZeloRunning() {
  writeLog(L"ZeloSetupUI::onShowZeloRunning, post message MSG_ZELO_RUNNING to main window.");
  post(mainWindow_, MSG_ZELO_RUNNING);
}

void ZeloSetupUI::onShowSetupExist() {
  writeLog(L"ZeloSetupUI::onShowSetupExist, post message MSG_SETUP_EXIST to check window.");
  post(checkWindow_, MSG_SETUP_EXIST);
}

void ZeloSetupUI::onShowSetupInvalid() {
  writeLog(L"ZeloSetupUI::onShowSetupInvalid, post message MSG_SETUP_INVALID to check window.");
  post(checkWindow_, MSG_SETUP_INVALID);
}

// index and count go unchanged as wParam and lParam. Every other message here is posted with both
// as 0.
void ZeloSetupUI::onShowProgress(unsigned index, unsigned count) {
  post(mainWindow_, MSG_DECOMPRESS_PROGRESS, index, count);
}

void ZeloSetupUI::onPrepareShowMainUI() {
  writeLog(L"ZeloSetupUI::onPrepareShowMainUI, post message MSG_SHOW_MAIN_UI to check window.");
  post(checkWindow_, MSG_SHOW_MAIN_UI);
}

void ZeloSetupUI::onDecompressFinish() {
  writeLog(L"ZeloSetupUI::onDecompressFinish, post message MSG_DECOMPRESS_FINISH to main window.");
  post(mainWindow_, MSG_DECOMPRESS_FINISH);
}

void ZeloSetupUI::onQuitSetup() {
  writeLog(L"ZeloSetupUI::onQuitSetup, post message MSG_QUIT_SETUP to main window.");
  post(mainWindow_, MSG_QUIT_SETUP);
}
