#pragma once

#include "testing/TestSupport.h"

#include <windows.h>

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
