/*
 * Picks the scene item that receives each window event. Plain window events go to the scene's
 * FrameWindowRole item, and only when that item carries the frame window class code. A hit test
 * needs enterScene called first: it turns viewPoint into scenePoint. resolveTarget then uses
 * scenePoint to take the first item under it that is not being destroyed and is a widget item.
 */
#include "ui/core/event/KxWinEvents.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/event/KxClassCheck.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxClassCodes.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <cmath>

// Each event class is registered with the same parent it derives from in the header.
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinEventBase, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinEvent, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxNcHitTestEvent, KxWinEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxResizeEvent, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxMoveEvent, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinOnShowEvent, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinCommandEventBase, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinCommandEvent, KxWinCommandEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWinSysCommandEvent, KxWinCommandEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxCloseEvent, KxWinEventBase)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxWindowEvent, KxWinEventBase)

KxGraphicsItem* KxWinEventBase::resolveTarget(KxGraphicsScene* scene) {
  KxGraphicsItem* frame = scene ? scene->role(KxGraphicsScene::FrameWindowRole) : nullptr;
  // Any other item in the role, or no scene at all, gives null.
  return kxIsKindOfCode(frame, KxClassCodes::KxFrameWindow) ? frame : nullptr;
}

void KxNcHitTestEvent::enterScene(KxGraphicsView* view) {
  if (!view) return;
  const KxPointF p = view->mapToScene(KxPointF{double(viewPoint.x), double(viewPoint.y)});
  // Each axis is rounded half up: 10.5 gives 11 and -2.5 gives -2.
  scenePoint = {int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5))};
}

KxGraphicsItem* KxNcHitTestEvent::resolveTarget(KxGraphicsScene* scene) {
  if (!scene) return nullptr;
  for (KxGraphicsItem* item :
       scene->itemsForInput(KxPointF{double(scenePoint.x), double(scenePoint.y)}))
    if (!item->isBeingDestroyed() && acceptsItem(item)) return item;
  return nullptr;
}

bool KxNcHitTestEvent::acceptsItem(KxGraphicsItem* item) {
  return kxIsKindOfCode(item, KxClassCodes::KxWidgetItem);
}

// isVisibleTo(nullptr) checks this item and every ancestor up to the root.
bool KxResizeEvent::acceptsItem(KxGraphicsItem* item) { return item->isVisibleTo(nullptr); }
