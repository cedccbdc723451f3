#pragma once

#include "ui/core/event/KxCallbackTable.h"
#include "ui/core/event/KxEventHandler.h"
#include "ui/core/scene/KxSceneEventRouter.h"

class KxClassInfo;
class KxGraphicsScene;

// The handler of a scene: one callback per event class, then the catch-all. It also carries
// the events the scene causes itself (focus in and out) to the items, as the scene's router.
class KxSceneEventHandler : public KxEventHandler, public KxSceneEventRouter {
  KX_CLASS(KxSceneEventHandler)

 public:
  using Callback = KxCallbackTable<KxGraphicsScene>::Callback;

  explicit KxSceneEventHandler(KxGraphicsScene* owner);
  ~KxSceneEventHandler() override;

  KxGraphicsScene* owner() const { return owner_; }
  // Replaces the callback for that class.
  void listen(const KxClassInfo* type, Callback callback);
  // The callback for the event's type, then, unless it accepted, the catch-all. Returns the
  // accepted flag.
  bool take(KxEvent* event);

  void sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason) override;
  // Nothing: no event tells an item it lost an implicit grab.
  void sendUngrabEvent(KxGraphicsItem* item) override {}

 private:
  KxGraphicsScene* owner_;
  KxCallbackTable<KxGraphicsScene> callbacks_;
};
