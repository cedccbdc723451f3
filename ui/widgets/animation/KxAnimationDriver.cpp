/*
 * Runs animations from two timers over two lists of plain pointers. Registering queues an
 * animation as waiting and arms the start-stop timer, whose timeout moves waiting animations to
 * running and starts or stops the tick timer and clock. Each tick advances the running animations
 * by the clock's elapsed delta.
 */
#include "ui/widgets/animation/KxAnimationDriver.h"

#include "ui/widgets/animation/KxAbstractAnimation.h"

#include "ui/core/object/KxSingleton.h"

#include <algorithm>
#include <atomic>

KxAnimationDriver& KxAnimationDriver::instance() {
  // Never destroyed: its timers may outlive any static order.
  static std::atomic<KxAnimationDriver*> slot{nullptr};
  return *kxPublishOnce(slot);
}

KxAnimationDriver::KxAnimationDriver() {
  tickTimer_.onTimeout([this](KxTimer*) { onTick(); });
  startStopTimer_.onTimeout([this](KxTimer*) { onStartStop(); });
}

void KxAnimationDriver::registerAnimation(KxAbstractAnimation* animation) {
  ++leafCount_;
  animation->setRegistered(true);
  waiting_.push_back(animation);
  if (!startStopTimer_.isActive()) startStopTimer_.start(kIntervalMs);
}

void KxAnimationDriver::unregisterAnimation(KxAbstractAnimation* animation) {
  --leafCount_;
  if (animation->isRegistered()) {
    auto found = std::find(running_.begin(), running_.end(), animation);
    if (found != running_.end()) {
      const int index = int(found - running_.begin());
      running_.erase(found);
      // Erasing at or before the walk position shifts later entries down, so stepping back makes
      // the loop's ++ reach the entry that moved in. Example: index 2 removes itself, advancing_
      // becomes 1, and the next visit is 2, the former 3.
      if (advancing_ >= index) --advancing_;
      // An emptied list arms the start-stop timer, which then stops the ticks and the clock.
      if (running_.empty() && !startStopTimer_.isActive()) startStopTimer_.start(kIntervalMs);
    } else {
      waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), animation), waiting_.end());
    }
  }
  animation->setRegistered(false);
}

void KxAnimationDriver::onStartStop() {
  startStopTimer_.stop();
  running_.insert(running_.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
  if (!running_.empty()) {
    restartTickTimer();
    if (!clock_.isValid()) {
      // lastTick_ is reset only with a fresh clock, so both count from the same zero.
      lastTick_ = 0;
      clock_.start();
    }
  } else {
    tickTimer_.stop();
    clock_.invalidate();
  }
}

void KxAnimationDriver::onTick() {
  advance();
  restartTickTimer();
}

void KxAnimationDriver::restartTickTimer() {
  if (!tickTimer_.isActive()) tickTimer_.start(kIntervalMs);
}

// NOTE: an animation advanced here may stop (and leave the list) or delete others: the index
// is adjusted by unregisterAnimation, so the walk neither skips nor repeats an entry.
void KxAnimationDriver::advance() {
  const uint64_t now = clock_.elapsed();
  const int delta = int(now - lastTick_);
  lastTick_ = now;
  if (delta == 0) return;
  for (advancing_ = 0; advancing_ < int(running_.size()); ++advancing_) {
    KxAbstractAnimation* animation = running_[advancing_];
    const int step = animation->direction() == KxAbstractAnimation::Backward ? -delta : delta;
    animation->setCurrentTime(animation->totalCurrentTime() + step);
  }
  advancing_ = -1;
}
