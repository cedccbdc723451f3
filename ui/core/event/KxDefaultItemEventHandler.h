#pragma once

#include "ui/core/event/KxItemEventHandler.h"

class KxCharEvent;
class KxDragEndEvent;
class KxDragMoveEvent;
class KxDragStartEvent;
class KxFocusInEvent;
class KxFocusOutEvent;
class KxHoverEnterEvent;
class KxHoverLeaveEvent;
class KxKeyDownEvent;
class KxKeyUpEvent;
class KxMouseClickedEvent;
class KxMouseDbClickEvent;
class KxMouseDownEvent;
class KxMouseMoveEvent;
class KxMouseUpEvent;
class KxMouseWheelEvent;

// An item handler that splits its catch-all into one virtual per event class; each does
// nothing here. Mouse hover and leave, scene mouse, hover gain and focus gain events reach
// none of them.
class KxDefaultItemEventHandler : public KxItemEventHandler {
  KX_CLASS(KxDefaultItemEventHandler)

 public:
  using KxItemEventHandler::KxItemEventHandler;

  // Nothing for an accepted event; else the virtual of the event's exact class.
  void event(KxEvent* event) override;

  virtual void mouseDown(KxMouseDownEvent* event) {}
  virtual void mouseUp(KxMouseUpEvent* event) {}
  virtual void mouseWheel(KxMouseWheelEvent* event) {}
  virtual void mouseMove(KxMouseMoveEvent* event) {}
  virtual void mouseDbClick(KxMouseDbClickEvent* event) {}
  virtual void mouseClicked(KxMouseClickedEvent* event) {}
  virtual void keyDown(KxKeyDownEvent* event) {}
  virtual void keyUp(KxKeyUpEvent* event) {}
  // The character slot.
  virtual void character(KxCharEvent* event) {}
  virtual void hoverEnter(KxHoverEnterEvent* event) {}
  virtual void hoverLeave(KxHoverLeaveEvent* event) {}
  virtual void focusIn(KxFocusInEvent* event) {}
  virtual void focusOut(KxFocusOutEvent* event) {}
  virtual void dragStart(KxDragStartEvent* event) {}
  virtual void dragMove(KxDragMoveEvent* event) {}
  virtual void dragEnd(KxDragEndEvent* event) {}
};
