#pragma once

#include "ui/core/event/KxHoverStack.h"
#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/scene/KxSceneListener.h"

#include <cstdint>
#include <vector>

class KxCharEvent;
class KxHoverEnterEvent;
class KxHoverGainEvent;
class KxHoverLeaveEvent;
class KxKeyDownEvent;
class KxKeyUpEvent;
class KxMouseDownEvent;
class KxMouseEvent;
class KxMouseMoveEvent;
class KxMouseUpEvent;
class KxMouseWheelEvent;
class KxPaintEvent;
class KxResizeEvent;
class KxUpdateHoverEvent;

// A view's rules: hover enter and leave, focus by click, Tab between controls, painting and
// resizing. It listens to the scene so that items leaving it drop out of its hit list and
// hover stack.
class KxDefaultViewEventHandler : public KxViewEventHandler, public KxSceneListener {
  KX_CLASS(KxDefaultViewEventHandler)

 public:
  static constexpr uint32_t kTabKey = 9;
  // The colour of the debug frame.
  static constexpr uint8_t kFrameRed = 254, kFrameGreen = 1, kFrameBlue = 1, kFrameAlpha = 128;

  explicit KxDefaultViewEventHandler(KxGraphicsView* owner);
  ~KxDefaultViewEventHandler() override;

  // Mouse events first empty the hit list (and the scene's hit cache); only move, down and up
  // reach a virtual. Then keys, characters, hover, and the exact resize, paint and update-hover
  // classes.
  void event(KxEvent* event) override;

  virtual void mouseDown(KxMouseDownEvent* event);
  virtual void mouseUp(KxMouseUpEvent* event) {}
  virtual void mouseWheel(KxMouseWheelEvent* event) {}
  virtual void mouseMove(KxMouseMoveEvent* event);
  // Tab and Shift+Tab move the focus (not with Control or Alt, nor while a keyboard grabber
  // holds the keys); accepted when focus moved.
  virtual void keyDown(KxKeyDownEvent* event);
  virtual void keyUp(KxKeyUpEvent* event) {}
  virtual void character(KxCharEvent* event) {}
  virtual void hoverEnter(KxHoverEnterEvent* event) {}
  virtual void hoverGain(KxHoverGainEvent* event) {}
  virtual void hoverLeave(KxHoverLeaveEvent* event) {}
  // New view geometry; every hovered item is left.
  virtual void resize(KxResizeEvent* event);
  // Draws the viewport (and the debug frame when it is on); accepted.
  virtual void paint(KxPaintEvent* event);
  virtual void reserved(KxEvent* event) {}
  // Recomputes hover for the mouse event it carries; accepted.
  virtual void updateHover(KxUpdateHoverEvent* event);

  void sceneNotify(int notification, KxGraphicsItem* item) override;

  bool debugFrame() const { return debugFrame_; }
  void setDebugFrame(bool on) { debugFrame_ = on; }
  KxHoverStack& hoverStack() { return hover_; }
  // When hover was last recomputed (the monotonic clock's milliseconds), 0 after a resize.
  uint64_t hoverTick() const { return hoverTick_; }

 private:
  void attachToScene();
  // The items under the event's scene position, once per event.
  void fillHitList(const KxMouseEvent* event);
  void runHoverUpdate(const KxMouseEvent* event);
  void clickFocus();

  KxWeakRef scene_;
  std::vector<KxWeakRef> hits_;
  bool hitsFilled_ = false;
  KxHoverStack hover_;
  bool hoverStarted_ = false;
  uint64_t hoverTick_ = 0;
  bool debugFrame_ = false;
};
