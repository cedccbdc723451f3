#include "ui/widgets/text/KxClipboard.h"

#include "ui/core/object/KxSingleton.h"

#include "base/TextConvert.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

std::atomic<KxClipboard*> g_clipboard{nullptr};

// The clipboard closes on every way out.
struct OpenClipboardScope {
  bool open;
  explicit OpenClipboardScope(HWND owner) : open(OpenClipboard(owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open) CloseClipboard();
  }
};

// A locked global block, unlocked on every way out.
struct LockedBlock {
  HGLOBAL block;
  const void* data;
  SIZE_T size;
  explicit LockedBlock(HANDLE handle)
      : block(static_cast<HGLOBAL>(handle)),
        data(block ? GlobalLock(block) : nullptr),
        size(data ? GlobalSize(block) : 0) {}
  ~LockedBlock() {
    if (data) GlobalUnlock(block);
  }
};

KxString unicodeText(HANDLE handle) {
  LockedBlock locked(handle);
  if (!locked.data) return KxString();
  const auto* units = static_cast<const wchar_t*>(locked.data);
  const size_t length = wcsnlen(units, locked.size / sizeof(wchar_t));
  return KxString(units, static_cast<int>(length));
}

KxString widenedText(HANDLE handle) {
  LockedBlock locked(handle);
  if (!locked.data) return KxString();
  const auto* bytes = static_cast<const char*>(locked.data);
  const std::wstring wide =
      multiByteToWide(bytes, static_cast<int>(strnlen(bytes, locked.size)), CP_ACP);
  return KxString(wide.c_str(), static_cast<int>(wide.size()));
}

LRESULT CALLBACK clipboardWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHANGECBCHAIN || message == WM_DRAWCLIPBOARD) {
    auto* clipboard = reinterpret_cast<KxClipboard*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (clipboard) clipboard->chainMessage(message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// NOTE: the hidden window must leave the viewer chain before the process ends, or the chain
// breaks behind it for every other viewer; the process's exit handlers run while the window
// still exists.
KxClipboard& KxClipboard::instance() {
  bool created = false;
  KxClipboard* clipboard = kxPublishOnce(g_clipboard, &created);
  if (created) std::atexit([] { delete g_clipboard.exchange(nullptr); });
  return *clipboard;
}

KxClipboard::KxClipboard() {
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  window_ = window;
  if (!window) return;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&clipboardWindowProc));
  // NOTE: the chain's first draw message arrives inside this call, before the next viewer is
  // known; there is nobody to pass it to yet.
  nextViewer_ = SetClipboardViewer(window);
}

KxClipboard::~KxClipboard() {
  if (!window_) return;
  ChangeClipboardChain(static_cast<HWND>(window_), static_cast<HWND>(nextViewer_));
  DestroyWindow(static_cast<HWND>(window_));
}

KxString KxClipboard::clipboardText() {
  OpenClipboardScope scope(static_cast<HWND>(window_));
  if (!scope.open) return KxString();
  if (IsClipboardFormatAvailable(CF_UNICODETEXT))
    return unicodeText(GetClipboardData(CF_UNICODETEXT));
  if (IsClipboardFormatAvailable(CF_TEXT)) return widenedText(GetClipboardData(CF_TEXT));
  return KxString();
}

void KxClipboard::setClipboardText(const KxString& text) {
  OpenClipboardScope scope(static_cast<HWND>(window_));
  if (!scope.open) return;
  EmptyClipboard();
  const int length = text.length();
  if (length == 0) return;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (length + 1) * sizeof(wchar_t));
  if (!block) return;
  auto* units = static_cast<wchar_t*>(GlobalLock(block));
  if (!units) {
    GlobalFree(block);
    return;
  }
  wmemcpy(units, text.constData(), length);
  units[length] = 0;
  GlobalUnlock(block);
  // The clipboard owns the block once it took it.
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
}

void KxClipboard::chainMessage(unsigned message, uintptr_t wParam, intptr_t lParam) {
  HWND next = static_cast<HWND>(nextViewer_);
  if (message == WM_CHANGECBCHAIN && reinterpret_cast<HWND>(wParam) == next)
    nextViewer_ = reinterpret_cast<HWND>(lParam);
  else if (next)
    SendMessageW(next, message, wParam, lParam);
}
