/*
 * Moves an event through the view's handler, the scene's handler and then item propagation,
 * stopping at the first stage that takes or accepts it. Each stage holds a weak ref to what it
 * dispatched to and returns the accepted flag as soon as that dies inside a handler. click skips
 * both handlers and propagates a fresh clicked event straight from the item.
 */
#include "ui/core/event/KxEventDispatch.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/event/KxEventPropagation.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/event/KxSceneEventHandler.h"
#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/scene/KxGraphicsScene.h"

bool KxEventDispatch::sendEvent(KxGraphicsView* receiver, KxEvent* event) {
  if (!receiver || !event) return false;
  // Only scene events record the view they came through.
  if (auto* sceneEvent = kxCast<KxSceneEvent>(event)) sceneEvent->setReceiver(receiver);
  KxWeakRef view(receiver);
  if (KxViewEventHandler* handler = receiver->handler())
    if (handler->take(event)) return true;
  // The view died in its handler, so its scene can no longer be reached through it.
  if (view.isNull()) return event->isAccepted();
  event->enterScene(receiver);
  return postToScene(receiver->scene(), event);
}

bool KxEventDispatch::sendEventToItem(KxGraphicsView* view, KxGraphicsItem* item,
                                      KxSceneEvent* event) {
  event->setTarget(item);
  return sendEvent(view, event);
}

bool KxEventDispatch::postToScene(KxGraphicsScene* scene, KxEvent* event) {
  if (!scene || !event) return false;
  KxWeakRef sceneRef(scene);
  if (auto* handler = scene->handler())
    if (handler->take(event)) return true;
  if (sceneRef.isNull()) return event->isAccepted();
  auto* sceneEvent = kxCast<KxSceneEvent>(event);
  if (!sceneEvent) return event->isAccepted();
  // With no resolved target, only the handlers have seen the event.
  if (KxGraphicsItem* target = event->resolveTarget(scene)) {
    event->mapToItem(target);
    KxEventPropagation::propagate(target, sceneEvent);
  }
  return event->isAccepted();
}

bool KxEventDispatch::sendToItemVia(KxGraphicsScene* scene, KxGraphicsItem* item,
                                    KxSceneEvent* event) {
  event->setTarget(item);
  return postToScene(scene, event);
}

bool KxEventDispatch::click(KxGraphicsItem* item, const KxMouseEvent* cause) {
  if (!item || item->isBeingDestroyed() || !item->isEnabled()) return false;
  KxMouseClickedEvent clicked(item);
  // Without a cause, the clicked event keeps the data its constructor gave it.
  if (cause) clicked.assignFrom(*cause);
  clicked.mapToItem(item);
  KxEventPropagation::propagate(item, &clicked);
  return clicked.isAccepted();
}
