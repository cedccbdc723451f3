/*
 * Keeps one hidden popup window and a map from Win32 timer ids to KxTimer objects. add sets a
 * Win32 timer on that window, creating the window first if needed, and each WM_TIMER looks the id
 * up and calls that timer's emitTimeout. remove kills the Win32 timer and destroys the window once
 * the map is empty, so the window exists only while a timer is registered.
 */
#include "ui/core/runtime/KxTimerService.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/runtime/KxTimer.h"

namespace {

constexpr wchar_t kClassName[] = L"KxTimerServiceWindow";

}  // namespace

KxTimerService& KxTimerService::instance() {
  // Never destroyed: timers and weak references may outlive any static order.
  static std::atomic<KxTimerService*> slot{nullptr};
  return *kxPublishOnce(slot);
}

LRESULT CALLBACK KxTimerService::windowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  switch (message) {
    case WM_TIMER: {
      auto& timers = instance().timers_;
      // wParam is the id that was given to SetTimer; an id no longer in the map is ignored.
      auto found = timers.find(static_cast<int>(wParam));
      if (found != timers.end()) found->second->emitTimeout();
      return 0;
    }
    case WM_DESTROY:
    case WM_NCDESTROY:
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool KxTimerService::ensureWindow() {
  if (window_) return true;
  HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &KxTimerService::windowProc;
  wc.hInstance = module;
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);  // already registered by an earlier window: fine
  window_ = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, module,
                            nullptr);
  return window_ != nullptr;
}

// Skips ids still in the map: with ids 1 and 2 taken and counter_ at 1, it returns 3 and leaves
// counter_ at 4.
int KxTimerService::nextId() {
  while (timers_.count(counter_)) ++counter_;
  return counter_++;
}

int KxTimerService::add(KxTimer* timer, int intervalMs) {
  if (!ensureWindow()) return -1;
  const int id = nextId();
  if (!SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(intervalMs), nullptr)) {
    if (timers_.empty()) {  // the window lives only while a timer runs
      DestroyWindow(window_);
      window_ = nullptr;
    }
    return -1;
  }
  timers_[id] = timer;
  return id;
}

void KxTimerService::remove(int id) {
  // An unknown or already removed id returns here, so KillTimer and the window teardown run only
  // for a registered timer.
  if (timers_.erase(id) == 0) return;
  KillTimer(window_, static_cast<UINT_PTR>(id));
  if (timers_.empty() && window_) {
    DestroyWindow(window_);
    window_ = nullptr;
  }
}
