#pragma once

#include "setup/ISetupUI.h"

#include "ui/core/object/KxWeakRef.h"

#include <windows.h>

#include <atomic>

// The bridge to the installer's windows: creates them on the UI thread and posts the private
// messages to them from any thread, so that no worker touches a window. An ordinary object,
// owned by the controller.
namespace installer {
class ZeloMainWindow;
}

class ZeloSetupUI : public ISetupUI {
 public:
  ZeloSetupUI() = default;
  // A wizard still open goes with the bridge.
  ~ZeloSetupUI() override;
  ZeloSetupUI(const ZeloSetupUI&) = delete;
  ZeloSetupUI& operator=(const ZeloSetupUI&) = delete;

  void showCheckUI() override;
  void showSetupMainUI() override;
  // The wizard on path: its window shown, its first control focused.
  void showWizard(const std::wstring& path);
  void setControl(ZeloSetupControl* control) override { control_ = control; }
  void onShowRetryUI() override;
  void onShowZeloRunning() override;
  void onShowSetupExist() override;
  void onShowSetupInvalid() override;
  void onShowProgress(unsigned index, unsigned count) override;
  void onPrepareShowMainUI() override;
  void onDecompressFinish() override;
  void onQuitSetup() override;

  // The native windows that receive the messages: the check window and the wizard window.
  void setCheckWindowHandle(HWND window) { checkWindow_ = window; }
  void setMainWindowHandle(HWND window) { mainWindow_ = window; }
  ZeloSetupControl* control() const { return control_; }
  HWND checkWindowHandle() const { return checkWindow_; }
  // The wizard while it lives, else null.
  installer::ZeloMainWindow* mainWindow() const;

 private:
  static bool post(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Set on the UI thread, read by the workers that post to them: atomic, since a worker may
  // already run when a window appears.
  std::atomic<HWND> checkWindow_{nullptr};
  std::atomic<HWND> mainWindow_{nullptr};
  KxWeakRef mainWindowRef_;  // the wizard, while it lives
  ZeloSetupControl* control_ = nullptr;
};
