/*
 * Tests the free functions on KxRectF, which holds x, y, width and height: union, intersection,
 * overlap and containment, fuzzy equality, null and empty checks, and rounding to an inclusive
 * KxRect. It also tests KxTransform::setTranslation. Every table row is checked against all four
 * pair functions.
 */
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/geometry/KxTransform.h"

#include <gtest/gtest.h>

namespace {

// One pair of rectangles with the expected union, intersection and tests; a missing intersection
// is written as {0, 0, 0, 0}.
struct PairCase {
  const char* name;
  KxRectF a;
  KxRectF b;
  KxRectF united;
  KxRectF intersected;
  bool intersects;
  bool aContainsB;
};

::testing::AssertionResult same(const KxRectF& got, const KxRectF& want) {
  if (kxFuzzyEqual(got, want)) return ::testing::AssertionSuccess();
  // On failure, the rectangle that was got is printed as x, y, width, height.
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.width
                                       << ", " << got.height << ")";
}

}  // namespace

TEST(KxRectMath, UnionIntersectionAndContainment) {
  const PairCase cases[] = {
      {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}, true, false},
      {"nested", {0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}, {2, 2, 3, 3}, true, true},
      {"touching edges do not intersect", {0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 15, 10},
       {0, 0, 0, 0}, false, false},
      {"apart", {0, 0, 2, 2}, {8, 8, 2, 2}, {0, 0, 10, 10}, {0, 0, 0, 0}, false, false},
      {"an empty operand adds nothing", {1, 1, 4, 4}, {50, 50, 0, 0}, {1, 1, 4, 4},
       {0, 0, 0, 0}, false, false},
      {"equal", {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, true, true},
  };
  for (const PairCase& c : cases) {
    EXPECT_TRUE(same(kxUnited(c.a, c.b), c.united)) << c.name;
    EXPECT_TRUE(same(kxIntersected(c.a, c.b), c.intersected)) << c.name;
    EXPECT_EQ(kxIntersects(c.a, c.b), c.intersects) << c.name;
    EXPECT_EQ(kxContains(c.a, c.b), c.aContainsB) << c.name;
  }
}

// Left and top edges are inside and right and bottom edges are not, so x 15 = 10 + 5 and y 25 = 20
// + 5 fall outside.
TEST(KxRectMath, PointsOnTheLeftAndTopEdgesAreInside) {
  const KxRectF r{10, 20, 5, 5};
  EXPECT_TRUE(kxContains(r, KxPointF{10, 20}));
  EXPECT_TRUE(kxContains(r, KxPointF{14.9, 24.9}));
  EXPECT_FALSE(kxContains(r, KxPointF{15, 22}));
  EXPECT_FALSE(kxContains(r, KxPointF{12, 25}));
}

TEST(KxRectMath, FuzzyEqualityAndNullness) {
  // Differences of about 1e-12 compare equal, but 0.001 does not.
  EXPECT_TRUE(kxFuzzyEqual({0, 0, 10, 10}, {1e-13, 0, 10 + 1e-12, 10}));
  EXPECT_FALSE(kxFuzzyEqual({0, 0, 10, 10}, {0, 0, 10.001, 10}));
  // kxIsNull needs both width and height near zero, while kxIsEmpty holds with either one zero.
  EXPECT_TRUE(kxIsNull({5, 5, 1e-13, 0}));
  EXPECT_FALSE(kxIsNull({0, 0, 1, 0}));
  EXPECT_TRUE(kxIsEmpty({0, 0, 1, 0}));
}

TEST(KxRectMath, RoundsToInclusiveIntegerRectangles) {
  struct Case {
    KxRectF in;
    KxRect out;
  } cases[] = {
      {{0, 0, 10, 5}, {0, 0, 9, 4}},
      {{0.5, 1.4, 9.6, 2.2}, {1, 1, 9, 3}},
      {{-2.5, -0.5, 5, 1}, {-2, 0, 2, 0}},
  };
  // The rows agree with rounding each edge half up, as floor(v + 0.5), and taking 1 from right and
  // bottom. For example, 0.5 + 9.6 = 10.1 rounds to 10, giving right 9, and -2.5 rounds to -2.
  for (const Case& c : cases) {
    const KxRect r = kxToInclusiveRect(c.in);
    EXPECT_EQ(r.left, c.out.left);
    EXPECT_EQ(r.top, c.out.top);
    EXPECT_EQ(r.right, c.out.right);
    EXPECT_EQ(r.bottom, c.out.bottom);
  }
}

TEST(KxTransform, SetTranslationKeepsTheRestAndReclassifies) {
  KxTransform t = KxTransform::fromScale(2, 3);
  // setTranslation changes only the offset: scale (2, 3) plus offset (5, 7) maps (1, 1) to (7,
  // 10), and the type stays Scaling.
  t.setTranslation(5, 7);
  EXPECT_EQ(t.type(), KxTransform::Scaling);
  EXPECT_DOUBLE_EQ(t.map(KxPointF{1, 1}).x, 7);
  EXPECT_DOUBLE_EQ(t.map(KxPointF{1, 1}).y, 10);
  KxTransform moved;
  moved.setTranslation(4, 0);
  EXPECT_EQ(moved.type(), KxTransform::Translation);
  // A zero offset on an otherwise identity transform makes it identity again.
  moved.setTranslation(0, 0);
  EXPECT_TRUE(moved.isIdentity());
}
