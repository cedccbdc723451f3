/*
 * Turns a scene's mouse events into presses, releases, clicks and drags, keeping their state in
 * scene roles. A press records PressedRole and either sends a drag start, storing whoever accepted
 * it in DragRole, or grabs the mouse through grabs_. Moves while DragRole is set become drag moves
 * and set MovingDragRole. The release delivers the up event and maybe a click to the pressed item,
 * ends the drag with an end event and a posted drop, then releases grabs and refreshes hover on
 * every view.
 */
#include "ui/core/event/KxDefaultSceneEventHandler.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxEventPropagation.h"
#include "ui/core/event/KxEventSlots.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxDefaultSceneEventHandler, KxSceneEventHandler)

void KxDefaultSceneEventHandler::event(KxEvent* event) {
  using Self = KxDefaultSceneEventHandler;
  using Slots = KxEventSlots<Self>;
  static const Slots slots = {
      Slots::slot<&Self::mouseDown>(),  Slots::slot<&Self::mouseUp>(),
      Slots::slot<&Self::mouseWheel>(), Slots::slot<&Self::mouseMove>(),
      Slots::slot<&Self::keyDown>(),    Slots::slot<&Self::keyUp>(),
      Slots::slot<&Self::character>(),  Slots::slot<&Self::hoverEnter>(),
      Slots::slot<&Self::hoverGain>(),  Slots::slot<&Self::hoverLeave>(),
      Slots::slot<&Self::resize>(),
  };
  if (!event || event->isAccepted()) return;
  slots.call(this, event);
}

void KxDefaultSceneEventHandler::mouseDown(KxMouseDownEvent* event) {
  KxGraphicsScene* scene = owner();
  // Grabs still held from an earlier press are dropped first, so pressCount only ever counts this
  // press's grabs.
  grabs_.release(scene);
  KxGraphicsItem* pressed = event->resolveTarget(scene);
  // Set even when null, so a press on empty space clears the previous pressed item and the
  // matching mouseUp delivers nothing.
  scene->setRole(KxGraphicsScene::PressedRole, pressed);
  if (!pressed) return;
  if (pressed->hasFlag(KxGraphicsItem::ItemIsDraggable)) {
    KxDragStartEvent start;
    start.takeMouseData(*event);
    // The drag-start handlers may destroy the scene; the weak ref tells whether scene may still be
    // used afterwards.
    KxWeakRef sceneRef(scene);
    KxEventDispatch::sendToItemVia(scene, pressed, &start);
    // DragRole takes the item that accepted the start, which may be an ancestor of pressed, or
    // null when nobody did; with null, later moves and the release do no drag work.
    if (!sceneRef.isNull()) scene->setRole(KxGraphicsScene::DragRole, start.acceptedBy());
    return;
  }
  // A draggable item never reaches here because of the return above; only an item the event
  // accepts and whose policy includes click focus is grabbed.
  if (event->acceptsItem(pressed) && (pressed->focusPolicy() & KxGraphicsItem::ClickFocus))
    grabs_.grab(scene, pressed);
}

void KxDefaultSceneEventHandler::mouseUp(KxMouseUpEvent* event) {
  KxGraphicsScene* scene = owner();
  // deliverRelease and endDrag run item and scene handlers, any of which may destroy the scene, so
  // it is re-checked after each.
  KxWeakRef sceneRef(scene);
  if (KxGraphicsItem* pressed = scene->role(KxGraphicsScene::PressedRole))
    deliverRelease(pressed, event);
  if (sceneRef.isNull()) return;
  endDrag(event);
  if (sceneRef.isNull()) return;
  // The views are asked to recompute hover only when release reports that it undid a grab.
  if (grabs_.release(scene)) updateHover(event);
}

// NOTE: the release reaches the pressed item before its click, so it is delivered here rather
// than after this handler returns; the event is then marked accepted so that it is not
// delivered twice.
void KxDefaultSceneEventHandler::deliverRelease(KxGraphicsItem* pressed, KxMouseUpEvent* event) {
  KxGraphicsScene* scene = owner();
  KxWeakRef pressedRef(pressed);
  KxWeakRef sceneRef(scene);
  if (event->resolveTarget(scene) != pressed) {
    // Straight to the pressed item: through the scene it would be resolved anew, to where the
    // release happened.
    KxMouseUpEvent up;
    up.assignFrom(*event);
    up.setTarget(pressed);
    // Marked resolved so later stages keep pressed as the target rather than picking one from the
    // cursor.
    up.targetResolved = 1;
    up.mapToItem(pressed);
    KxEventPropagation::propagate(pressed, &up);
    // Released over another item: no click follows, and the original event is accepted so it goes
    // no further.
    event->accept();
    return;
  }
  event->mapToItem(pressed);
  // Measured before propagation because handlers may move or delete pressed; with a bounding rect
  // of (0,0,10,10), itemPos (5,5) counts as inside.
  const bool inside = kxContains(pressed->boundingRect(),
                                 KxPointF{double(event->itemPos.x), double(event->itemPos.y)});
  KxEventPropagation::propagate(pressed, event);
  event->accept();
  // Re-read through the weak ref because the release handlers may have destroyed the item or the
  // scene.
  pressed = pressedRef.as<KxGraphicsItem>();
  if (!pressed || pressed->isBeingDestroyed() || sceneRef.isNull()) return;
  // A click needs the release inside the item's bounds and no MovingDragRole, which mouseMove sets
  // whenever a drag item exists.
  if (inside && !scene->role(KxGraphicsScene::MovingDragRole))
    KxEventDispatch::click(pressed, event);
}

void KxDefaultSceneEventHandler::endDrag(KxMouseUpEvent* event) {
  KxGraphicsScene* scene = owner();
  KxGraphicsItem* dragged = scene->role(KxGraphicsScene::DragRole);
  if (!dragged) return;
  // Cleared before the end event goes out, so moves and releases handled meanwhile see no drag.
  scene->setRole(KxGraphicsScene::DragRole, nullptr);
  KxWeakRef draggedRef(dragged);
  KxWeakRef sceneRef(scene);
  KxDragEndEvent end;
  end.takeMouseData(*event);
  KxEventDispatch::sendToItemVia(scene, dragged, &end);
  if (sceneRef.isNull()) return;
  KxDragDropEvent drop;
  drop.assignFrom(*event);
  // Re-read through the weak ref: null when a drag-end handler destroyed the dragged item, and the
  // drop is still posted.
  drop.setDragSource(draggedRef.as<KxGraphicsItem>());
  // No target is set here, so where the drop lands is up to the drop event's own resolution in the
  // scene.
  KxEventDispatch::postToScene(scene, &drop);
}

void KxDefaultSceneEventHandler::updateHover(KxMouseUpEvent* event) {
  KxGraphicsScene* scene = owner();
  KxWeakRef sceneRef(scene);
  // A copy, so views attached or detached by a handler during the loop do not disturb the
  // iteration.
  const std::vector<KxGraphicsView*> views = scene->views();
  for (KxGraphicsView* view : views) {
    // Checked before each view because any view's hover handlers may destroy the scene.
    if (sceneRef.isNull()) return;
    KxUpdateHoverEvent update(event);
    KxEventDispatch::sendEvent(view, &update);
  }
}

void KxDefaultSceneEventHandler::mouseMove(KxMouseMoveEvent* event) {
  KxGraphicsScene* scene = owner();
  KxGraphicsItem* dragged = scene->role(KxGraphicsScene::DragRole);
  if (!dragged) {
    // With no drag the marker is cleared, so a later release inside the pressed item can click
    // again.
    scene->setRole(KxGraphicsScene::MovingDragRole, nullptr);
    return;
  }
  scene->setRole(KxGraphicsScene::MovingDragRole, dragged);
  // Pinned to the dragged item so later stages do not resolve a target from the cursor position.
  event->setTarget(dragged);
  event->targetResolved = 1;
  KxDragMoveEvent move;
  move.takeMouseData(*event);
  // The movement and the current scene position travel alongside what takeMouseData copies.
  move.movement = event->movement;
  move.currentScenePos = event->scenePos;
  KxEventDispatch::sendToItemVia(scene, dragged, &move);
}
