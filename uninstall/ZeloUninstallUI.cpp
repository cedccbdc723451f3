/*
 * Implements the window bridge: each show method creates a window that deletes itself once
 * destroyed, keeps a weak reference to it for UI-thread access and stores its native handle. Every
 * report then posts one private message to a stored handle. Check reports go to the prompt window,
 * while progress and the finish go to the main window. A report made before its window exists
 * posts nothing, since post refuses a null handle.
 */
#include "uninstall/ZeloUninstallUI.h"

#include "base/LogFile.h"
#include "uninstall/UninstallMessages.h"
#include "uninstall/windows/ZeloMainWindow.h"
#include "uninstall/windows/ZeloPromptWindow.h"

#include "ui/core/view/KxWindow.h"


namespace {

// Marks the window to delete itself once destroyed, shows it, and returns its native handle, or
// null when no native window exists after showing.
HWND showDeletingOnDestroy(KxFrameWindow* window) {
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->show(SW_SHOWNORMAL);
  KxWindow* native = window->nativeWindow();
  return native ? native->handle() : nullptr;
}

}  // namespace

// A null handle returns false without calling the system, so reports made before a window is shown
// are dropped.
bool ZeloUninstallUI::post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  return window && PostMessageW(window, message, wParam, lParam);
}

void ZeloUninstallUI::showPromptWindow() {
  auto* window = new ZeloPromptWindow;
  // The controller is handed to the prompt before the window is shown.
  window->setControl(control_);
  // A weak reference rather than a raw pointer: promptWindow() yields null once the window has
  // deleted itself.
  prompt_ = KxWeakRef(window);
  promptWindow_ = showDeletingOnDestroy(window);
}

void ZeloUninstallUI::showMainWindow() {
  auto* window = new uninstaller::ZeloMainWindow;
  main_ = KxWeakRef(window);
  mainWindow_ = showDeletingOnDestroy(window);
}

ZeloPromptWindow* ZeloUninstallUI::promptWindow() const {
  return kxCast<ZeloPromptWindow>(prompt_.get());
}

uninstaller::ZeloMainWindow* ZeloUninstallUI::mainWindow() const {
  return kxCast<uninstaller::ZeloMainWindow>(main_.get());
}

void ZeloUninstallUI::productRunning() {
  writeLog(L"ZeloUninstallUI::productRunning, post message MSG_UNINST_RUNNING to prompt window.");
  post(promptWindow_, MSG_UNINST_RUNNING);
}

void ZeloUninstallUI::installerRunning() {
  writeLog(L"ZeloUninstallUI::installerRunning, post message MSG_UNINST_RUNNING to prompt window.");
  // The same message as productRunning, told apart only by wParam carrying kInstallerRunning,
  // where productRunning sends 0.
  post(promptWindow_, MSG_UNINST_RUNNING, kInstallerRunning);
}

void ZeloUninstallUI::closePrompt() {
  writeLog(L"ZeloUninstallUI::closePrompt, post message MSG_UNINST_CLOSE_PROMPT to prompt window.");
  post(promptWindow_, MSG_UNINST_CLOSE_PROMPT);
}

void ZeloUninstallUI::finished() {
  writeLog(L"ZeloUninstallUI::finished, post message MSG_UNINST_FINISH to main window.");
  post(mainWindow_, MSG_UNINST_FINISH);
}

// A removal reports every file; the bar is told only when it would move by a thousandth, so that
// a fast removal cannot flood the window's queue.
void ZeloUninstallUI::progress(int done, int total) {
  // The share is within 0 to 1 while done stays within total; a zero or negative total gives 0
  // instead of a division.
  const double share = total > 0 ? static_cast<double>(done) / total : 0.0;
  const int step = static_cast<int>(share * kProgressSteps);
  // With 5000 files, reports 1 to 4 all give step 0 and 5 gives step 1, so only 1 and 5 post. The
  // first report always posts, since postedStep_ starts at -1.
  if (step == postedStep_) return;
  postedStep_ = step;
  // The raw counts are sent, not the step: done in wParam, total in lParam.
  post(mainWindow_, MSG_UNINST_PROGRESS, static_cast<WPARAM>(done), total);
}
