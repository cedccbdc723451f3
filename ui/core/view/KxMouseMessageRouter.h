#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxWeakRef.h"

#include <windows.h>

#include <memory>

class KxGraphicsView;
class KxMouseEvent;

// Turns the mouse messages of one window into framework events for its view: presses,
// releases, double clicks, moves and the wheel, in the client and the non-client area. The
// window adapter hands it each message with the window and screen positions it worked out.
class KxMouseMessageRouter {
 public:
  explicit KxMouseMessageRouter(KxGraphicsView* view);
  ~KxMouseMessageRouter();
  KxMouseMessageRouter(const KxMouseMessageRouter&) = delete;
  KxMouseMessageRouter& operator=(const KxMouseMessageRouter&) = delete;

  // Sends the events of message (a client or non-client mouse message) to the view:
  //   left double click: double click, then a left press; right double click: a right press
  //   only; middle double click: a double click only; a non-client move while a non-client
  //   press is pending: that button's non-client release instead (the system keeps the
  //   release of a caption drag to itself). A move back from the non-client area is preceded
  //   by a KxMouseNcToClientEvent. False for any other message.
  bool route(UINT message, WPARAM wParam, const KxPoint& windowPos, const KxPoint& screenPos);

  // A copy of the last mouse event sent (owned), null before the first.
  const KxMouseEvent* lastMouseEvent() const { return last_.get(); }

 private:
  bool routeClient(UINT message, WPARAM wParam);
  bool routeNonClient(UINT message, WPARAM wParam);
  // Fills in positions and movement, keeps the copy, and sends.
  void send(KxMouseEvent& event, uint32_t button, bool nonClient, WPARAM hitTest);
  void remember(const KxMouseEvent& event);

  KxWeakRef view_;
  std::unique_ptr<KxMouseEvent> last_;
  KxPoint windowPos_;
  KxPoint screenPos_;
  bool ncLeftPending_ = false;
  bool ncRightPending_ = false;
  bool inNonClient_ = false;
};
