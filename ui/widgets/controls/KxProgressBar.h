#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

class KxGraphicsMarginsPixmapItem;
class KxUrl;

// A skinned bar whose fill item grows with the value: the fill's width is the share
// value / maximum of the inner width (the bar minus its inner margins).
class KxProgressBar : public KxWidgetItem {
  KX_CLASS(KxProgressBar)

 public:
  explicit KxProgressBar(KxGraphicsItem* parent = nullptr);

  // Clamped to [minimum, maximum]; NaN is refused and leaves the value as it was.
  void setValue(double value);
  double value() const { return value_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  void setInnerMargins(int left, int top, int right, int bottom);
  // A nine-patch with left margin 1 and right margin 10, so the fill's rounded ends stay whole.
  void setFillImage(const KxUrl& url);
  KxGraphicsMarginsPixmapItem* fillItem() const { return fill_; }

  // The fill follows every change of the bar's geometry.
  KxVariant itemChange(int change, const KxVariant& value) override;

 private:
  void refitFill();

  double minimum_ = 0;
  double maximum_ = 1;
  double value_ = 0;
  KxGraphicsMarginsPixmapItem* fill_ = nullptr;
  int innerLeft_ = 2, innerTop_ = 2, innerRight_ = 2, innerBottom_ = 2;
  // Proportional fill, the only mode there is.
  int fillMode_ = 1;
};
