/*
 * Helpers for floating rectangles with half-open extents: a rectangle covers x up to, but not
 * including, x + width. Union and intersection skip empty inputs. Equality and conversion to
 * pixels go through the fuzzy tests and the half-up rounding of KxNumeric.
 */
#include "ui/core/geometry/KxRectMath.h"

#include "ui/core/geometry/KxNumeric.h"

#include <algorithm>

bool kxIsEmpty(const KxRectF& r) { return r.width <= 0 || r.height <= 0; }

bool kxIsNull(const KxRectF& r) { return kxFuzzyIsNull(r.width) && kxFuzzyIsNull(r.height); }

KxRectF kxUnited(const KxRectF& a, const KxRectF& b) {
  // b is tested first, so when both are empty a comes back unchanged.
  if (kxIsEmpty(b)) return a;
  if (kxIsEmpty(a)) return b;
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const double right = std::max(a.x + a.width, b.x + b.width);
  const double bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

KxRectF kxIntersected(const KxRectF& a, const KxRectF& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.width, b.x + b.width);
  const double bottom = std::min(a.y + a.height, b.y + b.height);
  // Disjoint or merely touching rectangles give the all-zero default.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

bool kxIntersects(const KxRectF& a, const KxRectF& b) {
  return !kxIsEmpty(a) && !kxIsEmpty(b) && !kxIsEmpty(kxIntersected(a, b));
}

bool kxContains(const KxRectF& r, const KxPointF& p) {
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

bool kxContains(const KxRectF& outer, const KxRectF& inner) {
  return !kxIsEmpty(inner) && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

namespace {

// kxFuzzyCompare cannot call 0 equal to anything but 0; near zero the absolute test decides.
bool fuzzyEqual(double a, double b) {
  return kxFuzzyCompare(a, b) || (kxFuzzyIsNull(a) && kxFuzzyIsNull(b));
}

}  // namespace

bool kxFuzzyEqual(const KxRectF& a, const KxRectF& b) {
  return fuzzyEqual(a.x, b.x) && fuzzyEqual(a.y, b.y) && fuzzyEqual(a.width, b.width) &&
         fuzzyEqual(a.height, b.height);
}

KxRectF kxTranslated(const KxRectF& r, double dx, double dy) {
  return {r.x + dx, r.y + dy, r.width, r.height};
}

KxRect kxToInclusiveRect(const KxRectF& r) {
  // Example: {0.4, 1.5, 10, 2} gives left 0, top 2, right round(10.4) - 1 = 9 and bottom
  // round(3.5) - 1 = 3.
  return {kxRound(r.x), kxRound(r.y), kxRound(r.x + r.width) - 1, kxRound(r.y + r.height) - 1};
}

KxRectF kxRounded(const KxRectF& r) {
  // Width is rounded on its own, not from the rounded edges: x 0.5, width 0.5 gives x 1, width 1,
  // while kxToInclusiveRect makes left 1 and right 0.
  return {double(kxRound(r.x)), double(kxRound(r.y)), double(kxRound(r.width)),
          double(kxRound(r.height))};
}
