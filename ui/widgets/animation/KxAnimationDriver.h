#pragma once

#include "ui/widgets/animation/KxAnimationClock.h"

#include "ui/core/runtime/KxTimer.h"

#include <cstdint>
#include <vector>

class KxAbstractAnimation;

// Advances every running animation from one timer, by the wall time measured since the last
// tick, so a late tick advances them by its real delay. New animations wait for the start-stop
// timer, which also stops the ticks when none is left. One per process, created on first use.
class KxAnimationDriver {
 public:
  static constexpr int kIntervalMs = 16;

  static KxAnimationDriver& instance();
  // Use instance(); public only for the singleton's publication.
  KxAnimationDriver();

  void registerAnimation(KxAbstractAnimation* animation);
  void unregisterAnimation(KxAbstractAnimation* animation);
  // Moves each running animation on by the time since the last advance.
  void advance();

  // The clock whose elapsed time drives the animations (tests step a source of their own).
  KxAnimationClock& clock() { return clock_; }
  size_t runningCount() const { return running_.size(); }
  size_t waitingCount() const { return waiting_.size(); }
  int leafCount() const { return leafCount_; }
  bool isTicking() const { return tickTimer_.isActive(); }

 private:
  void onStartStop();
  void onTick();
  void restartTickTimer();

  KxTimer tickTimer_;
  KxTimer startStopTimer_;
  KxAnimationClock clock_;
  uint64_t lastTick_ = 0;
  std::vector<KxAbstractAnimation*> running_;
  std::vector<KxAbstractAnimation*> waiting_;
  int leafCount_ = 0;
  int advancing_ = -1;  // index of the animation being advanced, -1 outside advance
};
