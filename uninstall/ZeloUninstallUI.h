#pragma once

#include "uninstall/IUninstallUI.h"

#include "ui/core/object/KxWeakRef.h"

#include <windows.h>

#include <atomic>

// The bridge to the uninstaller's windows: creates them on the UI thread and posts the private
// messages to them from any thread, so that no worker touches a window.
class ZeloPromptWindow;
namespace uninstaller {
class ZeloMainWindow;
}

class ZeloUninstallUI : public IUninstallUI {
 public:
  // Each window frees itself once its native window is gone; the handles are only posted to,
  // and a post to a destroyed window fails without effect.
  void showPromptWindow() override;
  void productRunning() override;
  void installerRunning() override;
  void closePrompt() override;
  void showMainWindow() override;
  void progress(int done, int total) override;
  void finished() override;
  void setControl(ZeloUninstallControl* control) override { control_ = control; }

  // The native windows that receive the messages.
  void setPromptWindowHandle(HWND window) { promptWindow_ = window; }
  void setMainWindowHandle(HWND window) { mainWindow_ = window; }
  HWND promptWindowHandle() const { return promptWindow_; }
  HWND mainWindowHandle() const { return mainWindow_; }
  // The windows shown, while they live (UI thread only).
  ZeloPromptWindow* promptWindow() const;
  uninstaller::ZeloMainWindow* mainWindow() const;

 private:
  static bool post(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Set on the UI thread, read by the workers that post to them: atomic, since a worker may
  // already run when a window appears.
  std::atomic<HWND> promptWindow_{nullptr};
  std::atomic<HWND> mainWindow_{nullptr};
  static constexpr int kProgressSteps = 1000;
  int postedStep_ = -1;  // the removal's worker only
  KxWeakRef prompt_;  // the windows own themselves
  KxWeakRef main_;
  ZeloUninstallControl* control_ = nullptr;
};
