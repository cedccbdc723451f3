#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

// Read-back pixels of the drawing tests, compared channel by channel: GDI+ rounds premultiplied
// channels on its own.
constexpr int kPixelTolerance = 2;

inline int pixelChannel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

inline ::testing::AssertionResult pixelNear(uint32_t got, uint32_t want) {
  for (int shift : {24, 16, 8, 0}) {
    if (std::abs(pixelChannel(got, shift) - pixelChannel(want, shift)) > kPixelTolerance)
      return ::testing::AssertionFailure() << std::hex << "pixel 0x" << got << ", expected 0x"
                                           << want << " within " << std::dec << kPixelTolerance;
  }
  return ::testing::AssertionSuccess();
}
