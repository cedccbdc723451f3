/*
 * Test double of the window interface: each call becomes one text line in a call recorder. Tests
 * read the lines afterwards, or wait for a line when a worker makes the call from its own thread.
 */
#pragma once

#include "testing/CallRecorder.h"
#include "uninstall/IUninstallUI.h"

#include <windows.h>

#include <string>
#include <vector>

// Stands in for the uninstaller's windows: records every call as one line ("progress 3/200").
class RecordingUninstallUI : public IUninstallUI {
 public:
  RecordingUninstallUI() = default;

  void showPromptWindow() override { record(L"showPromptWindow"); }
  void productRunning() override { record(L"productRunning"); }
  void installerRunning() override { record(L"installerRunning"); }
  void closePrompt() override { record(L"closePrompt"); }
  void showMainWindow() override { record(L"showMainWindow"); }
  void progress(int done, int total) override {
    record(L"progress " + std::to_wstring(done) + L"/" + std::to_wstring(total));
  }
  void finished() override { record(L"finished"); }
  // Keeps the controller pointer so that tests can reach it through control().
  void setControl(ZeloUninstallControl* control) override { control_ = control; }

  std::vector<std::wstring> calls() const { return recorder_.calls(); }
  // Waits up to timeoutMs, 20 seconds by default, for the call to be recorded, and returns whether
  // it came.
  bool waitFor(const std::wstring& call, DWORD timeoutMs = 20000) const {
    return recorder_.waitFor(call, timeoutMs);
  }
  ZeloUninstallControl* control() const { return control_; }

 private:
  void record(const std::wstring& call) { recorder_.record(call); }

  zelotest::CallRecorder recorder_;
  ZeloUninstallControl* control_ = nullptr;
};
