/*
 * Wraps a KxHostWindow that is created lazily on the first show and released through nativeFinal
 * when the native window is gone. The host calls back into nativeCreated, nativeDestroyed and
 * nativeFinal, which fire the matching signals. Geometry, centring, titles, icons, client size and
 * invalidation all go through the host's handle and its adapter's device scale. Each of them does
 * nothing while there is no native window.
 */
#include "ui/core/view/KxWindow.h"

#include "ui/core/object/KxClassCodes.h"
#include "ui/core/platform/KxDpi.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxHostWindow.h"

#include <algorithm>
#include <shellapi.h>

KX_IMPLEMENT_CLASS(KxWindow, KxRttiObject)

KxWindow::KxWindow(KxGraphicsView* view) : view_(view) {}

KxWindow::~KxWindow() {
  // Signals are dropped first, so callbacks do not fire for a dying object during the
  // DestroyWindow below. That call reaches nativeFinal, which clears host_.
  releaseSignals();
  if (host_) host_->adapter().detach();  // the view may be going too: no more events for it
  destroy();
}

KxGraphicsView* KxWindow::view() const { return view_.as<KxGraphicsView>(); }

HWND KxWindow::handle() const { return host_ ? host_->handle() : nullptr; }

KxWindowAdapter* KxWindow::adapter() const { return host_ ? &host_->adapter() : nullptr; }

void KxWindow::show(int command, const KxRect& rect, DWORD style, DWORD exStyle) {
  if (!host_) {
    host_ = new KxHostWindow(this);
    // The failed host never got a handle, so deleting it here destroys no window.
    if (!host_->create(style, exStyle)) {
      delete host_;
      host_ = nullptr;
      return;
    }
    HWND window = host_->handle();
    SetClassLongPtrW(window, GCLP_HCURSOR, 0);  // the framework sets the cursor itself
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    DragAcceptFiles(window, TRUE);
    KxGraphicsView* view = this->view();
    KxGraphicsScene* scene = view ? view->scene() : nullptr;
    host_->adapter().attach(window, view,
                            scene ? scene->role(KxGraphicsScene::FrameWindowRole) : nullptr);
    // The scale is set before setGeometry, which uses it to size the window.
    host_->adapter().setDpi(kxWindowDpi(window));
    setGeometry(rect);
  }
  if (!host_) return;
  // The show-event handlers may delete this window or its native one, so both are checked before
  // going on.
  KxWeakRef self(this);
  host_->adapter().sendShowEvent(this, command);
  if (self.isNull() || !host_ || !host_->handle()) return;
  // The layered style is read again after the show-event handlers run, just before the window
  // becomes visible.
  host_->adapter().readLayered();
  ShowWindow(host_->handle(), command);
}

void KxWindow::setGeometry(const KxRect& rect) {
  HWND window = handle();
  if (!window) return;
  RECT now = {};
  GetWindowRect(window, &now);
  const KxDeviceScale& scale = host_->adapter().scale();
  // The position stays in device pixels; the inclusive logical size is scaled. Example: at a scale
  // of 1.5, left 100 and right 899 give 800 logical units, so wanted.right is 100 + 1200.
  const RECT wanted = {rect.left, rect.top, rect.left + scale.toDevice(rect.right - rect.left + 1),
                       rect.top + scale.toDevice(rect.bottom - rect.top + 1)};
  if (EqualRect(&now, &wanted)) return;
  SetWindowPos(window, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
               wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void KxWindow::center(HWND owner) {
  HWND window = handle();
  if (!window) return;
  // A child window is always centred over its parent, whatever owner was passed.
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)
    owner = GetParent(window);
  else if (!owner)
    owner = GetWindow(window, GW_OWNER);
  // An owner that is hidden or minimised is dropped, and the monitor's work area is used instead.
  if (owner && (!IsWindowVisible(owner) || IsIconic(owner))) owner = nullptr;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  HMONITOR nearest = MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST);
  if (!nearest || !GetMonitorInfoW(nearest, &monitor)) return;
  const RECT work = monitor.rcWork;
  RECT area = work;
  if (owner) GetWindowRect(owner, &area);
  RECT r = {};
  GetWindowRect(window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  int x = area.left + (area.right - area.left - width) / 2;
  int y = area.top + (area.bottom - area.top - height) / 2;
  x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
  // The clamp keeps the window in the work area, and the left or top edge wins when it does not
  // fit. Example: work area 0..1920 and width 2000. The centred x is -40, min(-40, -80) gives -80,
  // and max(0, -80) gives 0.
  y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KxWindow::setTitle(const KxString& title) {
  if (host_) host_->setTitle(title);
}

void KxWindow::setIcon(int resourceId) {
  HWND window = handle();
  if (!window) return;
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
  SendMessageW(window, WM_SETICON, kBigIcon, reinterpret_cast<LPARAM>(icon));
}

KxSize KxWindow::clientSize() const {
  RECT r = {};
  HWND window = handle();
  if (!window) return {0, 0};
  GetClientRect(window, &r);
  const KxDeviceScale& scale = host_->adapter().scale();
  return {scale.toLogical(int(r.right - r.left)), scale.toLogical(int(r.bottom - r.top))};
}

KxDeviceScale KxWindow::scale() const {
  return host_ ? host_->adapter().scale() : KxDeviceScale();
}

void KxWindow::destroy() {
  if (HWND window = handle()) DestroyWindow(window);
}

void KxWindow::invalidate(const KxRect& rect) {
  HWND window = handle();
  if (!window) return;
  // The whole-window sentinel is passed on unscaled, and InvalidateRect gets null for it.
  const bool whole = rect.left == 0 && rect.top == 0 && rect.right == -1 && rect.bottom == -1;
  const KxRect device = whole ? rect : host_->adapter().scale().rectToDevice(rect);
  host_->adapter().canvas().clearArea(device);
  // The inclusive device rectangle becomes Win32's exclusive form by adding 1 to the right and
  // bottom edges.
  const RECT r = {device.left, device.top, device.right + 1, device.bottom + 1};
  InvalidateRect(window, whole ? nullptr : &r, TRUE);
}

void KxWindow::releaseSignals() {
  created_.clear();
  destroyed_.clear();
  final_.clear();
}

void KxWindow::emit(const std::vector<Callback>& signal) {
  KxWeakRef self(this);
  // Callbacks run from a copy, so a callback may add callbacks or call releaseSignals without
  // breaking the loop. The weak reference stops the loop once a callback has deleted this window.
  for (const Callback& callback : std::vector<Callback>(signal)) {
    if (self.isNull()) return;
    callback(this);
  }
}

void KxWindow::nativeCreated() { emit(created_); }

void KxWindow::nativeDestroyed() { emit(destroyed_); }

void KxWindow::nativeFinal(KxHostWindow* host) {
  // Only the host this window still holds is forgotten. The host itself is freed by its own
  // deferred deletion.
  if (host_ == host) host_ = nullptr;  // the host deletes itself later
  emit(final_);
}
