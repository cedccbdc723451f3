/*
 * Maps each variant type to a function that blends two values of that type, and gives an
 * empty-value function for any other type. Every blend is a straight line between the two ends: a
 * plain number is mixed directly, and a rectangle, point or size is mixed one field at a time.
 * Integer kinds are worked out in double and then truncated toward zero. KxVariantAnimation picks
 * one function per interval and calls it with the local progress.
 */
#include "ui/widgets/animation/KxInterpolators.h"

namespace {

// At x = 0 this gives a and at x = 1 it gives b. x is not clamped, so values outside [0, 1]
// extrapolate past the ends.
double mix(double a, double b, double x) { return (1 - x) * a + x * b; }
// Points and sizes are mixed the other way round, a(1 - x) + bx; the same value.
double mixComponent(double a, double b, double x) { return a * (1 - x) + b * x; }

// Truncates toward zero. For example, 10 to 20 at 0.25 gives 12.5, which becomes 12, and -10 to
// -20 at 0.25 gives -12.5, which becomes -12.
KxVariant interpolateInt(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant(int(mix(a.toInt(), b.toInt(), x)));
}
KxVariant interpolateUInt(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant(unsigned(mix(a.toUInt(), b.toUInt(), x)));
}
// Both ends pass through double, so magnitudes above 2^53 lose their low bits before the mix.
KxVariant interpolateLongLong(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant((long long)(mix(double(a.toLongLong()), double(b.toLongLong()), x)));
}
KxVariant interpolateULongLong(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant(
      (unsigned long long)(mix(double(a.toULongLong()), double(b.toULongLong()), x)));
}
KxVariant interpolateDouble(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant(mix(a.toDouble(), b.toDouble(), x));
}
// Reads both ends as double and mixes them in double; it narrows to float only for the result.
KxVariant interpolateFloat(const KxVariant& a, const KxVariant& b, double x) {
  return KxVariant(float(mix(a.toDouble(), b.toDouble(), x)));
}
KxVariant interpolateRectF(const KxVariant& a, const KxVariant& b, double x) {
  const KxRectF p = a.toRectF(), q = b.toRectF();
  return KxVariant(KxRectF{mix(p.x, q.x, x), mix(p.y, q.y, x), mix(p.width, q.width, x),
                           mix(p.height, q.height, x)});
}
// Left, top, width and height are mixed and truncated; the right and bottom follow.
KxVariant interpolateRect(const KxVariant& a, const KxVariant& b, double x) {
  const KxRect p = a.toRect(), q = b.toRect();
  // Worked case: left 0, right 9 (width 10) to left 10, right 29 (width 20) at x = 0.5 gives left
  // 5 and width 15. The result is right 19.
  const int left = int(mix(p.left, q.left, x));
  const int top = int(mix(p.top, q.top, x));
  // Width and height are inclusive counts, right - left + 1, so a rectangle whose right equals its
  // left has width 1.
  const int width = int(mix(p.right - p.left + 1, q.right - q.left + 1, x));
  const int height = int(mix(p.bottom - p.top + 1, q.bottom - q.top + 1, x));
  return KxVariant(KxRect{left, top, left + width - 1, top + height - 1});
}
KxVariant interpolatePointF(const KxVariant& a, const KxVariant& b, double x) {
  const KxPointF p = a.toPointF(), q = b.toPointF();
  return KxVariant(KxPointF{mixComponent(p.x, q.x, x), mixComponent(p.y, q.y, x)});
}
KxVariant interpolatePoint(const KxVariant& a, const KxVariant& b, double x) {
  const KxPoint p = a.toPoint(), q = b.toPoint();
  // Each coordinate is truncated after the mix, so a move from 0 to 3 stays at 0 until x reaches
  // 1/3.
  return KxVariant(KxPoint{int(mixComponent(p.x, q.x, x)), int(mixComponent(p.y, q.y, x))});
}
KxVariant interpolateSizeF(const KxVariant& a, const KxVariant& b, double x) {
  const KxSizeF p = a.toSizeF(), q = b.toSizeF();
  return KxVariant(
      KxSizeF{mixComponent(p.width, q.width, x), mixComponent(p.height, q.height, x)});
}
KxVariant interpolateSize(const KxVariant& a, const KxVariant& b, double x) {
  const KxSize p = a.toSize(), q = b.toSize();
  return KxVariant(KxSize{int(mixComponent(p.width, q.width, x)),
                          int(mixComponent(p.height, q.height, x))});
}

}  // namespace

// Ignores both ends and gives an empty KxVariant. It is the fallback for any unsupported type or
// mismatched pair.
KxVariant kxEmptyInterpolator(const KxVariant&, const KxVariant&, double) { return KxVariant(); }

// Types not listed, such as strings, fall through to the empty interpolator rather than failing.
KxInterpolator kxInterpolatorFor(KxVariant::Type type) {
  switch (type) {
    case KxVariant::Int: return interpolateInt;
    case KxVariant::UInt: return interpolateUInt;
    case KxVariant::LongLong: return interpolateLongLong;
    case KxVariant::ULongLong: return interpolateULongLong;
    case KxVariant::Double: return interpolateDouble;
    case KxVariant::Float: return interpolateFloat;
    case KxVariant::RectF: return interpolateRectF;
    case KxVariant::Rect: return interpolateRect;
    case KxVariant::PointF: return interpolatePointF;
    case KxVariant::Point: return interpolatePoint;
    case KxVariant::SizeF: return interpolateSizeF;
    case KxVariant::Size: return interpolateSize;
    default: return kxEmptyInterpolator;
  }
}
