/*
 * Draws a skinned bar with a nine-patch fill item. Only the fill's width changes, and it follows
 * the clamped value. setValue, setInnerMargins, setFillImage and every geometry change all call
 * refitFill. refitFill measures the bar's rounded bounds minus the inner margins and sets the
 * fill's width to the value's share of that width.
 */
#include "ui/widgets/controls/KxProgressBar.h"

#include "ui/widgets/controls/KxEditSkin.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/resource/KxPixmap.h"

#include <cmath>

KX_IMPLEMENT_CLASS(KxProgressBar, KxWidgetItem)

KxProgressBar::KxProgressBar(KxGraphicsItem* parent) : KxWidgetItem(parent) {
  setName(L"progressBar");
  kxApplyEditSkin(background());
  background()->setMargins({3, 3, 3, 3});
  fill_ = new KxGraphicsMarginsPixmapItem(this);
  fill_->setName(L"rect");
  // The fill image is a nine-patch stretched to the value's width: its two ends alone would
  // leave the filled part empty.
  fill_->setDrawCentre(true);
  setSize(120, 22);
}

void KxProgressBar::setValue(double value) {
  // NaN would survive fmin and fmax unpredictably, so it is refused here.
  if (std::isnan(value)) return;
  // Example: with the range [0, 1], 1.4 becomes 1 and -0.2 becomes 0.
  value_ = std::fmin(std::fmax(value, minimum_), maximum_);
  refitFill();
}

void KxProgressBar::setInnerMargins(int left, int top, int right, int bottom) {
  innerLeft_ = left;
  innerTop_ = top;
  innerRight_ = right;
  innerBottom_ = bottom;
  refitFill();
}

void KxProgressBar::setFillImage(const KxUrl& url) {
  fill_->setPixmap(KxPixmap(url));
  fill_->setMargins({1, 0, 10, 0});
  refitFill();
}

KxVariant KxProgressBar::itemChange(int change, const KxVariant& value) {
  if (change == GeometryChange) refitFill();
  return KxWidgetItem::itemChange(change, value);
}

// The fill keeps its position and height; only its width follows the value.
void KxProgressBar::refitFill() {
  // A maximum at or near zero would make the share divide by almost nothing, so the fill is left
  // as it was.
  if (!fill_ || maximum_ <= 1e-6) return;
  const KxRectF bounds = boundingRect();
  // Bounds are rounded to whole pixels; x2 and y2 are the inclusive last pixels.
  const int x1 = kxRound(bounds.x), y1 = kxRound(bounds.y);
  const int x2 = kxRound(bounds.x + bounds.width) - 1;
  const int y2 = kxRound(bounds.y + bounds.height) - 1;
  const int innerStart = x1 + innerLeft_;
  // Example: a bar 120 wide at x 0 with inner margins of 2 gives x2 = 119, innerStart = 2 and an
  // inner width of 116.
  const int innerWidth = x2 - innerRight_ - innerStart + 1;
  const int innerHeight = (y2 - innerBottom_) - (y1 + innerTop_) + 1;
  // A bar too small for its margins leaves the fill untouched.
  if (innerWidth < 1 || innerHeight < 1) return;
  if (fillMode_ != 1) return;
  // Continuing the example, a value of 0.5 with maximum 1 gives a fill width of 58. The share is
  // truncated, not rounded.
  fill_->setWidth(std::trunc(innerWidth * value_ / maximum_));
}
