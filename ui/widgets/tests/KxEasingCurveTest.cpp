#include "ui/widgets/animation/KxEasingCurve.h"

#include <gtest/gtest.h>

namespace {

double cube(double t) { return t * t * t; }

}  // namespace

// Rows with progress -1 and 2 show type 1 clamping to 0 and 1; type 3 is symmetric, giving 0.5 at
// 0.5 and 0.125 and 0.875 a quarter either side.
TEST(KxEasingCurve, GivesEachTypesValueAtAFewPoints) {
  const struct {
    int type;
    double t, value;
  } rows[] = {
      {0, 0.3, 0.3},    {1, 0.5, 0.25},    {2, 0.5, 0.75},   {2, 0.25, 0.4375},
      {3, 0.25, 0.125}, {3, 0.75, 0.875},  {3, 0.5, 0.5},    {4, 0.25, 0.375},
      {4, 0.75, 0.625}, {4, 0.5, 0.5},     {29, 0.4, 0.4},   {36, 0.7, 0.7},
      {40, 0.2, 0.2},   {7, 0.6, 0.6},     {1, -1, 0},       {1, 2, 1},
      {3, 1, 1},        {3, 0, 0},
  };
  for (const auto& row : rows) {
    KxEasingCurve curve(row.type);
    EXPECT_NEAR(curve.valueForProgress(row.t), row.value, 1e-12)
        << "type " << row.type << " at " << row.t;
  }
}

TEST(KxEasingCurve, ParametersTravelWithCopies) {
  // This type carries parameters with the defaults checked below; copying and assigning give a
  // separate block that holds the changed overshoot, while type 3 carries none.
  KxEasingCurve curve(KxEasingCurve::FirstBack + 2);
  ASSERT_NE(curve.parameters(), nullptr);
  EXPECT_EQ(curve.parameters()->subKind, 2);
  EXPECT_DOUBLE_EQ(curve.parameters()->period, 0.3);
  EXPECT_DOUBLE_EQ(curve.parameters()->amplitude, 1.0);
  EXPECT_DOUBLE_EQ(curve.parameters()->overshoot, 1.70158);
  curve.setOvershoot(2.5);
  const KxEasingCurve copy(curve);
  ASSERT_NE(copy.parameters(), nullptr);
  EXPECT_NE(copy.parameters(), curve.parameters());
  EXPECT_DOUBLE_EQ(copy.parameters()->overshoot, 2.5);
  KxEasingCurve assigned;
  assigned = curve;
  EXPECT_DOUBLE_EQ(assigned.parameters()->overshoot, 2.5);
  EXPECT_EQ(KxEasingCurve(3).parameters(), nullptr);
}

TEST(KxEasingCurve, CustomKeepsItsFunction) {
  KxEasingCurve curve;
  curve.setCustomType(cube);
  EXPECT_EQ(curve.type(), KxEasingCurve::Custom);
  EXPECT_NEAR(curve.valueForProgress(0.5), 0.125, 1e-12);
  curve.setType(KxEasingCurve::Custom);  // the function stays whatever it was
  EXPECT_NEAR(curve.valueForProgress(0.5), 0.125, 1e-12);
  // A copy keeps the custom function too.
  EXPECT_NEAR(KxEasingCurve(curve).valueForProgress(0.5), 0.125, 1e-12);
}
