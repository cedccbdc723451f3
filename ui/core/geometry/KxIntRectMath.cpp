/*
 * Helpers for inclusive integer rectangles. A rectangle whose right lies left of its left, or
 * whose bottom lies above its top, counts as null: it never intersects, contains or is contained,
 * and a union skips it.
 */
#include "ui/core/geometry/KxIntRectMath.h"

#include <algorithm>

bool kxIsNullRect(const KxRect& r) { return r.right < r.left || r.bottom < r.top; }

bool kxSameRect(const KxRect& a, const KxRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool kxIntersects(const KxRect& a, const KxRect& b) {
  if (kxIsNullRect(a) || kxIsNullRect(b)) return false;
  // Shared edge pixels count: {0,0,9,9} and {9,0,19,9} both cover column 9, so they intersect.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool kxContains(const KxRect& outer, const KxRect& inner) {
  if (kxIsNullRect(outer) || kxIsNullRect(inner)) return false;
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

KxRect kxUnited(const KxRect& a, const KxRect& b) {
  if (kxIsNullRect(a)) return b;
  if (kxIsNullRect(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

KxRectF kxToRectF(const KxRect& r) {
  // Inclusive to sized: {2,3,11,7} gives x 2, y 3, width 10, height 5.
  return {double(r.left), double(r.top), double(r.right - r.left + 1),
          double(r.bottom - r.top + 1)};
}

std::wstring kxRectText(const KxRect& r) {
  return L"( " + std::to_wstring(r.left) + L", " + std::to_wstring(r.top) + L", " +
         std::to_wstring(r.right) + L", " + std::to_wstring(r.bottom) + L")";
}
