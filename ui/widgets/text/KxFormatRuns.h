#pragma once

#include <cstdint>
#include <vector>

// The format runs of a document: ascending start positions, each with the index of its char
// format; a run reaches to the next one's start or to the end of the text. Kept in step with
// every unit inserted or removed. Starts at one run [0] of format 0.
class KxFormatRuns {
 public:
  int count() const { return static_cast<int>(starts_.size()); }
  int32_t start(int run) const { return starts_[run]; }
  int32_t format(int run) const { return formats_[run]; }
  // The end of run: the next run's start, or length for the last one.
  int32_t end(int run, int length) const;
  // The last run whose start is at most position; -1 when there is none.
  int runAt(int position) const;

  // A unit entered at position: every later start moves right, and so does every start after
  // one equal to position (the run at position grows, the ones behind it move).
  void unitInserted(int position);
  // The unit at position left; length is the text's new length. Runs left empty are dropped.
  void unitRemoved(int position, int length);
  // A run of format from position on, up to the next run; one already starting there takes
  // the format.
  void setFormatFrom(int position, int32_t format);
  // Back to one run [0] keeping the first run's format.
  void reset();

 private:
  void shift(int position, int by);
  void dropEmptyRuns(int length);

  std::vector<int32_t> starts_{0};
  std::vector<int32_t> formats_{0};
};
