/*
 * Delivers events to a scene's handler: the callback registered for the event's type, then the
 * catch-all unless it accepted or destroyed the handler. It also sends focus in and out events to
 * an item through the scene.
 */
#include "ui/core/event/KxSceneEventHandler.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/scene/KxGraphicsScene.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxSceneEventHandler, KxEventHandler)

KxSceneEventHandler::KxSceneEventHandler(KxGraphicsScene* owner) : owner_(owner) {}

void KxSceneEventHandler::listen(const KxClassInfo* type, Callback callback) {
  // replace keeps one callback per class, unlike the item handler's append.
  callbacks_.replace(type, std::move(callback));
}

bool KxSceneEventHandler::take(KxEvent* event) {
  KxWeakRef self(this);
  for (const Callback& callback : callbacks_.callbacksFor(event->type())) callback(owner_, event);
  if (!event->isAccepted() && !self.isNull()) this->event(event);
  return event->isAccepted();
}

void KxSceneEventHandler::sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason) {
  if (focusIn) {
    KxFocusInEvent event(reason);
    KxEventDispatch::sendToItemVia(owner_, item, &event);
  } else {
    KxFocusOutEvent event(reason);
    KxEventDispatch::sendToItemVia(owner_, item, &event);
  }
}
