/*
 * Routes the bar's wheel to turnWheel, and turns a click on the track into a page step towards the
 * click's side of the thumb.
 */
#include "ui/widgets/controls/KxScrollBarEventHandler.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollBar.h"

#include "ui/core/event/KxMouseEvents.h"

KX_IMPLEMENT_CLASS(KxScrollBarEventHandler, KxWidgetEventHandler)

void KxScrollBarEventHandler::mouseWheel(KxMouseWheelEvent* event) {
  auto* bar = kxCast<KxScrollBar>(owner());
  if (!bar) return;
  bar->turnWheel(event->delta);
  event->accept();
}

void KxScrollBarEventHandler::mouseClicked(KxMouseClickedEvent* event) {
  auto* bar = kxCast<KxScrollBar>(owner());
  // Clicks on the thumb or another child are left to them. A track click within the thumb's span
  // causes no step.
  if (!bar || event->clickedItem() != bar) return;
  const KxRectF thumb = bar->thumb()->geometry();
  const bool horizontal = bar->orientation() == KxScrollBar::Horizontal;
  const double at = horizontal ? event->itemPos.x : event->itemPos.y;
  const double start = horizontal ? thumb.x : thumb.y;
  const double end = start + (horizontal ? thumb.width : thumb.height);
  if (at > end)
    bar->stepForward(bar->pageStep());
  else if (at < start)
    bar->stepBackward(bar->pageStep());
}
