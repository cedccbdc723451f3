/*
 * Fans an event out to every callback listed for its type, passing the owner, and returns the
 * event's accepted flag.
 */
#include "ui/core/event/KxEventSignalDispatch.h"

#include "ui/core/event/KxEvent.h"
#include "ui/core/object/KxWeakRef.h"

KX_IMPLEMENT_CLASS(KxEventSignalDispatch, KxRttiObject)

void KxEventSignalDispatch::listen(const KxClassInfo* type, Callback callback) {
  callbacks_.append(type, std::move(callback));
}

bool KxEventSignalDispatch::emit(KxEvent* event) {
  KxWeakRef self(this);
  KxRttiObject* owner = owner_;
  for (const Callback& callback : callbacks_.callbacksFor(event->type())) {
    callback(owner, event);
    // Stops once a callback has destroyed the dispatch, before callbacks_ is read again.
    if (self.isNull()) break;
  }
  return event->isAccepted();
}
