#include "KxBlockGrowth.h"

#include <algorithm>

namespace {

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

// Doubling a block beyond this would ask for more than a 32-bit process can hold.
constexpr int kLargestDoubledBytes = 1 << 29;

}  // namespace

int kxGrownBlockBytes(int neededBytes) {
  if (neededBytes < 64) return roundUp(neededBytes, 16);
  if (neededBytes < 4096) return roundUp(neededBytes, 64);
  return roundUp(neededBytes, 4096);
}

int kxAppendBlockBytes(int neededBytes, int currentBytes) {
  const int doubled = currentBytes < kLargestDoubledBytes ? 2 * currentBytes : currentBytes;
  return kxGrownBlockBytes(std::max(neededBytes, doubled));
}
