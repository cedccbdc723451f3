/*
 * Drag events copy the positions and button of the mouse event that began them. Only items flagged
 * draggable may handle one on its propagation path.
 */
#include "ui/core/event/KxDragEvents.h"

#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/item/KxGraphicsItem.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxSceneDragEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxDragStartEvent, KxSceneDragEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxDragEndEvent, KxSceneDragEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxDragMoveEvent, KxSceneDragEvent)

void KxSceneDragEvent::takeMouseData(const KxMouseEvent& mouse) {
  screenPos = mouse.screenPos;
  windowPos = mouse.windowPos;
  viewPos = mouse.viewPos;
  scenePos = mouse.scenePos;
  // The button goes along so drag handlers can tell which button drags.
  button = mouse.button;
}

bool KxSceneDragEvent::acceptsItem(KxGraphicsItem* item) {
  return item->hasFlag(KxGraphicsItem::ItemIsDraggable);
}
