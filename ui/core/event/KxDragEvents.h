#pragma once

#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/geometry/KxGeometry.h"

#include <cstdint>

class KxMouseEvent;

// A drag of the item a press landed on; aimed at the dragged item, handled by draggable items.
class KxSceneDragEvent : public KxSceneEvent {
  KX_CLASS(KxSceneDragEvent)

 public:
  KxPoint screenPos;
  KxPoint windowPos;
  KxPoint viewPos;
  KxPoint scenePos;
  uint32_t button = 0;

  // Positions and button from the mouse event that caused the drag.
  void takeMouseData(const KxMouseEvent& mouse);
  bool acceptsItem(KxGraphicsItem* item) override;
};

class KxDragStartEvent : public KxSceneDragEvent {
  KX_CLASS(KxDragStartEvent)
};

class KxDragEndEvent : public KxSceneDragEvent {
  KX_CLASS(KxDragEndEvent)
};

class KxDragMoveEvent : public KxSceneDragEvent {
  KX_CLASS(KxDragMoveEvent)

 public:
  KxPoint movement;
  KxPoint currentScenePos;
};
