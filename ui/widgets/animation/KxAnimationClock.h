#pragma once

#include <cstdint>
#include <functional>

// The animation driver's elapsed-time clock: milliseconds since start, read from the monotonic
// clock, or from a source a test steps by hand.
class KxAnimationClock {
 public:
  using Source = std::function<uint64_t()>;

  bool isValid() const { return valid_; }
  void start();
  void invalidate() { valid_ = false; }
  // Milliseconds since start; 0 while invalid.
  uint64_t elapsed() const;
  // Null goes back to the monotonic clock. Change it only while no animation runs.
  void setSource(Source source) { source_ = std::move(source); }

 private:
  uint64_t now() const;

  Source source_;
  uint64_t start_ = 0;
  bool valid_ = false;
};
