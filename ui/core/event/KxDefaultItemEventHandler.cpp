/*
 * Routes each unaccepted item event to the empty virtual for its class through a slot table.
 * Subclasses override only the virtuals they need, and anything the table does not list falls
 * through unhandled.
 */
#include "ui/core/event/KxDefaultItemEventHandler.h"

#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxEventSlots.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxDefaultItemEventHandler, KxItemEventHandler)

void KxDefaultItemEventHandler::event(KxEvent* event) {
  using Self = KxDefaultItemEventHandler;
  using Slots = KxEventSlots<Self>;
  // A function-local static, so the table is built on the first call and shared by every handler
  // instance.
  static const Slots slots = {
      Slots::slot<&Self::mouseDown>(),    Slots::slot<&Self::mouseUp>(),
      Slots::slot<&Self::mouseWheel>(),   Slots::slot<&Self::mouseMove>(),
      Slots::slot<&Self::mouseDbClick>(), Slots::slot<&Self::mouseClicked>(),
      Slots::slot<&Self::keyDown>(),      Slots::slot<&Self::keyUp>(),
      Slots::slot<&Self::character>(),    Slots::slot<&Self::hoverEnter>(),
      Slots::slot<&Self::hoverLeave>(),   Slots::slot<&Self::focusIn>(),
      Slots::slot<&Self::focusOut>(),     Slots::slot<&Self::dragStart>(),
      Slots::slot<&Self::dragMove>(),     Slots::slot<&Self::dragEnd>(),
  };
  // An accepted event was consumed by an earlier stage, so no virtual sees it.
  if (!event || event->isAccepted()) return;
  slots.call(this, event);
}
