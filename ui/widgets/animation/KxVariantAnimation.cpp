/*
 * Keeps key values sorted by step and turns elapsed time into a value. On each tick the elapsed
 * time becomes progress, the easing curve bends it, recomputeInterval finds the two key values
 * around the eased progress, and the matching interpolator blends them. updateCurrentValue then
 * passes the result on. Any key-value change marks the interval dirty, which forces the next tick
 * to search again.
 */
#include "ui/widgets/animation/KxVariantAnimation.h"

#include <algorithm>

KX_IMPLEMENT_ABSTRACT_CLASS(KxVariantAnimation, KxAbstractAnimation)

namespace {

bool isValid(const KxVariant& value) { return !value.isEmpty(); }

}  // namespace

KxVariantAnimation::KxVariantAnimation() { setDuration(kDefaultDuration); }

void KxVariantAnimation::setKeyValueAt(double step, const KxVariant& value) {
  // Steps outside [0, 1] are dropped without any change, including to the dirty flag.
  if (step < 0 || step > 1) return;
  // The lower_bound search keeps keyValues_ sorted by step, so recomputeInterval can rely on that
  // order.
  auto at = std::lower_bound(keyValues_.begin(), keyValues_.end(), step,
                             [](const KeyValue& kv, double s) { return kv.step < s; });
  if (at == keyValues_.end() || at->step != step)
    keyValues_.insert(at, KeyValue{step, value});
  else if (isValid(value))
    at->value = value;
  else
    keyValues_.erase(at);
  // The cached interval may now point at stale values, so the next tick must search again.
  intervalDirty_ = true;
}

void KxVariantAnimation::recomputeInterval(double eased, bool force) {
  // Eased values below a start at 0 or above an end at 1 do not count as leaving. Those values
  // stay in the first or last interval and extrapolate.
  const bool left = (eased < intervalStart_.step && intervalStart_.step > 0) ||
                    (eased > intervalEnd_.step && intervalEnd_.step < 1);
  if (!force && !left) return;
  const size_t count = keyValues_.size();
  auto at = std::lower_bound(keyValues_.begin(), keyValues_.end(), eased,
                             [](const KeyValue& kv, double s) { return kv.step < s; });
  // index is the first key whose step is at least eased. For keys at 0, 0.5 and 1 and eased 0.7,
  // the index is 2, giving the interval [0.5, 1].
  const size_t index = size_t(at - keyValues_.begin());
  if (index == 0) {
    // With no key at step 0, or with only one key, the interval starts from step 0 with
    // defaultStartValue_.
    if (keyValues_[0].step != 0 || count == 1) {
      intervalStart_ = KeyValue{0, defaultStartValue_};
      intervalEnd_ = keyValues_[0];
    } else {
      intervalStart_ = keyValues_[0];
      intervalEnd_ = keyValues_[1];
    }
  } else if (index < count) {
    intervalStart_ = keyValues_[index - 1];
    intervalEnd_ = keyValues_[index];
  } else if (keyValues_.back().step == 1 && count >= 2) {
    intervalStart_ = keyValues_[count - 2];
    intervalEnd_ = keyValues_[count - 1];
  } else {
    intervalStart_ = keyValues_.back();
    intervalEnd_ = KeyValue{1, defaultStartValue_};
  }
  // Ends of different types cannot be blended, so that interval gives an empty value.
  const KxVariant::Type type = intervalStart_.value.type();
  interpolator_ =
      intervalEnd_.value.type() == type ? kxInterpolatorFor(type) : kxEmptyInterpolator;
}

void KxVariantAnimation::updateCurrentTime(int currentTime) {
  // Without a valid default start value, two keys are needed to form an interval. With one, a
  // single key is enough.
  const size_t needed = isValid(defaultStartValue_) ? 1 : 2;
  if (keyValues_.size() < needed) return;
  // A zero duration jumps straight to progress 1, the end, which avoids dividing by zero.
  const double progress = duration() == 0 ? 1.0 : double(currentTime) / duration();
  const double eased = easing_.valueForProgress(progress);
  recomputeInterval(eased, intervalDirty_);
  intervalDirty_ = false;
  const double span = intervalEnd_.step - intervalStart_.step;
  // Local progress within the interval. For keys at 0.5 and 1 and eased 0.75, it is 0.5. A
  // zero-width interval gives its end value.
  const double local = span == 0 ? 1.0 : (eased - intervalStart_.step) / span;
  currentValue_ = interpolated(intervalStart_.value, intervalEnd_.value, local);
  updateCurrentValue(currentValue_);
}

// The default blends with the interpolator chosen for the current interval. Subclasses may
// override this hook.
KxVariant KxVariantAnimation::interpolated(const KxVariant& from, const KxVariant& to,
                                           double progress) {
  return interpolator_(from, to, progress);
}
