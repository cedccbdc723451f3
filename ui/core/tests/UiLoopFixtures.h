#pragma once

#include "testing/TestSupport.h"

#include <windows.h>

#include <functional>

// Runs the thread's messages until done() holds or timeoutMs passed; returns done().
inline bool pumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000) {
  return zelotest::serveUntil(done, timeoutMs);
}

inline HWND timerServiceWindow() {
  HWND window = nullptr;
  // Only this process's service window counts.
  while ((window = FindWindowExW(nullptr, window, L"KxTimerServiceWindow", nullptr))) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == GetCurrentProcessId()) return window;
  }
  return nullptr;
}
