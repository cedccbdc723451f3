#pragma once

#include "ui/core/event/KxCallbackTable.h"
#include "ui/core/event/KxEventHandler.h"

class KxClassInfo;
class KxGraphicsItem;
class KxGraphicsScene;

// The handler of a scene: one callback per event class, then the catch-all. It also carries
// the events the scene causes itself (focus in and out) to the items.
class KxSceneEventHandler : public KxEventHandler {
  KX_CLASS(KxSceneEventHandler)

 public:
  using Callback = KxCallbackTable<KxGraphicsScene>::Callback;

  explicit KxSceneEventHandler(KxGraphicsScene* owner);

  KxGraphicsScene* owner() const { return owner_; }
  // Replaces the callback for that class.
  void listen(const KxClassInfo* type, Callback callback);
  // The callback for the event's type, then, unless it accepted, the catch-all. Returns the
  // accepted flag.
  bool take(KxEvent* event);

  void sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason);

 private:
  KxGraphicsScene* owner_;
  KxCallbackTable<KxGraphicsScene> callbacks_;
};
