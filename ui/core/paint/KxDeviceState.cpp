/*
 * Updates the tracked clip the way GDI+ combines clips, and falls back to an unknown clip whenever
 * the result is no longer a known set of rectangles.
 */
#include "ui/core/paint/KxDeviceState.h"

#include <algorithm>

namespace {

// GDI+'s combine modes.
constexpr int kReplace = 0;
constexpr int kIntersect = 1;
constexpr int kUnion = 2;

}  // namespace

void KxDeviceState::combineClip(const std::vector<KxRect>& rects, bool known, int mode) {
  // A union with no clip still leaves everything visible.
  if (mode == kUnion) {
    if (clipKind != NoClip) clipKind = OtherClip;
    return;
  }
  if (mode != kReplace && mode != kIntersect) {
    clipKind = OtherClip;
    return;
  }
  if (!known) {
    clipKind = OtherClip;
    return;
  }
  if (mode == kReplace || clipKind == NoClip) {
    clipKind = RectsClip;
    clip = rects;
    return;
  }
  if (clipKind == OtherClip) return;
  // Pairwise intersections of disjoint rectangles stay disjoint: {(0,0,9,9)} with {(5,5,20,20)}
  // gives {(5,5,9,9)}, and if no pair overlaps the clip is empty.
  std::vector<KxRect> both;
  for (const KxRect& a : clip)
    for (const KxRect& b : rects) {
      const KxRect r{std::max(a.left, b.left), std::max(a.top, b.top),
                     std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
      if (r.left <= r.right && r.top <= r.bottom) both.push_back(r);
    }
  clip = std::move(both);
}
