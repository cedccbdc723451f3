#include "ui/widgets/frame/KxFrameScheduler.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"

#include "ui/core/object/KxSingleton.h"

#include <atomic>
#include <climits>
#include <utility>
#include <vector>

KxFrameScheduler& KxFrameScheduler::instance() {
  // Never destroyed: its timer may outlive any static order.
  static std::atomic<KxFrameScheduler*> slot{nullptr};
  return *kxPublishOnce(slot);
}

KxFrameScheduler::KxFrameScheduler() { timer_.onTimeout([this](KxTimer*) { onTimeout(); }); }

void KxFrameScheduler::schedule(KxGraphicsFrameItem* item, int delayMs) {
  if (delayMs <= 0) {
    if (pending_.erase(item) && pending_.empty()) timer_.stop();
    return;
  }
  pending_[item] = delayMs;
  if (!timer_.isActive() || delayMs < timer_.interval()) retime();
}

int KxFrameScheduler::remaining(const KxGraphicsFrameItem* item) const {
  auto found = pending_.find(const_cast<KxGraphicsFrameItem*>(item));
  return found == pending_.end() ? 0 : found->second;
}

void KxFrameScheduler::retime() {
  int shortest = INT_MAX;
  for (const auto& entry : pending_)
    if (entry.second > 0 && entry.second < shortest) shortest = entry.second;
  if (shortest == INT_MAX)
    timer_.stop();
  else
    timer_.restart(shortest);
}

// NOTE: advanceFrame schedules and unschedules items, and may destroy some: the walk goes over
// a snapshot and looks each item up again before touching it.
void KxFrameScheduler::onTimeout() {
  const int elapsed = timer_.interval();
  std::vector<KxGraphicsFrameItem*> snapshot;
  snapshot.reserve(pending_.size());
  for (const auto& entry : pending_) snapshot.push_back(entry.first);
  for (KxGraphicsFrameItem* item : snapshot) {
    auto found = pending_.find(item);
    if (found == pending_.end() || found->second <= 0) continue;
    found->second -= elapsed;
    if (found->second > 0) continue;
    pending_.erase(found);
    item->advanceFrame();
  }
  retime();
}
