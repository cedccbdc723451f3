#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

// Timing for the benchmark programs.

// The performance counter in milliseconds.
inline double nowMs() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

// Best of repeats runs of fn, in milliseconds: the machine is shared, and the fastest run is the
// least disturbed one.
template <typename Fn>
double bestMs(int repeats, Fn fn) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) {
    const double start = nowMs();
    fn();
    best = std::min(best, nowMs() - start);
  }
  return best;
}

// The middle value of interleaved rounds: steadier than the best when two figures are compared
// round by round.
inline double medianMs(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
