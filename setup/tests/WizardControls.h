#pragma once

#include <windows.h>

#include "testing/TestSupport.h"

#include <cwchar>
#include <string>
#include <vector>

// The installer's windows in another process, found on the screen, and real clicks on their
// controls.
namespace wizardui {

// A visible window of the installer of width (shadow included); null when there is none.
inline HWND findInstallerWindow(int width) {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"DUI_HOST_WINDOW", L"OrviZelo 安装"); window;
       window = FindWindowExW(nullptr, window, L"DUI_HOST_WINDOW", L"OrviZelo 安装")) {
    RECT r = {};
    if (IsWindowVisible(window) && GetWindowRect(window, &r) && r.right - r.left == width)
      return window;
  }
  return nullptr;
}
inline HWND findWizard() { return findInstallerWindow(490); }
inline HWND findCheckWindow() { return findInstallerWindow(372); }

// Where a control sits in its window: x, y, width, height from the window's top-left corner
// (shadow included), as the windows' anchors place them.
struct ControlPlace {
  const wchar_t* name;
  int x, y, width, height;
};

inline bool placeOf(const wchar_t* name, ControlPlace* place) {
  static const ControlPlace places[] = {
      {L"nextButton", 311, 324, 74, 32},       {L"cancelButton", 393, 324, 74, 32},
      {L"closeButton", 457, 7, 28, 20},        {L"agreementCheckbox", 313, 289, 84, 20},
      {L"runZeloCheckbox", 79, 133, 117, 20},  {L"promptOk", 244, 241, 70, 28},
      {L"promptCancel", 322, 241, 70, 28},     {L"promptClose", 377, 97, 28, 20},
      {L"checkCancelButton", 283, 139, 74, 32}, {L"promptTitle", 120, 100, 240, 20},
  };
  for (const ControlPlace& p : places) {
    if (wcscmp(p.name, name) != 0) continue;
    *place = p;
    return true;
  }
  return false;
}

// A real click in the middle of the named control, through the system's input queue: the
// pointer passes by a nearby point first, since a move to where it already is reports nothing.
inline bool click(HWND window, const wchar_t* name) {
  ControlPlace place = {};
  RECT r = {};
  if (!placeOf(name, &place) || !GetWindowRect(window, &r)) return false;
  const int x = r.left + place.x + place.width / 2, y = r.top + place.y + place.height / 2;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT in[4] = {};
  const int points[2][2] = {{x + 3, y + 3}, {x, y}};
  for (int i = 0; i < 4; ++i) in[i].type = INPUT_MOUSE;
  for (int i = 0; i < 2; ++i) {
    in[i].mi.dx = (points[i][0] * 65536 + width - 1) / width;
    in[i].mi.dy = (points[i][1] * 65536 + height - 1) / height;
    in[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  }
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  return SendInput(4, in, sizeof(INPUT)) == 4;
}

// What the screen shows of the named area now: a sample of its pixels, one in four each way.
inline std::vector<COLORREF> shownAt(HWND window, const wchar_t* name) {
  std::vector<COLORREF> pixels;
  ControlPlace place = {};
  RECT r = {};
  if (!placeOf(name, &place) || !GetWindowRect(window, &r)) return pixels;
  HDC screen = GetDC(nullptr);
  for (int y = 0; y < place.height; y += 4)
    for (int x = 0; x < place.width; x += 4)
      pixels.push_back(GetPixel(screen, r.left + place.x + x, r.top + place.y + y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A click on the named control, and the wait for its visible reaction: the area watched
// changes (a prompt comes or goes, a button is enabled).
inline bool clickAndWait(HWND window, const wchar_t* name, const wchar_t* watched) {
  const std::vector<COLORREF> before = shownAt(window, watched);
  if (before.empty() || !click(window, name)) return false;
  return zelotest::waitUntil([&] { return shownAt(window, watched) != before; });
}

}  // namespace wizardui
