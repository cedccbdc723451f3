/*
 * Drives the caret blink with one timer and a marker. tick repaints the remembered widget and sets
 * the marker pending. The next paintCaret consumes that marker, drawing the line only in phase 0,
 * and flips the phase. Each period thus gets at most one caret drawn or hidden, and paints between
 * ticks draw nothing.
 */
#include "ui/widgets/text/KxInputFocusPainter.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxSingleton.h"
#include "ui/core/paint/KxPainter.h"

#include <atomic>

KX_IMPLEMENT_CLASS(KxInputFocusPainter, KxRttiObject)

namespace {

std::atomic<KxInputFocusPainter*> g_focusPainter{nullptr};

}  // namespace

KxInputFocusPainter& KxInputFocusPainter::instance() {
  return *kxPublishOnce(g_focusPainter);
}

KxInputFocusPainter::KxInputFocusPainter() {
  timer_.onTimeout([this](KxTimer*) { tick(); });
}

KxGraphicsItem* KxInputFocusPainter::widget() const { return widget_.as<KxGraphicsItem>(); }

void KxInputFocusPainter::startBlink(KxGraphicsItem* widget) {
  phase_ = 0;
  widget_ = KxWeakRef(widget);
  // A running timer keeps its schedule; only the phase and the widget change.
  if (timer_.isActive()) return;
  marker_ = kPending;
  timer_.start(kPeriodMs);
}

void KxInputFocusPainter::stopBlink() {
  timer_.stop();
  if (KxGraphicsItem* item = widget()) item->update();
  widget_.reset();
}

void KxInputFocusPainter::resetBlink() {
  // While a paint is already pending, the timer is not restarted, so repeated edits do not keep
  // pushing the blink back.
  if (marker_ == kPending) return;
  marker_ = kPending;
  phase_ = 0;
  timer_.restart(kPeriodMs);
}

void KxInputFocusPainter::tick() {
  KxGraphicsItem* item = widget();
  if (!item) {
    timer_.stop();  // nothing left to blink
    return;
  }
  // An unfocused widget keeps the timer running but gets no repaint and no pending marker.
  if (!item->hasFocus()) return;
  item->update();
  marker_ = kPending;
}

void KxInputFocusPainter::paintCaret(KxPainter* painter, KxGraphicsItem* text,
                                     const KxPointF& top, const KxPointF& bottom,
                                     const KxColor& color) {
  KxGraphicsItem* item = widget();
  // A text item whose parent is some other widget is ignored, and so is any call while no widget
  // is remembered.
  if (!item || !text || (text->parentItem() && text->parentItem() != item)) return;
  if (marker_ != kPending) return;
  if (phase_ == 0 && item->hasFocus()) painter->drawLine(top, bottom, color);
  // Clearing the marker makes later paints in the same period draw no caret.
  marker_ = 0;
  phase_ ^= 1;
}
