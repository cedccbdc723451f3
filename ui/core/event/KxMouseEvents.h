#pragma once

#include "ui/core/event/KxMouseEvent.h"

// The mouse events the window adapter and the default handlers send.

class KxSceneMouseEvent : public KxMouseEvent {
  KX_CLASS(KxSceneMouseEvent)
};

class KxMouseDownEvent : public KxMouseEvent {
  KX_CLASS(KxMouseDownEvent)
};

class KxMouseUpEvent : public KxMouseEvent {
  KX_CLASS(KxMouseUpEvent)
};

class KxMouseDbClickEvent : public KxMouseEvent {
  KX_CLASS(KxMouseDbClickEvent)
};

class KxMouseHoverEvent : public KxMouseEvent {
  KX_CLASS(KxMouseHoverEvent)
};

class KxMouseLeaveEvent : public KxMouseEvent {
  KX_CLASS(KxMouseLeaveEvent)
};

// Goes to the grabber, else the hovered item, else the item under the mouse.
class KxMouseMoveEvent : public KxMouseEvent {
  KX_CLASS(KxMouseMoveEvent)

 public:
  // Since the previous mouse event of the window, in view coordinates.
  KxPoint movement;

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  void assignFrom(const KxMouseEvent& other) override;
};

// Goes to the grabber, else the focus item; only focusable items handle it.
class KxMouseWheelEvent : public KxMouseEvent {
  KX_CLASS(KxMouseWheelEvent)

 public:
  uint32_t keyState = 0;
  // Signed, 120 per notch.
  double delta = 0;

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  bool acceptsItem(KxGraphicsItem* item) override;
  void assignFrom(const KxMouseEvent& other) override;
};

// A press and release on the same item; aimed at that item.
class KxMouseClickedEvent : public KxMouseEvent {
  KX_CLASS(KxMouseClickedEvent)

 public:
  explicit KxMouseClickedEvent(KxGraphicsItem* clicked = nullptr) { setTarget(clicked); }
  KxGraphicsItem* clickedItem() const { return target(); }

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override { return target(); }
};

// The release that ends a drag, aimed at the item under the mouse that takes drops.
class KxDragDropEvent : public KxMouseEvent {
  KX_CLASS(KxDragDropEvent)

 public:
  KxGraphicsItem* dragSource() const;
  void setDragSource(KxGraphicsItem* item);

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override { return walk(scene); }
  bool acceptsItem(KxGraphicsItem* item) override;

 private:
  KxWeakRef source_;
};
