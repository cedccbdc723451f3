#include "ui/core/view/KxWindowAdapter.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxClassCodes.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/platform/KxDpi.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxMouseMessageRouter.h"

#include <windowsx.h>

KX_IMPLEMENT_CLASS(KxWindowAdapter, KxRttiObject)

namespace {

KxWindowAdapter::ObjectHook& objectHook() {
  static KxWindowAdapter::ObjectHook hook;
  return hook;
}

// Inclusive edges from a Win32 rectangle.
KxRect inclusive(const RECT& r) { return {r.left, r.top, r.right - 1, r.bottom - 1}; }

}  // namespace

KxWindowAdapter::KxWindowAdapter() = default;

KxWindowAdapter::~KxWindowAdapter() = default;

void KxWindowAdapter::setObjectHook(ObjectHook hook) { objectHook() = std::move(hook); }

void KxWindowAdapter::attach(HWND window, KxGraphicsView* view, KxGraphicsItem* frameWindow) {
  window_ = window;
  view_ = KxWeakRef(view);
  frameWindow_ = KxWeakRef(frameWindow);
  router_ = std::make_unique<KxMouseMessageRouter>(view);
  attached_ = 1;
  readLayered();
}

// NOTE: a handler may end the window while the router or the canvas is on the stack (a press
// that closes it, a paint that deletes the view), so both stay until the adapter goes with
// its host window, by deferred deletion.
void KxWindowAdapter::detach() {
  captionDrag_.end();
  attached_ = 0;
  window_ = nullptr;
  view_.reset();
  frameWindow_.reset();
}

KxGraphicsView* KxWindowAdapter::view() const { return view_.as<KxGraphicsView>(); }

void KxWindowAdapter::setDpi(int dpi) {
  scale_ = KxDeviceScale::fromDpi(dpi);
  canvas_.setScale(scale_.factor());
  wholePushDue_ = true;
}

void KxWindowAdapter::readLayered() {
  layered_ = window_ && (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED) ? 1 : 0;
}

const KxMouseEvent* KxWindowAdapter::lastMouseEvent() const {
  return router_ ? router_->lastMouseEvent() : nullptr;
}

bool KxWindowAdapter::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  if (message == WM_GETOBJECT)
    return objectHook() && objectHook()(window_, wParam, lParam, result);
  if (message == WM_NCCALCSIZE) return true;  // the client area is the whole window
  if (message == WM_GETMINMAXINFO) {
    fillMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    return true;
  }
  if (message == kWmDpiChanged) {
    changeDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
    return true;
  }
  if (!view()) return handleWithoutView(message, result);
  if (message >= WM_USER) {
    KxWindowEvent event;
    event.window = window_;
    event.message = message;
    event.wParam = wParam;
    event.lParam = lParam;
    if (!KxEventDispatch::sendEvent(view(), &event)) return false;
    *result = event.result;
    return true;
  }
  if (handleWindow(message, wParam, lParam, result)) return true;
  return handleInput(message, wParam, lParam, result);
}

bool KxWindowAdapter::handleWithoutView(UINT message, LRESULT* result) {
  if (message == WM_NCHITTEST) {
    *result = HTCAPTION;
    return true;
  }
  if (message == WM_ERASEBKGND) {
    *result = 1;
    return true;
  }
  return false;
}

bool KxWindowAdapter::handleWindow(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_MOVE: {
      KxMoveEvent event;
      event.clientOrigin = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT r;
      if (GetWindowRect(window_, &r)) {
        event.windowWidth = scale_.toLogical(int(r.right - r.left));
        event.windowHeight = scale_.toLogical(int(r.bottom - r.top));
      }
      KxEventDispatch::sendEvent(view(), &event);
      wholePushDue_ = true;
      return true;
    }
    case WM_SIZE:
      // NOTE: a minimised window reports a 0 x 0 client area; taking it would throw the canvas
      // and the layout away, and restoring would show nothing until everything repainted.
      if (wParam != SIZE_MINIMIZED) resize(wParam, lParam);
      return true;
    case WM_PAINT: {
      RECT update;
      const bool partial = GetUpdateRect(window_, &update, FALSE) && !IsRectEmpty(&update);
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window_, &ps);
      paint(dc, partial ? &update : nullptr);
      EndPaint(window_, &ps);
      return true;
    }
    case WM_ERASEBKGND: {
      KxEraseBkgndEvent event;
      event.setWindow(frameWindow_.get());
      KxEventDispatch::sendEvent(view(), &event);
      *result = 1;
      return true;
    }
    case WM_NCHITTEST:
      *result = hitTest(lParam);
      return true;
    case WM_CLOSE: {
      KxCloseEvent event;
      return KxEventDispatch::sendEvent(view(), &event);
    }
    case WM_COMMAND: case WM_SYSCOMMAND: {
      KxWinCommandEvent command;
      KxWinSysCommandEvent sysCommand;
      KxWinCommandEventBase& event =
          message == WM_COMMAND ? static_cast<KxWinCommandEventBase&>(command) : sysCommand;
      event.wParam = wParam;
      event.lParam = lParam;
      if (!KxEventDispatch::sendEvent(view(), &event)) return false;
      *result = event.result;
      return true;
    }
    default:
      return false;
  }
}

bool KxWindowAdapter::handleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: {
      KxKeyDownEvent event;
      event.virtualKey = uint32_t(wParam);
      event.keyData = uint32_t(lParam);
      event.modifiers = kxCurrentModifiers();
      KxEventDispatch::sendEvent(view(), &event);
      // Alt+F4 goes on to the system, which turns it into the close command; every other key
      // stays ours, so the Alt menu never opens.
      return !(message == WM_SYSKEYDOWN && wParam == VK_F4);
    }
    case WM_KEYUP: case WM_SYSKEYUP: {
      KxKeyUpEvent event;
      event.virtualKey = uint32_t(wParam);
      event.keyData = uint32_t(lParam);
      event.modifiers = kxCurrentModifiers();
      KxEventDispatch::sendEvent(view(), &event);
      return true;
    }
    case WM_SYSCHAR:
      return true;  // Alt with a character would open the system menu
    case WM_CAPTURECHANGED:
      if (captionDrag_.isTracking()) {
        POINT cursor = {};
        GetCursorPos(&cursor);
        endCaptionPress(cursor);
      }
      return false;
    case WM_CHAR: {
      KxCharEvent event;
      event.charCode = uint32_t(wParam);
      event.keyData = uint32_t(lParam);
      event.modifiers = kxCurrentModifiers();
      KxEventDispatch::sendEvent(view(), &event);
      return true;
    }
    default:
      *result = 0;
      return handleMouse(message, wParam, lParam);
  }
}

bool KxWindowAdapter::handleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool client = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
  const bool nonClient = message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK;
  if (!client && !nonClient) return false;
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  POINT screen = point;
  // The wheel and every non-client message carry screen coordinates.
  const bool fromScreen = nonClient || message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL;
  if (fromScreen)
    ScreenToClient(window_, &point);
  else
    ClientToScreen(window_, &screen);
  if (captionDrag_.isTracking() && handleCaptionPress(message, screen)) return true;
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                     message == WM_MBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                     message == WM_RBUTTONDBLCLK;
  const bool release =
      message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
  if (press) SetCapture(window_);
  const KxPoint logical = scale_.pointToLogical({point.x, point.y});
  const bool routed =
      router_ && router_->route(message, wParam, logical, {screen.x, screen.y});
  if (release) ReleaseCapture();
  // NOTE: a caption press left to the system would start its move loop at once; the window
  // moves only once the pointer is dragged (KxCaptionDrag). Other non-client presses go on to
  // the system as well.
  if (routed && window_ && wParam == HTCAPTION &&
      (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK)) {
    captionDrag_.press(window_, screen);
    return true;
  }
  return routed && client;
}

// NOTE: input queued before the press took the capture arrives as non-client messages, and a
// release can be missed; the button's state at each message tells when the press is over.
bool KxWindowAdapter::handleCaptionPress(UINT message, POINT screen) {
  const bool move = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
  const bool release = message == WM_LBUTTONUP || message == WM_NCLBUTTONUP;
  if (!move && !release) return false;
  if (release || !(GetKeyState(VK_LBUTTON) & 0x8000))
    endCaptionPress(screen);
  else
    captionDrag_.follow(screen);
  return true;
}

void KxWindowAdapter::endCaptionPress(POINT screen) {
  captionDrag_.end();
  if (!router_ || !window_) return;
  POINT point = screen;
  ScreenToClient(window_, &point);
  router_->route(WM_NCLBUTTONUP, HTCAPTION, scale_.pointToLogical({point.x, point.y}),
                 {screen.x, screen.y});
}

// The window rectangle of the event keeps the window's place on the screen (device pixels) and
// gives its size in logical units, as the frame window sets it.
void KxWindowAdapter::resize(WPARAM kind, LPARAM clientSize) {
  const int width = LOWORD(clientSize), height = HIWORD(clientSize);
  canvas_.resize(width, height);
  wholePushDue_ = true;
  KxResizeEvent event;
  event.kind = int32_t(kind);
  RECT r = {};
  GetWindowRect(window_, &r);
  const int windowWidth = scale_.toLogical(int(r.right - r.left));
  const int windowHeight = scale_.toLogical(int(r.bottom - r.top));
  event.windowWidth = windowWidth;
  event.windowHeight = windowHeight;
  event.clientWidth = scale_.toLogical(width);
  event.clientHeight = scale_.toLogical(height);
  event.windowRect = {int(r.left), int(r.top), int(r.left) + windowWidth - 1,
                      int(r.top) + windowHeight - 1};
  KxEventDispatch::sendEvent(view(), &event);
  if (window_) paint(nullptr, nullptr);
}

LRESULT KxWindowAdapter::hitTest(LPARAM screenPoint) {
  KxNcHitTestEvent event;
  event.window = window_;
  RECT r = {};
  GetWindowRect(window_, &r);
  event.windowRect = {r.left, r.top, scale_.toLogical(int(r.right - r.left)),
                      scale_.toLogical(int(r.bottom - r.top))};
  POINT point = {GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  event.screenPoint = {point.x, point.y};
  if (!ScreenToClient(window_, &point)) return HTCAPTION;
  event.clientPoint = scale_.pointToLogical({point.x, point.y});
  event.viewPoint = view()->mapWindowToView(event.clientPoint);
  event.result = HTCAPTION;
  KxEventDispatch::sendEvent(view(), &event);
  return event.result;
}

void KxWindowAdapter::fillMinMaxInfo(MINMAXINFO* info) {
  RECT work;
  if (!info || !SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return;
  const LONG width = work.right - work.left + 2 * kWorkAreaOverhang;
  const LONG height = work.bottom - work.top + 2 * kWorkAreaOverhang;
  info->ptMaxSize = {width, height};
  info->ptMaxTrackSize = {width, height};
  info->ptMaxPosition = {work.left - kWorkAreaOverhang, work.top - kWorkAreaOverhang};
}

// NOTE: the logical size stays, so the view lays nothing out anew; the resize that follows the
// move makes the canvas at the new device size and repaints it whole at the new scale.
void KxWindowAdapter::changeDpi(int dpi, const RECT* suggested) {
  setDpi(dpi);
  if (!window_) return;
  if (suggested) {
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT client = {};
  GetClientRect(window_, &client);
  resize(SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
}

void KxWindowAdapter::sendShowEvent(KxRttiObject* window, int shown) {
  if (!view()) return;
  KxWinOnShowEvent event;
  event.setWindow(window);
  event.shown = shown;
  KxEventDispatch::sendEvent(view(), &event);
}

void KxWindowAdapter::paint(HDC dc, const RECT* update) {
  if (!window_) return;
  // A layered window is updated through the screen DC; only BitBlt needs the window's.
  HDC target = dc;
  const bool ownDc = !layered_ && !dc;
  if (ownDc) target = GetDC(window_);
  if (canvas_.begin()) {
    // NOTE: the canvas persists and items draw over it, so an area the system exposes (a
    // restore, an uncovered part) is cleared first; otherwise half-transparent pixels would
    // be drawn twice and grow opaque.
    canvas_.clearArea(update ? inclusive(*update) : KxRect());
    // What this pass may change: the exposed area, and the view's pending rectangle, which it
    // paints whole when the exposed area lies inside it.
    RECT dirty = update ? *update : RECT{0, 0, canvas_.width(), canvas_.height()};
    if (KxGraphicsView* view = this->view()) {
      const KxRect pending = scale_.rectToDevice(view->updateRect());
      if (update && pending.right >= pending.left && pending.bottom >= pending.top) {
        const RECT extra = {pending.left, pending.top, pending.right + 1, pending.bottom + 1};
        UnionRect(&dirty, &dirty, &extra);
      }
      KxPainter painter(&canvas_);
      KxPaintEvent event;
      event.setWindow(frameWindow_.get());
      if (update) {
        const KxRect exposed = scale_.rectToLogical(inclusive(*update));
        event.updateRect = {double(exposed.left), double(exposed.top),
                            double(exposed.right - exposed.left + 1),
                            double(exposed.bottom - exposed.top + 1)};
      }
      event.painter = &painter;
      KxEventDispatch::sendEvent(view, &event);
    }
    canvas_.flush();  // the pixels must be complete before they are pushed
    if (layered_) {
      POINT source = {0, 0};
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      UPDATELAYEREDWINDOWINFO info = {};
      info.cbSize = sizeof(info);
      info.hdcSrc = canvas_.dc();
      info.pptSrc = &source;
      info.pblend = &blend;
      info.dwFlags = ULW_ALPHA;
      if (wholePushDue_ || !update) {
        RECT r = {};
        GetWindowRect(window_, &r);
        POINT position = {r.left, r.top};
        SIZE size = {r.right - r.left, r.bottom - r.top};
        HDC screen = GetDC(nullptr);
        info.hdcDst = screen;
        info.pptDst = &position;
        info.psize = &size;
        if (!UpdateLayeredWindowIndirect(window_, &info))
          UpdateLayeredWindow(window_, screen, &position, &size, canvas_.dc(), &source, 0,
                              &blend, ULW_ALPHA);  // a failure is not reported
        ReleaseDC(nullptr, screen);
        wholePushDue_ = false;
      } else {
        // NOTE: without a position and a size the system keeps the window where and as it is,
        // and only the dirty part of the canvas travels: Windows composes just that part, and
        // Wine, which copies the window's whole surface around the blend either way, sends the
        // X server that part alone and skips the window-position pass that a position causes.
        info.prcDirty = &dirty;
        if (!UpdateLayeredWindowIndirect(window_, &info))
          UpdateLayeredWindow(window_, nullptr, nullptr, nullptr, canvas_.dc(), &source, 0,
                              &blend, ULW_ALPHA);  // the whole canvas, as before dirty parts
      }
    } else if (target) {
      BitBlt(target, 0, 0, canvas_.width(), canvas_.height(), canvas_.dc(), 0, 0, SRCCOPY);
    }
    canvas_.end();
  }
  if (ownDc && target) ReleaseDC(window_, target);
}
