/*
 * Two test doubles for the installer controller. RecordingSetupUI turns each ISetupUI call into
 * one line in a CallRecorder, together with the calling thread. Tests can then compare the calls
 * and wait from another thread until a count of them has arrived. ScriptedDecompressor overrides
 * both ways of running an extraction: execute for the worker and _syncDecompress for the
 * synchronous path. Either way it runs a script chosen by the test against the notify sink, and it
 * records the thread, the mode and the number of runs.
 */
#pragma once

#include "setup/ISetupNotify.h"
#include "setup/ISetupUI.h"
#include "setup/ZeloSetupDecompressor.h"
#include "testing/CallRecorder.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Stands in for the installer's windows: records every call, with its thread, as one line.
class RecordingSetupUI : public ISetupUI {
 public:
  void showCheckUI() override { record(L"showCheckUI"); }
  void showSetupMainUI() override { record(L"showSetupMainUI"); }
  // setControl records no line, so it never shows in calls(). The pointer is kept only for
  // control().
  void setControl(ZeloSetupControl* control) override { control_ = control; }
  void onShowRetryUI() override { record(L"onShowRetryUI"); }
  void onShowZeloRunning() override { record(L"onShowZeloRunning"); }
  void onShowSetupExist() override { record(L"onShowSetupExist"); }
  void onShowSetupInvalid() override { record(L"onShowSetupInvalid"); }
  void onShowProgress(unsigned index, unsigned count) override {
    // Produces lines such as "onShowProgress 1/2", which the tests compare as they are.
    record(L"onShowProgress " + std::to_wstring(index) + L"/" + std::to_wstring(count));
  }
  void onPrepareShowMainUI() override { record(L"onPrepareShowMainUI"); }
  void onDecompressFinish() override { record(L"onDecompressFinish"); }
  void onQuitSetup() override { record(L"onQuitSetup"); }

  std::vector<std::wstring> calls() const { return recorder_.calls(); }
  DWORD lastThread() const { return recorder_.lastThread(); }
  // Waits until at least count calls are recorded or the timeout passes, and returns false on
  // timeout.
  bool waitCalls(size_t count, DWORD timeoutMs = 10000) const {
    return recorder_.waitCalls(count, timeoutMs);
  }
  ZeloSetupControl* control() const { return control_; }

 private:
  void record(const std::wstring& call) { recorder_.record(call); }

  zelotest::CallRecorder recorder_;
  ZeloSetupControl* control_ = nullptr;
};

// An extraction worker whose run is a script of notifications chosen by the test.
class ScriptedDecompressor : public ZeloSetupDecompressor {
 public:
  using Script = std::function<void(ISetupNotify&, ScriptedDecompressor&)>;
  explicit ScriptedDecompressor(Script script) : script_(std::move(script)) {}
  // Stops a worker that may still be running before the script and the counters are destroyed.
  ~ScriptedDecompressor() override { stop(); }

  bool stopRequested() const { return isStopRequested(); }
  // Blocks as the real extractor does while it waits for the user: until a stop or a force quit.
  void waitForTheUser() {
    while (!isForceQuitRequested() && !waitForWake()) {
    }
  }
  DWORD ranOn() const { return ranOn_; }
  int runs() const { return runs_; }
  bool ranAsync() const { return ranAsync_; }

 protected:
  void execute() override { go(true); }
  void _syncDecompress() override { go(false); }

 private:
  void go(bool async) {
    ranOn_ = GetCurrentThreadId();
    ranAsync_ = async;
    ++runs_;
    // The run is counted and its thread recorded even when there is no script or no notify sink,
    // in which case nothing is notified.
    if (script_ && notify()) script_(*notify(), *this);
  }

  Script script_;
  DWORD ranOn_ = 0;
  int runs_ = 0;
  bool ranAsync_ = false;
};
