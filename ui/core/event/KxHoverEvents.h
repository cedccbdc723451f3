#pragma once

#include "ui/core/event/KxSceneEvent.h"

// Hover changes, aimed at the item they concern; only items that accept hover handle them.
class KxHoverEvent : public KxSceneEvent {
  KX_CLASS(KxHoverEvent)

 public:
  bool acceptsItem(KxGraphicsItem* item) override;
};

class KxHoverEnterEvent : public KxHoverEvent {
  KX_CLASS(KxHoverEnterEvent)
};

class KxHoverLeaveEvent : public KxHoverEvent {
  KX_CLASS(KxHoverLeaveEvent)
};

class KxHoverGainEvent : public KxHoverEvent {
  KX_CLASS(KxHoverGainEvent)

 public:
  explicit KxHoverGainEvent(KxGraphicsItem* target = nullptr) { setTarget(target); }
};
