/*
 * Turns each validation call into a text edit event sent through the edit item's scene, and always
 * accepts.
 */
#include "ui/widgets/text/KxEditEventListener.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/widgets/text/KxTextEditEvent.h"

KX_IMPLEMENT_CLASS(KxEditEventListener, KxDocumentValidater)

KxEditEventListener::KxEditEventListener(KxGraphicsItem* edit) : edit_(edit) {
  setEnabled(true);
  setOperation(Insert, true);
  setOperation(Remove, true);
  // With Before off and After on, the validate calls report units that have already entered or
  // left.
  setPhase(Before, false);
  setPhase(After, true);
}

bool KxEditEventListener::validateInsert(wchar_t unit, int) {
  send(KxTextEditEvent::Inserted, unit);
  return true;
}

bool KxEditEventListener::validateRemove(wchar_t unit, int) {
  send(KxTextEditEvent::Removed, unit);
  return true;
}

void KxEditEventListener::send(int kind, wchar_t unit) {
  // With no edit, or with an edit not yet in a scene, the event is dropped and the call still
  // accepts.
  if (!edit_) return;
  auto* scene = edit_->scene();
  if (!scene) return;
  KxTextEditEvent event(kind, unit);
  KxEventDispatch::sendToItemVia(scene, edit_, &event);
}
