/*
 * Delivers events to a view's handler: the one callback registered for the event's type, then the
 * catch-all unless it accepted or destroyed the handler.
 */
#include "ui/core/event/KxViewEventHandler.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/event/KxEvent.h"
#include "ui/core/object/KxWeakRef.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxViewEventHandler, KxEventHandler)

void KxViewEventHandler::listen(const KxClassInfo* type, Callback callback) {
  callbacks_.replace(type, std::move(callback));
}

bool KxViewEventHandler::take(KxEvent* event) {
  KxWeakRef self(this);
  for (const Callback& callback : callbacks_.callbacksFor(event->type())) callback(owner_, event);
  if (!event->isAccepted() && !self.isNull()) this->event(event);
  return event->isAccepted();
}
