/*
 * Measures milliseconds since start from the set source, or the monotonic timer when none is set.
 */
#include "ui/widgets/animation/KxAnimationClock.h"

#include "ui/core/runtime/KxElapsedTimer.h"

uint64_t KxAnimationClock::now() const { return source_ ? source_() : elapsedMs(); }

void KxAnimationClock::start() {
  start_ = now();
  valid_ = true;
}

uint64_t KxAnimationClock::elapsed() const { return valid_ ? now() - start_ : 0; }
