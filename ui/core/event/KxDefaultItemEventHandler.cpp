#include "ui/core/event/KxDefaultItemEventHandler.h"

#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxEventCast.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"

KX_IMPLEMENT_ABSTRACT_CLASS(KxDefaultItemEventHandler, KxItemEventHandler)

void KxDefaultItemEventHandler::event(KxEvent* event) {
  if (!event || event->isAccepted()) return;
  if (kxCast<KxMouseEvent>(event)) {
    if (auto* e = kxExactEvent<KxMouseDownEvent>(event)) mouseDown(e);
    else if (auto* e = kxExactEvent<KxMouseUpEvent>(event)) mouseUp(e);
    else if (auto* e = kxExactEvent<KxMouseWheelEvent>(event)) mouseWheel(e);
    else if (auto* e = kxExactEvent<KxMouseMoveEvent>(event)) mouseMove(e);
    else if (auto* e = kxExactEvent<KxMouseDbClickEvent>(event)) mouseDbClick(e);
    else if (auto* e = kxExactEvent<KxMouseClickedEvent>(event)) mouseClicked(e);
  } else if (kxCast<KxKeyEvent>(event)) {
    if (auto* e = kxExactEvent<KxKeyDownEvent>(event)) keyDown(e);
    else if (auto* e = kxExactEvent<KxKeyUpEvent>(event)) keyUp(e);
  } else if (auto* e = kxExactEvent<KxCharEvent>(event)) {
    character(e);
  } else if (kxCast<KxHoverEvent>(event)) {
    if (auto* e = kxExactEvent<KxHoverEnterEvent>(event)) hoverEnter(e);
    else if (auto* e = kxExactEvent<KxHoverLeaveEvent>(event)) hoverLeave(e);
  } else if (kxCast<KxFocusEvent>(event)) {
    if (auto* e = kxExactEvent<KxFocusInEvent>(event)) focusIn(e);
    else if (auto* e = kxExactEvent<KxFocusOutEvent>(event)) focusOut(e);
  } else if (kxCast<KxSceneDragEvent>(event)) {
    if (auto* e = kxExactEvent<KxDragStartEvent>(event)) dragStart(e);
    else if (auto* e = kxExactEvent<KxDragMoveEvent>(event)) dragMove(e);
    else if (auto* e = kxExactEvent<KxDragEndEvent>(event)) dragEnd(e);
  }
}
