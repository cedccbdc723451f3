/*
 * Delivers an event to an item's handler: the typed callbacks in order until one accepts, then the
 * catch-all event() if none did.
 */
#include "ui/core/event/KxItemEventHandler.h"

#include "ui/core/event/KxEvent.h"
#include "ui/core/object/KxWeakRef.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxItemEventHandler, KxEventHandler)

void KxItemEventHandler::listen(const KxClassInfo* type, Callback callback) {
  callbacks_.append(type, std::move(callback));
}

bool KxItemEventHandler::take(KxEvent* event) {
  if (!(flags_ & Enabled)) return false;
  KxWeakRef self(this);
  for (const Callback& callback : callbacks_.callbacksFor(event->type())) {
    callback(owner_, event);
    // Also returns before event() when a callback destroyed the handler.
    if (event->isAccepted() || self.isNull()) return event->isAccepted();
  }
  this->event(event);
  return event->isAccepted();
}
