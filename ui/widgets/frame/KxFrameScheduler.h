#pragma once

#include "ui/core/runtime/KxTimer.h"

#include <map>

class KxGraphicsFrameItem;

// Steps the frames of animated skin images: remembers for each frame item the milliseconds
// until its next frame and runs one timer at the shortest of them. One per process, created
// on first use. A frame item leaves it when it dies.
class KxFrameScheduler {
 public:
  static KxFrameScheduler& instance();
  // Use instance(); public only for the singleton's publication.
  KxFrameScheduler();

  // The item's next frame comes after delayMs; 0 or less takes the item out.
  void schedule(KxGraphicsFrameItem* item, int delayMs);
  void unschedule(KxGraphicsFrameItem* item) { schedule(item, 0); }
  // Milliseconds left for the item; 0 when it has nothing pending.
  int remaining(const KxGraphicsFrameItem* item) const;
  size_t pendingCount() const { return pending_.size(); }
  bool isTimerActive() const { return timer_.isActive(); }
  int interval() const { return timer_.interval(); }

 private:
  void onTimeout();
  // Restarts the timer at the smallest remaining delay, or stops it when nothing is pending.
  void retime();

  std::map<KxGraphicsFrameItem*, int> pending_;
  KxTimer timer_;
};
