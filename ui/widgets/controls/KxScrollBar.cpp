/*
 * Implements the scroll bar: a track background, a thumb button placed at value times track
 * length, and an event handler for the wheel and clicks. Every value change, whether from
 * setValue, a step, a wheel notch or a thumb drag, runs moveThumb and then notifyScrollArea, so
 * the thumb and any owning area move together. The owning area is read from the parent at
 * construction only.
 */
#include "ui/widgets/controls/KxScrollBar.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/controls/KxScrollBarEventHandler.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/resource/KxPixmap.h"

#include <cmath>

KX_IMPLEMENT_CLASS(KxScrollBar, KxWidgetItem)

namespace {

// One image for each thumb state slot, 0 to 4 in order, as the loop below assigns them.
const char* const kThumbSkin[] = {"kxgui:slider_normal.png", "kxgui:slider_hover.png",
                                  "kxgui:slider_pressdown.png", "kxgui:edit_focus.png",
                                  "kxgui:edit_disable.png"};
constexpr double kMinExtent = 0.00001;

double clamp(double value, double low, double high) {
  return std::fmin(std::fmax(value, low), high);
}

}  // namespace

KxScrollBar::KxScrollBar(KxGraphicsItem* parent)
    : KxWidgetItem(parent), area_(kxCast<KxScrollArea>(parent)) {
  const KxPixmap track(KxUrl("kxgui:scroll_bk.png"));
  background()->setStateImage(KxGraphicsFrameItem::NormalSlot, track);
  background()->setMargins({0, 3, 0, 3});
  // The track image's width sets the bar's thickness in both orientations.
  thickness_ = track.width();

  thumb_ = new KxPushButton(this);
  thumb_->setName(L"thumb");
  thumb_->setAccessibleName(L"scrollBarThumb");
  thumb_->setFlag(ItemIsDraggable);
  for (int slot = 0; slot < 5; ++slot)
    thumb_->setStateImage(slot, KxPixmap(KxUrl(kThumbSkin[slot])));
  thumb_->background()->setMargins({0, 6, 0, 6});
  // Slot 0 is set again to size the thumb from it; setOrientation then overrides the length along
  // the bar with kThumbLength.
  thumb_->setStateImageAndSize(KxPixmap(KxUrl(kThumbSkin[0])));
  // Accepted here, the drag never reaches the widget's own reaction, which would move the thumb
  // freely.
  thumb_->handler()->listen(
      KxDragMoveEvent::staticClassInfo(), [](KxGraphicsItem* thumb, KxEvent* e) {
        auto* bar = kxCast<KxScrollBar>(thumb->parentItem());
        auto* move = static_cast<KxDragMoveEvent*>(e);
        if (bar)
          bar->dragThumb(bar->orientation() == Vertical ? move->movement.y : move->movement.x);
        e->accept();
      });

  setHandler(std::make_unique<KxScrollBarEventHandler>(this, background()));
  // Orientation first, so that setValue(0) places the thumb at the track start and hands fraction
  // 0 to the area.
  setOrientation(Vertical);
  setValue(0);
}

// Unlike stepTo, this does not clamp, so a value outside the range puts the thumb off the track.
void KxScrollBar::setValue(double value) {
  if (std::isnan(value)) return;
  value_ = value;
  moveThumb();
  notifyScrollArea();
}

void KxScrollBar::setOrientation(int orientation) {
  setAccessibleName(orientation == Vertical ? L"verticalScrollBar" : L"horizontalScrollBar");
  orientation_ = orientation;
  KxAnchors::removeAnchors(thumb_);
  KxAnchors* anchors = KxAnchors::anchors(thumb_);
  if (orientation == Vertical) {
    setWidth(thickness_);
    thumb_->setHeight(kThumbLength);
    anchors->setHorizontalCenter({this, KxAnchorHCenter});
  } else {
    setHeight(thickness_);
    thumb_->setWidth(kThumbLength);
    anchors->setVerticalCenter({this, KxAnchorVCenter});
  }
  moveThumb();
}

void KxScrollBar::stepBackward(double d) {
  // The negated comparison also returns for a NaN value_.
  if (!(value_ > minimum_)) return;
  stepTo(value_ - d);
}

void KxScrollBar::stepForward(double d) {
  if (!(value_ < maximum_)) return;
  stepTo(value_ + d);
}

void KxScrollBar::stepTo(double value) {
  if (std::isnan(value)) return;
  value_ = clamp(value, minimum_, maximum_);
  moveThumb();
  notifyScrollArea();
}

void KxScrollBar::scrollBy(double d) {
  if (d > 0)
    stepForward(d);
  else
    stepBackward(-d);
}

// A delta of 0 or below 1e-8 counts as a turn towards the user and steps forward.
void KxScrollBar::turnWheel(double delta) {
  if (delta >= 1e-8)
    stepBackward(pageStep_);
  else
    stepForward(pageStep_);
}

// Worked example: bar height 300, thumb 50, no margins gives 250, so value 0.4 puts the thumb at y
// 100.
double KxScrollBar::trackLength() {
  KxAnchors* anchors = KxAnchors::anchors(thumb_);
  const KxRectF bar = rect(), thumb = thumb_->rect();
  if (orientation_ == Vertical)
    return bar.height - thumb.height - anchors->topMargin() - anchors->bottomMargin();
  return bar.width - thumb.width - anchors->leftMargin() - anchors->rightMargin();
}

void KxScrollBar::moveThumb() {
  KxAnchors* anchors = KxAnchors::anchors(thumb_);
  if (orientation_ == Vertical)
    thumb_->setY(anchors->topMargin() + trackLength() * value_);
  else
    thumb_->setX(anchors->leftMargin() + trackLength() * value_);
}

void KxScrollBar::notifyScrollArea() {
  if (!area_ || maximum_ - minimum_ < kMinExtent) return;
  // Worked example: with range 0 to 1 and value 0.3, the area receives fraction 0.3.
  const double fraction = value_ / (maximum_ - minimum_);
  if (orientation_ == Vertical)
    area_->setVerticalFraction(fraction);
  else
    area_->setHorizontalFraction(fraction);
}

// Worked example: on a track of 250, a 25-unit drag gives a step of 0.1. The step functions clamp
// it, and a zero extent or track gives no step.
void KxScrollBar::dragThumb(double delta) {
  const double extent = orientation_ == Vertical ? rect().height : rect().width;
  const double track = trackLength();
  const double step =
      (delta == 0 || extent <= kMinExtent || track <= kMinExtent) ? 0 : delta / track;
  scrollBy(step);
}
