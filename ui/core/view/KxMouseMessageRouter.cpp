/*
 * Converts Win32 mouse messages into KxMouseEvent subclasses and sends them to a view held by weak
 * reference. route stores the window and screen positions, tries the client messages, then the
 * non-client ones. Both paths build events through send. send fills in positions, maps them to
 * view coordinates, and computes movement for moves from the last event sent. The router tracks
 * pending non-client presses and whether the pointer was last in the non-client area. A handler
 * may delete the view during any send, so multi-event cases recheck the weak reference between
 * sends.
 */
#include "ui/core/view/KxMouseMessageRouter.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/view/KxGraphicsView.h"

KxMouseMessageRouter::KxMouseMessageRouter(KxGraphicsView* view) : view_(view) {}

KxMouseMessageRouter::~KxMouseMessageRouter() = default;

bool KxMouseMessageRouter::route(UINT message, WPARAM wParam, const KxPoint& windowPos,
                                 const KxPoint& screenPos) {
  windowPos_ = windowPos;
  screenPos_ = screenPos;
  // A message is at most one kind, so the client switch returning false just means the non-client
  // switch gets a try.
  if (routeClient(message, wParam)) return true;
  return routeNonClient(message, wParam);
}

bool KxMouseMessageRouter::routeClient(UINT message, WPARAM wParam) {
  switch (message) {
    // A right double click is sent as a plain right press, with no double-click event.
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_RBUTTONDBLCLK: {
      KxMouseDownEvent down;
      const uint32_t button = message == WM_LBUTTONDOWN ? KxMouseEvent::LeftButton
                              : message == WM_MBUTTONDOWN ? KxMouseEvent::MiddleButton
                                                          : KxMouseEvent::RightButton;
      send(down, button, false, 0);
      break;
    }
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: {
      KxMouseUpEvent up;
      const uint32_t button = message == WM_LBUTTONUP ? KxMouseEvent::LeftButton
                              : message == WM_MBUTTONUP ? KxMouseEvent::MiddleButton
                                                        : KxMouseEvent::RightButton;
      send(up, button, false, 0);
      break;
    }
    case WM_LBUTTONDBLCLK: {
      KxMouseDbClickEvent dbClick;
      send(dbClick, KxMouseEvent::LeftButton, false, 0);
      // The double-click handler may have deleted the view. The follow-up press is only sent while
      // it still exists.
      if (view_.isNull()) break;
      KxMouseDownEvent down;
      send(down, KxMouseEvent::LeftButton, false, 0);
      break;
    }
    case WM_MBUTTONDBLCLK: {
      KxMouseDbClickEvent dbClick;
      send(dbClick, KxMouseEvent::MiddleButton, false, 0);
      break;
    }
    case WM_MOUSEMOVE: {
      // inNonClient_ is still true from the last handled non-client message, so this is the first
      // client move after leaving the frame.
      if (inNonClient_) {
        KxMouseNcToClientEvent back;
        KxEventDispatch::sendEvent(view_.as<KxGraphicsView>(), &back);
        if (view_.isNull()) break;
      }
      KxMouseMoveEvent move;
      send(move, KxMouseEvent::NoButton, false, 0);
      break;
    }
    case WM_MOUSEWHEEL: {
      KxMouseWheelEvent wheel;
      wheel.keyState = LOWORD(wParam);
      // The high word is a signed count. Example: a high word of 0xFF88 becomes short -120, so
      // delta is -120.0.
      wheel.delta = double(short(HIWORD(wParam)));
      send(wheel, KxMouseEvent::NoButton, false, 0);
      break;
    }
    default:
      return false;
  }
  // Every handled client message, including a press or the wheel, marks the pointer as back in the
  // client area.
  inNonClient_ = false;
  return true;
}

bool KxMouseMessageRouter::routeNonClient(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: {
      const bool left = message == WM_NCLBUTTONDOWN;
      (left ? ncLeftPending_ : ncRightPending_) = true;
      KxMouseDownEvent down;
      send(down, left ? KxMouseEvent::LeftButton : KxMouseEvent::RightButton, true, wParam);
      break;
    }
    case WM_NCLBUTTONUP: case WM_NCRBUTTONUP: {
      const bool left = message == WM_NCLBUTTONUP;
      (left ? ncLeftPending_ : ncRightPending_) = false;
      KxMouseUpEvent up;
      send(up, left ? KxMouseEvent::LeftButton : KxMouseEvent::RightButton, true, wParam);
      break;
    }
    case WM_NCLBUTTONDBLCLK: {
      KxMouseDbClickEvent dbClick;
      send(dbClick, KxMouseEvent::LeftButton, true, wParam);
      if (view_.isNull()) break;
      ncLeftPending_ = true;
      KxMouseDownEvent down;
      send(down, KxMouseEvent::LeftButton, true, wParam);
      break;
    }
    case WM_NCRBUTTONDBLCLK: {
      KxMouseDbClickEvent dbClick;
      send(dbClick, KxMouseEvent::RightButton, true, wParam);
      break;
    }
    case WM_NCMOUSEMOVE: {
      // When both presses are pending, the left one is released first. Each move releases just one
      // button, so the right one waits for the next move.
      if (ncLeftPending_ || ncRightPending_) {
        const bool left = ncLeftPending_;
        (left ? ncLeftPending_ : ncRightPending_) = false;
        KxMouseUpEvent up;
        send(up, left ? KxMouseEvent::LeftButton : KxMouseEvent::RightButton, true, wParam);
      } else {
        KxMouseMoveEvent move;
        send(move, KxMouseEvent::NoButton, true, wParam);
      }
      break;
    }
    default:
      return false;
  }
  inNonClient_ = true;
  return true;
}

void KxMouseMessageRouter::send(KxMouseEvent& event, uint32_t button, bool nonClient,
                                WPARAM hitTest) {
  // Without a view, nothing is filled in or remembered, and lastMouseEvent keeps the previous
  // event.
  auto* view = view_.as<KxGraphicsView>();
  if (!view) return;
  event.button = button;
  event.nonClient = nonClient ? 1 : 0;
  // For non-client messages, wParam carries the hit-test code; client messages pass 0.
  event.hitTest = int32_t(hitTest);
  event.windowPos = windowPos_;
  event.screenPos = screenPos_;
  event.viewPos = view->mapWindowToView(windowPos_);
  if (auto* move = kxCast<KxMouseMoveEvent>(&event))
    if (last_) move->movement = {event.viewPos.x - last_->viewPos.x, event.viewPos.y - last_->viewPos.y};
  // The copy is taken before dispatch, so handlers that read lastMouseEvent see the event being
  // sent.
  remember(event);
  KxEventDispatch::sendEvent(view, &event);
}

// One object, reused while the class stays the same.
void KxMouseMessageRouter::remember(const KxMouseEvent& event) {
  // A different class replaces the copy, so last_ always has the dynamic type of the latest event.
  if (last_ && last_->classInfo() == event.classInfo()) {
    last_->assignFrom(event);
    return;
  }
  last_ = event.copy();
}
