#pragma once

#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/geometry/KxGeometry.h"

class KxMouseEvent;
class KxPainter;

// Events a view handles itself: painting, erasing, the mouse coming back from the non-client
// area and a hover recomputation.

class KxPaintEvent : public KxSceneEvent {
  KX_CLASS(KxPaintEvent)

 public:
  KxRttiObject* window() const { return window_.get(); }
  void setWindow(KxRttiObject* window) { window_ = KxWeakRef(window); }
  // All zero: the whole window.
  KxRectF updateRect;
  KxPainter* painter = nullptr;

 private:
  KxWeakRef window_;
};

class KxEraseBkgndEvent : public KxSceneEvent {
  KX_CLASS(KxEraseBkgndEvent)

 public:
  KxRttiObject* window() const { return window_.get(); }
  void setWindow(KxRttiObject* window) { window_ = KxWeakRef(window); }
  KxRectF rect;

 private:
  KxWeakRef window_;
};

class KxMouseNcToClientEvent : public KxSceneEvent {
  KX_CLASS(KxMouseNcToClientEvent)
};

class KxUpdateHoverEvent : public KxSceneEvent {
  KX_CLASS(KxUpdateHoverEvent)

 public:
  explicit KxUpdateHoverEvent(const KxMouseEvent* mouse = nullptr) : mouseEvent(mouse) {}
  // Not owned.
  const KxMouseEvent* mouseEvent;
};
