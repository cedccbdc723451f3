/*
 * Stores a scene event's target and accepting item as weak references, so both read null once that
 * item is destroyed.
 */
#include "ui/core/event/KxSceneEvent.h"

#include "ui/core/item/KxGraphicsItem.h"

KX_IMPLEMENT_AUTO_CODE_CLASS(KxSceneEvent, KxEvent)

KxGraphicsItem* KxSceneEvent::target() const { return target_.as<KxGraphicsItem>(); }

void KxSceneEvent::setTarget(KxGraphicsItem* item) { target_ = KxWeakRef(item); }

KxGraphicsItem* KxSceneEvent::acceptedBy() const { return acceptedBy_.as<KxGraphicsItem>(); }

void KxSceneEvent::setAcceptedBy(KxGraphicsItem* item) { acceptedBy_ = KxWeakRef(item); }
