/*
 * Registers the concrete mouse event classes and gives some their own routing: moves prefer the
 * hovered item after the grabber, wheels go to the grabber or focus item and need focusable items,
 * and drops walk the scene for an item that takes drops. Moves and wheels also copy their extra
 * fields in assignFrom.
 */
#include "ui/core/event/KxMouseEvents.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxSceneMouseEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseDownEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseUpEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseDbClickEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseHoverEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseLeaveEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseMoveEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseWheelEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMouseClickedEvent, KxMouseEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxDragDropEvent, KxMouseEvent)

KxGraphicsItem* KxMouseMoveEvent::resolveTarget(KxGraphicsScene* scene) {
  if (!scene) return nullptr;
  if (KxGraphicsItem* grabber = scene->mouseGrabber()) return grabber;
  // The hover role comes before the point walk, so a move keeps reaching the hovered item while
  // the scene holds that role.
  if (KxGraphicsItem* hover = scene->role(KxGraphicsScene::HoverRole)) return hover;
  return walk(scene);
}

void KxMouseMoveEvent::assignFrom(const KxMouseEvent& other) {
  KxMouseEvent::assignFrom(other);
  // kxCast gives null when other is not a move, and movement then keeps its value.
  if (const auto* move = kxCast<KxMouseMoveEvent>(&other)) movement = move->movement;
}

KxGraphicsItem* KxMouseWheelEvent::resolveTarget(KxGraphicsScene* scene) {
  if (!scene) return nullptr;
  if (KxGraphicsItem* grabber = scene->mouseGrabber()) return grabber;
  return scene->focusItem();
}

bool KxMouseWheelEvent::acceptsItem(KxGraphicsItem* item) {
  return item->hasFlag(KxGraphicsItem::ItemIsFocusable);
}

void KxMouseWheelEvent::assignFrom(const KxMouseEvent& other) {
  KxMouseEvent::assignFrom(other);
  if (const auto* wheel = kxCast<KxMouseWheelEvent>(&other)) {
    keyState = wheel->keyState;
    delta = wheel->delta;
  }
}

KxGraphicsItem* KxDragDropEvent::dragSource() const { return source_.as<KxGraphicsItem>(); }

void KxDragDropEvent::setDragSource(KxGraphicsItem* item) { source_ = KxWeakRef(item); }

bool KxDragDropEvent::acceptsItem(KxGraphicsItem* item) {
  // The drag source never receives its own drop; rejected items make walk go on to the next item
  // under the point.
  return item != dragSource() && item->acceptDrops() &&
         item->isVisible() && item->isEnabled();
}
