/*
 * Finds the product process started from an install folder and closes it: first a quit request to
 * its main window, then termination if it outlives a wait. closeAllProducts repeats the
 * find-and-quit pair, so several instances are closed one per round, up to the round limit.
 */
#include "setup/RunningProduct.h"

#include "base/LogFile.h"
#include "base/ProcessImages.h"
#include "base/ProcessUtils.h"
#include "base/WinHandles.h"
#include "setup/ProductNames.h"


namespace {

// After TerminateProcess the process may take a moment to leave the process list.
constexpr DWORD kTerminateWaitMs = 2000;

}  // namespace

DWORD findRunningProduct(const std::wstring& installDir) {
  return processRunningFrom(installDir + product::kExecutable);
}

void quitProduct(DWORD processId) {
  // With no main window, no request is sent, but the process is still opened, waited on and
  // terminated if needed.
  if (HWND window = findProcessWindow(processId, product::kMainFrameClass)) {
    PostMessageW(window, product::kQuitRequest, 0, 0);
    writeLog(L"ZeloSetupDecompressor::_quitApp, post message (WM_APP + 601) to app for quit.");
  }
  UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId));
  // If the process cannot be opened, it is taken as already gone.
  if (!process) {
    writeLog(L"ZeloSetupDecompressor::_quitApp, OpenProcess return NULL, app already quit.");
    return;
  }
  // After kQuitWaitMs (500 ms), the process is terminated with exit code 0 and waited on for up to
  // 2000 ms, so the next round's search does not find it again.
  if (WaitForSingleObject(process.get(), kQuitWaitMs) == WAIT_TIMEOUT) {
    writeLog(L"ZeloSetupDecompressor::_quitApp, WaitForSingleObject time-out, will terminate process.");
    TerminateProcess(process.get(), 0);
    WaitForSingleObject(process.get(), kTerminateWaitMs);
  }
}

bool closeAllProducts(const std::wstring& installDir) {
  for (int round = 0; round < kCloseRounds; ++round) {
    DWORD processId = findRunningProduct(installDir);
    if (!processId) return true;
    quitProduct(processId);
  }
  // One last search after the rounds decides the result.
  if (!findRunningProduct(installDir)) return true;
  writeLog(L"ZeloSetupDecompressor::_closeAllApp, the product still runs after %d rounds, go on.",
           kCloseRounds);
  return false;
}
