/*
 * Finds the DPI for a window or for the system. The per-window call is looked up once by name in
 * user32. When that call is absent, no window is given, or it returns 0, the screen's horizontal
 * DPI is read instead, falling back to 96.
 */
#include "ui/core/platform/KxDpi.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up once: the function is newer than the oldest systems the programs run on.
GetDpiForWindowFunction getDpiForWindow() {
  static const GetDpiForWindowFunction function = [] {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetDpiForWindowFunction>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
  }();
  return function;
}

int screenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int kxWindowDpi(HWND window) {
  if (window)
    if (GetDpiForWindowFunction function = getDpiForWindow())
      if (const UINT dpi = function(window)) return int(dpi);
  return screenDpi();
}

int kxSystemDpi() {
  // Read on the first call only, so later display changes are not seen here.
  static const int dpi = screenDpi();
  return dpi;
}
