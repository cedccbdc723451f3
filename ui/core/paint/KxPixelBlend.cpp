/*
 * Composites premultiplied ARGB rows source-over, channel by channel with integer arithmetic, so
 * buffer blits need no GDI+ call.
 */
#include "ui/core/paint/KxPixelBlend.h"

namespace {

// c * k / 255, rounded, for c and k in 0..255.
inline uint32_t scale(uint32_t c, uint32_t k) {
  const uint32_t t = c * k + 128;
  // Divides by 255 with shifts: c = 128, k = 127 gives t = 16384, then (16384 + 64) >> 8 = 64, the
  // rounded 63.75.
  return (t + (t >> 8)) >> 8;
}

}  // namespace

void kxBlendPremultipliedRow(uint32_t* dst, const uint32_t* src, int count) {
  for (int i = 0; i < count; ++i) {
    const uint32_t s = src[i];
    const uint32_t a = s >> 24;
    // An opaque source replaces the pixel; an all-zero source leaves it untouched.
    if (a == 255) {
      dst[i] = s;
    } else if (s != 0) {
      const uint32_t d = dst[i], keep = 255 - a;
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Each channel, alpha included, is the source plus the destination scaled by 255 - a,
        // capped at 255.
        const uint32_t c = ((s >> shift) & 0xff) + scale((d >> shift) & 0xff, keep);
        out |= (c > 255 ? 255 : c) << shift;
      }
      dst[i] = out;
    }
  }
}
