#include "ui/widgets/animation/KxAbstractAnimation.h"

#include "ui/widgets/animation/KxAnimationDriver.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxDeferredDelete.h"

#include <algorithm>

KX_IMPLEMENT_ABSTRACT_CLASS(KxAbstractAnimation, KxRttiObject)

// NOTE: the driver holds plain pointers: an animation that dies while running must leave its
// lists, or the next tick would call freed memory.
KxAbstractAnimation::~KxAbstractAnimation() {
  if (registered_) KxAnimationDriver::instance().unregisterAnimation(this);
  if (item_) item_->removeAnimation(this);
}

void KxAbstractAnimation::start(int policy) {
  if (state_ == Running) return;
  deleteWhenStopped_ = policy == DeleteWhenStopped;
  setState(Running);
}

void KxAbstractAnimation::stop() { setState(Stopped); }

void KxAbstractAnimation::setDirection(Direction direction) {
  if (direction == direction_) return;
  direction_ = direction;
  updateDirection(direction);
}

int KxAbstractAnimation::totalDuration() const {
  if (duration_ <= 0) return duration_;
  if (loopCount_ < 0) return -1;
  return duration_ * loopCount_;
}

void KxAbstractAnimation::setCurrentTime(int ms) {
  ms = std::max(ms, 0);
  const int total = totalDuration();
  if (total != -1) ms = std::min(ms, total);
  totalCurrentTime_ = ms;
  currentLoop_ = duration_ > 0 ? ms / duration_ : 0;
  if (currentLoop_ == loopCount_) {
    currentTime_ = std::max(0, duration_);
    currentLoop_ = std::max(0, loopCount_ - 1);
  } else if (direction_ == Forward) {
    currentTime_ = duration_ > 0 ? ms % duration_ : ms;
  } else {
    currentTime_ = duration_ > 0 ? ((ms - 1) % duration_) + 1 : ms;
    if (currentTime_ == duration_) --currentLoop_;
  }
  // A target's property setter may delete the animation.
  KxWeakRef self(this);
  updateCurrentTime(currentTime_);
  if (self.isNull()) return;
  if ((direction_ == Forward && totalCurrentTime_ == total) ||
      (direction_ == Backward && totalCurrentTime_ == 0))
    stop();
}

// NOTE: updateState may delete the animation or change its state again: what follows it runs
// only while the animation lives and still has the state it was given.
void KxAbstractAnimation::setState(State state) {
  if (state == state_ || loopCount_ == 0) return;
  const State old = state_;
  if (old == Stopped && state == Running) {
    if (direction_ == Forward)
      totalCurrentTime_ = currentTime_ = 0;
    else
      totalCurrentTime_ = currentTime_ = loopCount_ == -1 ? duration_ : totalDuration();
  }
  state_ = state;
  KxWeakRef self(this);
  KxAnimationDriver& driver = KxAnimationDriver::instance();
  if (old == Running) driver.unregisterAnimation(this);
  if (state == Running) driver.registerAnimation(this);
  updateState(state, old);
  if (self.isNull() || state_ != state) return;
  if (state == Stopped) {
    if (deleteWhenStopped_) deleteLater(this);
  } else if (old == Stopped) {
    setCurrentTime(totalCurrentTime_);
  }
}

void KxAbstractAnimation::attachItem(KxGraphicsItem* item) {
  if (item == item_) return;
  if (item_) item_->removeAnimation(this);
  item_ = item;
  if (item_) item_->addAnimation(this);
}

void KxAbstractAnimation::itemDestroyed(KxGraphicsItem* item) {
  if (item != item_) return;
  item_ = nullptr;  // the item has let go of its list already
  KxWeakRef self(this);
  stop();
  if (!self.isNull()) detachItem(item);
}
