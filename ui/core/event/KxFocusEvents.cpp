/*
 * Registers the focus event classes and limits focus events to items with the ItemIsFocusable
 * flag.
 */
#include "ui/core/event/KxFocusEvents.h"

#include "ui/core/item/KxGraphicsItem.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxFocusEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxFocusInEvent, KxFocusEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxFocusOutEvent, KxFocusEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxFocusGainEvent, KxFocusEvent)

bool KxFocusEvent::acceptsItem(KxGraphicsItem* item) {
  return item->hasFlag(KxGraphicsItem::ItemIsFocusable);
}
