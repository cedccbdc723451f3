/*
 * Checks how KxTransform sorts a 3x3 matrix into a class (Identity, Translation, Scaling,
 * Rotation, Shearing, Projection) and how it maps points, rounds integer results and inverts. The
 * six-argument constructor takes m11, m12, m21, m22, dx, dy, and full() adds the perspective
 * entries m13, m23 and m33. Entries within about 1e-13 of the identity's values count as equal, so
 * tiny drift does not change the class. type() is read again after each change, and a singular
 * matrix inverts to identity with its flag cleared.
 */
#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/geometry/KxTransform.h"

#include <gtest/gtest.h>

namespace {

// Pairs a transform with the class type() should report; the name goes into the failure message.
struct ClassCase {
  const char* name;
  KxTransform transform;
  KxTransform::Type type;
};

// A transform with one input point and the point it must map to, compared with EXPECT_DOUBLE_EQ.
struct MapCase {
  const char* name;
  KxTransform transform;
  KxPointF in;
  KxPointF out;
};

// The argument order differs from the six-argument constructor: m13 sits third here. In that
// constructor the third value is m21.
KxTransform full(double m11, double m12, double m13, double m21, double m22, double m23,
                 double dx, double dy, double m33) {
  return KxTransform(m11, m12, m13, m21, m22, m23, dx, dy, m33);
}

}  // namespace

// An m33 other than 1 makes a Projection even with zero perspective terms. The 30-degree case uses
// cos 30 ≈ 0.866 and sin 30 = 0.5.
TEST(KxTransform, ClassifiesLazilyWithFuzzyZeros) {
  const ClassCase cases[] = {
      {"default is identity", KxTransform(), KxTransform::Identity},
      {"tiny offsets are still identity", KxTransform(1, 0, 0, 1, 1e-13, -1e-13),
       KxTransform::Identity},
      {"offset only", KxTransform(1, 0, 0, 1, 3, 0), KxTransform::Translation},
      {"scale with offset", KxTransform(2, 0, 0, 0.5, 3, 4), KxTransform::Scaling},
      {"scale 1 + 1e-13 is no scaling", KxTransform(1 + 1e-13, 0, 0, 1, 0, 0),
       KxTransform::Identity},
      {"quarter turn", KxTransform(0, 1, -1, 0, 0, 0), KxTransform::Rotation},
      {"30 degrees", KxTransform(0.8660254037844386, 0.5, -0.5, 0.8660254037844386, 0, 0),
       KxTransform::Rotation},
      {"shear", KxTransform(1, 0, 0.5, 1, 0, 0), KxTransform::Shearing},
      {"perspective", full(1, 0, 0.001, 0, 1, 0, 0, 0, 1), KxTransform::Projection},
      {"m33 not 1", full(1, 0, 0, 0, 1, 0, 0, 0, 2), KxTransform::Projection},
  };
  for (const ClassCase& c : cases) EXPECT_EQ(c.transform.type(), c.type) << c.name;
}

// Each change must give a fresh class. After translate(5, 0) and scale(2, 2), t times its inverse
// is identity only up to rounding, and the fuzzy compare accepts that.
TEST(KxTransform, ReclassifiesAfterAChange) {
  KxTransform t;
  EXPECT_TRUE(t.isIdentity());
  t.translate(5, 0);
  EXPECT_EQ(t.type(), KxTransform::Translation);
  t.scale(2, 2);
  EXPECT_EQ(t.type(), KxTransform::Scaling);
  t = t * t.inverted();
  EXPECT_EQ(t.type(), KxTransform::Identity);
}

// Worked examples: scaling (2, 0, 0, 3, 1, 1) sends (3, 4) to (2*3+1, 3*4+1) = (7, 13). Shear m21
// = 0.5 sends (2, 4) to x = 2 + 0.5*4 = 4. For the projection, w = m23*y + m33 = 1*1 + 1 = 2, so
// (6, 2) divides down to (3, 1).
TEST(KxTransform, MapsPointsByClass) {
  const MapCase cases[] = {
      {"identity", KxTransform(), {3, 4}, {3, 4}},
      {"translation", KxTransform::fromTranslate(10, -2), {3, 4}, {13, 2}},
      {"scaling", KxTransform(2, 0, 0, 3, 1, 1), {3, 4}, {7, 13}},
      {"quarter turn", KxTransform(0, 1, -1, 0, 0, 0), {3, 4}, {-4, 3}},
      {"shear", KxTransform(1, 0, 0.5, 1, 0, 0), {2, 4}, {4, 4}},
      {"projection", full(2, 0, 0, 0, 2, 1, 0, 0, 1), {3, 1}, {3, 1}},
  };
  for (const MapCase& c : cases) {
    const KxPointF p = c.transform.map(c.in);
    EXPECT_DOUBLE_EQ(p.x, c.out.x) << c.name;
    EXPECT_DOUBLE_EQ(p.y, c.out.y) << c.name;
  }
}

// kxRound rounds halves toward positive infinity, not away from zero: 2.5 gives 3, but -2.5 gives
// -2 and -0.5 gives 0.
TEST(KxTransform, IntegerPointsRoundHalfUp) {
  const struct {
    double v;
    int rounded;
  } rounding[] = {{2.5, 3}, {-2.5, -2}, {2.4999, 2}, {-2.5001, -3}, {0.5, 1}, {-0.5, 0}, {7, 7}};
  for (const auto& r : rounding) EXPECT_EQ(kxRound(r.v), r.rounded) << r.v;

  // Mapping an integer point rounds the real result: (5, -5) scaled by 0.5 is (2.5, -2.5), which
  // gives (3, -2).
  const KxPoint p = KxTransform::fromScale(0.5, 0.5).map(KxPoint{5, -5});
  EXPECT_EQ(p.x, 3);   // 2.5
  EXPECT_EQ(p.y, -2);  // -2.5
}

// Sends (3, 4) through each transform and its inverse and expects it back within 1e-9. The last
// entry has perspective terms, so the inverse must undo the division by w as well.
TEST(KxTransform, InvertsEveryClass) {
  const KxTransform transforms[] = {
      KxTransform(),
      KxTransform::fromTranslate(7, -3),
      KxTransform(2, 0, 0, 4, 10, 20),
      KxTransform(0, 1, -1, 0, 5, 6),
      KxTransform(1, 0, 0.5, 1, 2, 3),
      full(2, 0, 0.01, 0, 2, 0.02, 1, 1, 1),
  };
  for (const KxTransform& t : transforms) {
    bool invertible = false;
    const KxTransform inverse = t.inverted(&invertible);
    ASSERT_TRUE(invertible) << "class " << t.type();
    const KxPointF there = t.map(KxPointF{3, 4});
    const KxPointF back = inverse.map(there);
    EXPECT_NEAR(back.x, 3, 1e-9) << "class " << t.type();
    EXPECT_NEAR(back.y, 4, 1e-9) << "class " << t.type();
  }
}

// Both 2x2 parts have a zero determinant: 0*2 - 0*0 and 1*4 - 2*2. inverted() then returns
// identity. The flag starts true so the test can see it cleared.
TEST(KxTransform, SingularMatricesAreNotInvertible) {
  const KxTransform singular[] = {KxTransform(0, 0, 0, 2, 0, 0), KxTransform(1, 2, 2, 4, 0, 0)};
  for (const KxTransform& t : singular) {
    bool invertible = true;
    EXPECT_TRUE(t.inverted(&invertible).isIdentity());
    EXPECT_FALSE(invertible);
  }
}
