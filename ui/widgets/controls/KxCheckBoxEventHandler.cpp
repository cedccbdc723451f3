/*
 * Each interaction override first runs the widget handler's own reaction and then refreshes the
 * owner's icon. The icon is therefore chosen from the state as it stands after that reaction. A
 * click toggles the check box.
 */
#include "ui/widgets/controls/KxCheckBoxEventHandler.h"

#include "ui/widgets/controls/KxCheckBox.h"

KX_IMPLEMENT_CLASS(KxCheckBoxEventHandler, KxWidgetEventHandler)

void KxCheckBoxEventHandler::mouseDown(KxMouseDownEvent* event) {
  KxWidgetEventHandler::mouseDown(event);
  refresh();
}

void KxCheckBoxEventHandler::mouseUp(KxMouseUpEvent* event) {
  KxWidgetEventHandler::mouseUp(event);
  refresh();
}

void KxCheckBoxEventHandler::hoverEnter(KxHoverEnterEvent* event) {
  KxWidgetEventHandler::hoverEnter(event);
  refresh();
}

void KxCheckBoxEventHandler::hoverLeave(KxHoverLeaveEvent* event) {
  KxWidgetEventHandler::hoverLeave(event);
  refresh();
}

void KxCheckBoxEventHandler::focusIn(KxFocusInEvent* event) {
  KxWidgetEventHandler::focusIn(event);
  refresh();
}

void KxCheckBoxEventHandler::focusOut(KxFocusOutEvent* event) {
  KxWidgetEventHandler::focusOut(event);
  refresh();
}

void KxCheckBoxEventHandler::mouseClicked(KxMouseClickedEvent*) {
  // Does not call the base handler. It only toggles, and does nothing when the owner is not a
  // KxCheckBox.
  if (auto* box = kxCast<KxCheckBox>(owner())) box->setChecked(!box->isChecked());
}

void KxCheckBoxEventHandler::refresh() {
  // Does nothing when the owner is not a KxCheckBox.
  if (auto* box = kxCast<KxCheckBox>(owner())) box->refreshIcon();
}
