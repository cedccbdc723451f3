#include "base/KxBlockGrowth.h"

#include "base/MemPool.h"

#include <gtest/gtest.h>

namespace {

struct BandCase {
  int needed;
  int expected;
};

struct GrowthCase {
  int needed;
  int current;  // the block an append outgrows
  int expected;
};

}  // namespace

TEST(KxBlockGrowth, NeededBytesAreRoundedUpWithinTheirBand) {
  const BandCase cases[] = {
      {20, 32}, {32, 32},     {33, 48},     {63, 64},     {64, 64},
      {65, 128}, {4095, 4096}, {4096, 4096}, {4097, 8192},
  };
  for (const BandCase& c : cases)
    EXPECT_EQ(kxGrownBlockBytes(c.needed), c.expected) << c.needed << " bytes needed";
}

TEST(KxBlockGrowth, AnOutgrownBlockAtLeastDoubles) {
  const GrowthCase cases[] = {
      {34, 32, 64},        // one unit past a full block
      {24, 24, 48},        // a copy out of a shared block of that size
      {200, 64, 256},      // more than double: the need, rounded
      {1200, 1152, 2304},  // double, already a step of its band
      {4000, 2304, 8192},  // doubled to 4,608, then rounded to its band
      {(1 << 29) + 10, 1 << 29, (1 << 29) + 4096},  // no doubling near the address space's end
  };
  for (const GrowthCase& c : cases)
    EXPECT_EQ(kxAppendBlockBytes(c.needed, c.current), c.expected)
        << c.needed << " bytes needed, growing from " << c.current;
}

// A grown block that the pool serves fills the whole pool block it gets.
TEST(KxBlockGrowth, GrownSizesWithinThePoolAreItsBlockSizes) {
  for (int current = 20; current <= 256; current += 2) {
    for (int bytes : {kxGrownBlockBytes(current), kxAppendBlockBytes(current + 1, current)}) {
      if (bytes > 256) continue;
      void* block = mp_alloc(bytes);
      EXPECT_EQ(mp_size(block), static_cast<size_t>(bytes)) << "growing from " << current;
      mp_free(block);
    }
  }
}
