/*
 * Registers the hover event classes and limits hover events to items with the ItemAcceptsHover
 * flag.
 */
#include "ui/core/event/KxHoverEvents.h"

#include "ui/core/item/KxGraphicsItem.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxHoverEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxHoverEnterEvent, KxHoverEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxHoverLeaveEvent, KxHoverEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxHoverGainEvent, KxHoverEvent)

bool KxHoverEvent::acceptsItem(KxGraphicsItem* item) {
  return item->hasFlag(KxGraphicsItem::ItemAcceptsHover);
}
