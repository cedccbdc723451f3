/*
 * Handles a widget's input by passing each event first to lazily created subscriber signals. It
 * then drives the background frame's pressed, hover and focus states and repaints the owner. While
 * hovered, a widget whose showsDragCursor is true switches to the pointing hand once and records
 * that in cursorSaved_. restoreCursor gives the saved cursor back only when that flag is set;
 * hover leave, hiding, forgetItem and destruction call it. Drags move the owner by each event's
 * movement.
 */
#include "ui/widgets/widget/KxWidgetEventHandler.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/resource/KxCursor.h"

KX_IMPLEMENT_CLASS(KxWidgetEventHandler, KxDefaultItemEventHandler)

KxWidgetEventHandler::KxWidgetEventHandler(KxGraphicsItem* widget, KxGraphicsFrameItem* background)
    : KxDefaultItemEventHandler(widget), background_(background) {
  // Only visibility changes are heard, so that itemChanged can give back the cursor when the
  // widget hides.
  if (widget) widget->addChangeListener(this, VisibilityMask);
}

KxWidgetEventHandler::~KxWidgetEventHandler() {
  // NOTE: a hovered widget that dies never hears its hover leave.
  restoreCursor();
  // A dying owner is left alone; the listener is removed only from an owner that is still alive.
  if (owner() && !owner()->isBeingDestroyed()) owner()->removeChangeListener(this);
}

KxEventSignalDispatch* KxWidgetEventHandler::signals() {
  if (!signals_) signals_.reset(new KxEventSignalDispatch(owner()));
  return signals_.get();
}

void KxWidgetEventHandler::event(KxEvent* event) {
  // Without a dispatch nobody has subscribed yet, so no signals object is created just to be
  // asked.
  if (signals_ && signals_->emit(event)) return;
  KxDefaultItemEventHandler::event(event);
}

void KxWidgetEventHandler::mouseDown(KxMouseDownEvent* event) {
  if (background_) background_->setPressed(true);
  event->accept();
}

void KxWidgetEventHandler::mouseUp(KxMouseUpEvent* event) {
  if (background_) background_->setPressed(false);
  event->accept();
}

void KxWidgetEventHandler::hoverEnter(KxHoverEnterEvent* event) {
  owner()->update();
  if (background_) background_->setHover(true);
  // The flag keeps a second hover enter from saving the hand over the cursor saved before, which
  // restoreCursor could then no longer give back.
  if (showsHand() && !cursorSaved_) {
    KxCursor::saveCurrent();
    cursorSaved_ = true;
    KxCursor::apply(KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::PointingHand)));
  }
  event->accept();
}

void KxWidgetEventHandler::hoverLeave(KxHoverLeaveEvent* event) {
  owner()->update();
  if (background_) background_->setHover(false);
  restoreCursor();
  event->accept();
}

void KxWidgetEventHandler::focusIn(KxFocusInEvent*) {
  owner()->update();
  if (background_) background_->setFocus(true);
}

void KxWidgetEventHandler::focusOut(KxFocusOutEvent*) {
  owner()->update();
  if (background_) background_->setFocus(false);
}

void KxWidgetEventHandler::dragStart(KxDragStartEvent* event) { event->accept(); }

void KxWidgetEventHandler::dragMove(KxDragMoveEvent* event) {
  KxPointF pos = owner()->pos();
  // movement is a step, not a position: pos (10, 5) with movement (3, -2) becomes (13, 3).
  owner()->setPos(pos.x + event->movement.x, pos.y + event->movement.y);
  event->accept();
}

void KxWidgetEventHandler::dragEnd(KxDragEndEvent* event) { event->accept(); }

void KxWidgetEventHandler::itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant&,
                                       const KxVariant&) {
  if (maskBit == VisibilityMask && item == owner() && !item->isVisible()) restoreCursor();
}

void KxWidgetEventHandler::forgetItem(KxGraphicsItem* item) {
  if (item == owner()) restoreCursor();
}

bool KxWidgetEventHandler::showsHand() const {
  const auto* widget = kxCast<KxWidgetItem>(owner());
  return widget && widget->showsDragCursor();
}

void KxWidgetEventHandler::restoreCursor() {
  if (!cursorSaved_) return;
  cursorSaved_ = false;
  KxCursor::restoreSaved();
}
