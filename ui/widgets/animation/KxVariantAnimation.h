#pragma once

#include "ui/widgets/animation/KxAbstractAnimation.h"
#include "ui/widgets/animation/KxEasingCurve.h"
#include "ui/widgets/animation/KxInterpolators.h"

#include "ui/core/object/KxVariant.h"

#include <vector>

// An animation of a value between key values (steps in [0, 1]), shaped by an easing curve and
// interpolated by the kind of the values. Subclasses decide where the value goes.
class KxVariantAnimation : public KxAbstractAnimation {
  KX_CLASS(KxVariantAnimation)

 public:
  struct KeyValue {
    double step = 0;
    KxVariant value;
  };
  static constexpr int kDefaultDuration = 250;

  KxVariantAnimation();

  // Ignored outside [0, 1]. A valid value replaces the one at step; an invalid one removes it.
  void setKeyValueAt(double step, const KxVariant& value);
  void setStartValue(const KxVariant& value) { setKeyValueAt(0, value); }
  void setEndValue(const KxVariant& value) { setKeyValueAt(1, value); }
  const std::vector<KeyValue>& keyValues() const { return keyValues_; }
  // Copies the curve with its parameters.
  void setEasingCurve(const KxEasingCurve& curve) { easing_ = curve; }
  const KxEasingCurve& easingCurve() const { return easing_; }
  const KxVariant& currentValue() const { return currentValue_; }

 protected:
  void updateCurrentTime(int currentTime) override;
  // Where the value goes.
  virtual void updateCurrentValue(const KxVariant& value) = 0;
  virtual KxVariant interpolated(const KxVariant& from, const KxVariant& to, double progress);

 private:
  // Finds the pair of key values around eased when forced or when eased left the current one.
  void recomputeInterval(double eased, bool force);

  KxVariant currentValue_;
  KxVariant defaultStartValue_;
  KeyValue intervalStart_;
  KeyValue intervalEnd_;
  KxEasingCurve easing_;
  std::vector<KeyValue> keyValues_;
  KxInterpolator interpolator_ = kxEmptyInterpolator;
  bool intervalDirty_ = true;
};
