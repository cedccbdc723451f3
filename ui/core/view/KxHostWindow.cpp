/*
 * Owns one native Win32 window of a registered class and binds it to this object through
 * GWLP_USERDATA, so the static window procedure can find the object. The binding is set at
 * WM_NCCREATE; each message then goes to handleMessage and on to the adapter. At WM_NCDESTROY,
 * finish drops the binding and the handle, tells the owning KxWindow, and queues this object for
 * deferred deletion.
 */
#include "ui/core/view/KxHostWindow.h"

#include "ui/core/runtime/KxApplication.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/runtime/KxPostedData.h"
#include "ui/core/view/KxWindow.h"

// A platform part, not one of the framework classes of the code table.
KX_IMPLEMENT_AUTO_CODE_CLASS(KxHostWindow, KxRttiObject)

KxHostWindow::KxHostWindow(KxWindow* owner) : owner_(owner) {}

KxHostWindow::~KxHostWindow() {
  // Nothing to do when the window was never created or finish already ran.
  if (!handle_) return;
  // The window's last messages must not reach an object being destroyed.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

bool KxHostWindow::registerClass() {
  // The function-local static runs the registration once per process. A class already registered
  // counts as success.
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

bool KxHostWindow::create(DWORD style, DWORD exStyle) {
  // An existing window counts as success. A failed registration returns false without creating
  // anything.
  if (handle_ || !registerClass()) return handle_ != nullptr;
  // The return value is not needed: windowProc stores the handle during WM_NCCREATE, before this
  // call returns, so handle_ tells whether creation succeeded.
  CreateWindowExW(exStyle, kClassName, title_.constData(), style, 0, 0, 0, 0, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
  return handle_ != nullptr;
}

void KxHostWindow::setTitle(const KxString& title) {
  title_ = title;
  if (handle_) SetWindowTextW(handle_, title_.constData());
}

KxHostWindow* KxHostWindow::fromHandle(HWND window) {
  return reinterpret_cast<KxHostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK KxHostWindow::windowProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no bound object and go to
  // DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* host = static_cast<KxHostWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    host->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  KxHostWindow* host = fromHandle(window);
  if (!host) return DefWindowProcW(window, message, wParam, lParam);
  return host->handleMessage(message, wParam, lParam);
}

LRESULT KxHostWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = handle_;
  switch (message) {
    case WM_CREATE:
      if (KxApplication* app = KxApplication::instance()) app->registerWindow(window);
      if (auto* owner = owner_.as<KxWindow>()) owner->nativeCreated();
      return 0;
    case WM_DESTROY:
      // Posted data for this window is drained while the handle is still valid. Only then is the
      // window unregistered and the owner told.
      kxDrainPostedData(window);
      if (KxApplication* app = KxApplication::instance()) app->unregisterWindow(window);
      if (auto* owner = owner_.as<KxWindow>()) owner->nativeDestroyed();
      return 0;
    case WM_NCDESTROY:
      finish();
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      break;
  }
  LRESULT result = 0;
  if (adapter_.handle(message, wParam, lParam, &result)) return result;
  // A handler may have destroyed the window; the default procedure still gets the message.
  return DefWindowProcW(window, message, wParam, lParam);
}

// The user data is cleared first, so any later message for this handle goes straight to
// DefWindowProcW. The handle is nulled before the owner is told, so the owner can no longer reach
// it.
void KxHostWindow::finish() {
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  adapter_.detach();
  handle_ = nullptr;
  if (auto* owner = owner_.as<KxWindow>()) owner->nativeFinal(this);
  deleteLater(this);
}
