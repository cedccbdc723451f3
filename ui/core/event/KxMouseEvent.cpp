/*
 * Maps a mouse event's position from view to scene to item, and picks its target: the scene's
 * mouse grabber, else the topmost item under the point that accepts the event, found once and
 * cached. copy and assignFrom clone an event through its class record.
 */
#include "ui/core/event/KxMouseEvent.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <cmath>

KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseEvent, KxSceneEvent)

namespace {

// Rounds halves up: 2.5 gives 3 and -2.5 gives -2.
KxPoint rounded(const KxPointF& p) {
  return {int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5))};
}

}  // namespace

void KxMouseEvent::enterScene(KxGraphicsView* view) {
  if (view) scenePos = rounded(view->mapToScene(KxPointF{double(viewPos.x), double(viewPos.y)}));
}

void KxMouseEvent::mapToItem(KxGraphicsItem* item) {
  if (item) itemPos = rounded(item->mapFromScene(KxPointF{double(scenePos.x), double(scenePos.y)}));
}

KxGraphicsItem* KxMouseEvent::resolveTarget(KxGraphicsScene* scene) {
  if (!scene) return nullptr;
  if (KxGraphicsItem* grabber = scene->mouseGrabber()) return grabber;
  return walk(scene);
}

KxGraphicsItem* KxMouseEvent::walk(KxGraphicsScene* scene) {
  // Once resolved, even to null, the cached result is returned without a new walk.
  if (targetResolved) return target();
  KxGraphicsItem* found = nullptr;
  for (KxGraphicsItem* item :
       scene->itemsForInput(KxPointF{double(scenePos.x), double(scenePos.y)})) {
    if (!item->isBeingDestroyed() && acceptsItem(item)) {
      found = item;
      break;
    }
  }
  setTarget(found);
  targetResolved = 1;
  return found;
}

bool KxMouseEvent::acceptsItem(KxGraphicsItem* item) {
  // An event without a button matches any item; RightButton against an item accepting only
  // LeftButton gives 2 & 1 = 0, so it is rejected.
  return button == NoButton || (item->acceptedMouseButtons() & button) != 0;
}

KxGraphicsItem* KxMouseEvent::prepareFor(KxGraphicsItem* item) {
  KxGraphicsScene* scene = item ? item->scene() : nullptr;
  if (!scene) return nullptr;
  // The scene position comes from the first view only; a scene without views leaves it as it was.
  if (!scene->views().empty()) enterScene(scene->views().front());
  return resolveTarget(scene);
}

std::unique_ptr<KxMouseEvent> KxMouseEvent::copy() const {
  // When the class record creates nothing, copy returns null.
  std::unique_ptr<KxMouseEvent> event(static_cast<KxMouseEvent*>(classInfo()->create()));
  if (event) event->assignFrom(*this);
  return event;
}

void KxMouseEvent::assignFrom(const KxMouseEvent& other) {
  screenPos = other.screenPos;
  windowPos = other.windowPos;
  viewPos = other.viewPos;
  scenePos = other.scenePos;
  itemPos = other.itemPos;
  button = other.button;
  nonClient = other.nonClient;
  hitTest = other.hitTest;
  copyCarriedFlags(other);
}
