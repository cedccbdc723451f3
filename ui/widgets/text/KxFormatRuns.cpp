/*
 * Keeps the sorted run starts in line with text edits. Insertions and removals shift the starts
 * through one shared loop, and a removal then prunes runs that collapsed or fell outside the text.
 * setFormatFrom uses a binary search either to retag a run starting at the position or to split
 * one there.
 */
#include "ui/widgets/text/KxFormatRuns.h"

#include <algorithm>

int32_t KxFormatRuns::end(int run, int length) const {
  return run + 1 < count() ? starts_[run + 1] : length;
}

int KxFormatRuns::runAt(int position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  // upper_bound finds the first start past position. With starts {0, 4}, position 4 gives index 2,
  // so run 1.
  return static_cast<int>(after - starts_.begin()) - 1;
}

void KxFormatRuns::shift(int position, int by) {
  bool afterEqual = false;
  for (int32_t& start : starts_) {
    // Only the first start equal to position stays put, and any later equal starts move. Example:
    // starts {0, 3, 3, 5} with an insertion at 3 become {0, 3, 4, 6}.
    if (start > position || (start == position && afterEqual)) {
      start += by;
    } else if (start == position) {
      afterEqual = true;
    }
  }
}

void KxFormatRuns::unitInserted(int position) { shift(position, 1); }

void KxFormatRuns::unitRemoved(int position, int length) {
  shift(position, -1);
  dropEmptyRuns(length);
}

void KxFormatRuns::dropEmptyRuns(int length) {
  // The loop walks backwards so erasing keeps lower indices valid. Run 0 is never dropped.
  for (int run = count() - 1; run >= 1; --run) {
    const int32_t start = starts_[run];
    if (start == starts_[run - 1] || start < 0 || start >= length) {
      starts_.erase(starts_.begin() + run);
      formats_.erase(formats_.begin() + run);
    }
  }
}

void KxFormatRuns::setFormatFrom(int position, int32_t format) {
  const auto at = std::lower_bound(starts_.begin(), starts_.end(), position);
  const auto index = at - starts_.begin();
  if (at != starts_.end() && *at == position) {
    formats_[index] = format;
    return;
  }
  starts_.insert(at, position);
  formats_.insert(formats_.begin() + index, format);
}

void KxFormatRuns::reset() {
  // An empty formats list falls back to format 0.
  const int32_t first = formats_.empty() ? 0 : formats_.front();
  starts_.assign(1, 0);
  formats_.assign(1, first);
}
