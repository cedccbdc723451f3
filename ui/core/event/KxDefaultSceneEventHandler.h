#pragma once

#include "ui/core/event/KxImplicitGrabs.h"
#include "ui/core/event/KxSceneEventHandler.h"

class KxCharEvent;
class KxHoverEnterEvent;
class KxHoverGainEvent;
class KxHoverLeaveEvent;
class KxKeyDownEvent;
class KxKeyUpEvent;
class KxMouseDownEvent;
class KxMouseMoveEvent;
class KxMouseUpEvent;
class KxMouseWheelEvent;
class KxResizeEvent;

// The scene's rules for presses: the pressed item, implicit grabs, clicks, and drags (a press
// on a draggable item starts one at once; moves move it; the release ends it and drops).
class KxDefaultSceneEventHandler : public KxSceneEventHandler {
  KX_CLASS(KxDefaultSceneEventHandler)

 public:
  using KxSceneEventHandler::KxSceneEventHandler;

  // The virtual of the event's exact class.
  void event(KxEvent* event) override;

  // Undoes the grabs of earlier presses, records the pressed item, then starts a drag on a
  // draggable item or grabs the mouse for an item that takes click focus.
  virtual void mouseDown(KxMouseDownEvent* event);
  // Delivers the release and a click on the pressed item, ends a drag with a drop, undoes the
  // press's grabs and has the views recompute hover.
  virtual void mouseUp(KxMouseUpEvent* event);
  virtual void mouseWheel(KxMouseWheelEvent* event) {}
  // Moves the drag item, if any.
  virtual void mouseMove(KxMouseMoveEvent* event);
  virtual void keyDown(KxKeyDownEvent* event) {}
  virtual void keyUp(KxKeyUpEvent* event) {}
  virtual void character(KxCharEvent* event) {}
  virtual void hoverEnter(KxHoverEnterEvent* event) {}
  virtual void hoverGain(KxHoverGainEvent* event) {}
  virtual void hoverLeave(KxHoverLeaveEvent* event) {}
  virtual void resize(KxResizeEvent* event) {}

  // How many grabs of the current press are still ours to undo.
  int pressCount() const { return grabs_.count(); }

 private:
  void deliverRelease(KxGraphicsItem* pressed, KxMouseUpEvent* event);
  void endDrag(KxMouseUpEvent* event);
  void updateHover(KxMouseUpEvent* event);

  KxImplicitGrabs grabs_;
};
