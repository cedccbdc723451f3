#pragma once

#include "testing/AccessTreeTool.h"
#include "testing/TestSupport.h"
#include "testing/XInput.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The installer's windows in another process, read as a screen reader reads them (through the
// program zelo_access_tree), and real clicks on their controls.
namespace wizardui {

constexpr wchar_t kTitle[] = L"OrviZelo 安装";

// The DPI the installer under test runs at (tests that change the screen's DPI set it).
inline int& programDpi() {
  static int dpi = 96;
  return dpi;
}
// A logical size in the installer's device pixels.
inline int scaled(int logical) { return int(logical * programDpi() / 96.0 + 0.5); }

// A visible window of the installer of logical width (shadow included); null when there is none.
inline HWND findInstallerWindow(int width) {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"DUI_HOST_WINDOW", kTitle); window;
       window = FindWindowExW(nullptr, window, L"DUI_HOST_WINDOW", kTitle)) {
    RECT r = {};
    if (IsWindowVisible(window) && GetWindowRect(window, &r) && r.right - r.left == scaled(width))
      return window;
  }
  return nullptr;
}
inline HWND findWizard() { return findInstallerWindow(490); }
inline HWND findCheckWindow() { return findInstallerWindow(372); }

// Waits for the wizard of a started installer, and for the check window to go, which closes only
// after the wizard shows, over its middle (clicks wait until it is gone); the wizard, or null.
inline HWND waitForWizard() {
  HWND wizard = nullptr;
  zelotest::waitUntil(
      [&] {
        wizard = findWizard();
        return wizard && !findCheckWindow();
      },
      30000);
  return wizard;
}

// One element of the accessible tree.
struct Element {
  int depth = 0;
  std::wstring name;
  std::wstring value;
  unsigned state = 0;
  RECT rect = {};  // screen, left/top/right/bottom exclusive
  bool shown = false;  // neither it nor an element above it is invisible
  bool enabled() const { return !(state & 0x1); }
};

inline std::wstring quoted(const std::string& line, const char* key) {
  const size_t start = line.find(key);
  if (start == std::string::npos) return std::wstring();
  const size_t from = start + strlen(key), to = line.find("\" ", from);
  const std::string text = line.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::wstring wide(text.size(), L'\0');
  wide.resize(size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &wide[0],
                                         int(wide.size()))));
  return wide;
}

// The tree of the installer's window as the tool prints it now; empty when it cannot be read.
inline std::vector<Element> readTree() {
  std::vector<Element> elements;
  std::string text;
  zelotest::runAccessTree(L"--wait 0 \"" + std::wstring(kTitle) + L"\"", &text);
  std::vector<bool> shownAt;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.find("role=") == std::string::npos) continue;
    Element e;
    e.depth = int(line.find("role=")) / 2;
    e.name = quoted(line, "name=\"");
    e.value = quoted(line, "value=\"");
    const size_t state = line.find("state=");
    if (state != std::string::npos) e.state = unsigned(std::strtoul(line.c_str() + state + 6, nullptr, 16));
    long x = 0, y = 0, w = 0, h = 0;
    const size_t rect = line.find("rect=");
    if (rect != std::string::npos) std::sscanf(line.c_str() + rect, "rect=%ld,%ld,%ld,%ld", &x, &y, &w, &h);
    e.rect = {x, y, x + w, y + h};
    shownAt.resize(size_t(e.depth) + 1);
    e.shown = !(e.state & 0x8000) && (e.depth == 0 || shownAt[size_t(e.depth) - 1]);
    shownAt[size_t(e.depth)] = e.shown;
    elements.push_back(e);
  }
  return elements;
}

// The shown element of that name lying deepest (a prompt's "取消" before the window's); false when
// there is none.
inline bool findElement(const std::wstring& name, Element* found) {
  bool any = false;
  for (const Element& e : readTree()) {
    if (e.name != name || !e.shown || e.rect.right <= e.rect.left) continue;
    if (!any || e.depth > found->depth) *found = e;
    any = true;
  }
  return any;
}

// Waits until the named element shows and condition holds for it.
template <typename Condition>
bool waitElement(const std::wstring& name, Condition condition, DWORD timeoutMs = 20000) {
  return zelotest::waitUntil(
      [&] {
        Element e;
        return findElement(name, &e) && condition(e);
      },
      timeoutMs);
}
inline bool waitShown(const std::wstring& name) {
  return waitElement(name, [](const Element&) { return true; });
}
inline bool waitGone(const std::wstring& name) {
  Element e;
  return zelotest::waitUntil([&] { return !findElement(name, &e); });
}

// A real click at the screen point (x, y), as the X server gets it from a mouse.
inline bool clickAt(int x, int y) { return zelotest::xclick(x, y); }

// A real click in the middle of the named element.
inline bool click(const std::wstring& name) {
  Element e;
  return findElement(name, &e) &&
         clickAt((e.rect.left + e.rect.right) / 2, (e.rect.top + e.rect.bottom) / 2);
}

}  // namespace wizardui
