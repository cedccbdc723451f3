/*
 * Tests the progress bar, a skinned widget whose child fill item shows the value's share of the
 * bar's inner width. The value is clamped to the range from 0 to the maximum of 1, and NaN is
 * refused. The fill width is recomputed from the value, the bar's width and its inner margins.
 * Painting goes through a GDI+ layer, so the tests run in the GdiplusTest fixture.
 */
#include "ui/widgets/controls/KxProgressBar.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/resource/KxUrl.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using KxProgressBarTest = GdiplusTest;

TEST_F(KxProgressBarTest, ADefaultBarIsSkinnedAndEmpty) {
  KxProgressBar bar;
  EXPECT_EQ(bar.name(), KxString(L"progressBar"));
  EXPECT_DOUBLE_EQ(bar.rect().width, 120);
  EXPECT_DOUBLE_EQ(bar.rect().height, 22);
  EXPECT_EQ(bar.fillItem()->name(), KxString(L"rect"));
  EXPECT_EQ(bar.fillItem()->parentItem(), &bar);
  EXPECT_DOUBLE_EQ(bar.value(), 0);
  EXPECT_DOUBLE_EQ(bar.maximum(), 1);
}

// The fill stretches its image's middle along the filled part, not only its two ends.
TEST_F(KxProgressBarTest, TheFilledPartIsDrawnFromEndToEnd) {
  KxProgressBar bar;
  bar.setFillImage(KxUrl("kxgui:btn_4word_normal.png"));
  bar.setValue(1);
  // The layer has the bar's size, and the painter is moved to the fill's position, so the fill
  // lands where it sits in the bar.
  auto layer = KxCanvas::createLayer(120, 22);
  ASSERT_TRUE(layer);
  {
    KxPainter painter(layer.get());
    const KxPointF at = bar.fillItem()->pos();
    painter.setTransform(KxTransform::fromTranslate(at.x, at.y));
    bar.fillItem()->paint(&painter, nullptr);
  }
  const int y = int(bar.fillItem()->rect().height / 2);
  // Along the fill's middle row, the alpha held in each pixel's top byte must be fully opaque at
  // points from near the left end to near the right.
  for (int x : {2, 30, 60, 90, 110}) EXPECT_EQ(layer->pixel(x, y) >> 24, 0xFFu) << "x " << x;
}

// The fill is the value's share of the inner width (the bar less the inner margins).
TEST_F(KxProgressBarTest, TheFillWidthIsTheValuesShareOfTheInnerWidth) {
  // Margins of 2 on each side leave 120 − 4 = 116. A third of 116 is 38.67, truncated to 38, and
  // the wider bar gives (220 − 4) / 2 = 108.
  const struct {
    const char* name;
    double width, value;
    int margin;
    double fill;
  } rows[] = {
      {"half of 116 units", 120, 0.5, 2, 58},
      {"all of 116 units", 120, 1, 2, 116},
      {"a third truncated", 120, 1.0 / 3, 2, 38},
      {"half of the whole bar without margins", 120, 0.5, 0, 60},
      {"a wider bar", 220, 0.5, 2, 108},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxProgressBar bar;
    bar.setInnerMargins(row.margin, row.margin, row.margin, row.margin);
    bar.setWidth(row.width);
    bar.setValue(row.value);
    EXPECT_DOUBLE_EQ(bar.fillItem()->rect().width, row.fill);
  }
}

TEST_F(KxProgressBarTest, TheFillFollowsTheBarsGeometry) {
  KxProgressBar bar;
  bar.setValue(0.5);
  bar.setWidth(60);
  // 28 is half of 56, which is the 60 less default margins of 4 in all.
  EXPECT_DOUBLE_EQ(bar.fillItem()->rect().width, 28);
  // An inner width below one unit leaves the fill as it was.
  bar.setWidth(4);
  EXPECT_DOUBLE_EQ(bar.fillItem()->rect().width, 28);
}

TEST_F(KxProgressBarTest, ValuesOutsideTheRangeAreClamped) {
  // Values above 1, infinity included, store 1, and values below 0 store 0.
  const struct {
    double value, stored;
  } rows[] = {{1.5, 1}, {-0.5, 0}, {0.25, 0.25}, {std::numeric_limits<double>::infinity(), 1}};
  for (const auto& row : rows) {
    KxProgressBar bar;
    bar.setValue(row.value);
    EXPECT_DOUBLE_EQ(bar.value(), row.stored) << "set " << row.value;
  }
}

// NaN passed every comparison of the clamp and was stored.
TEST_F(KxProgressBarTest, NaNIsRefusedAndTheValueStays) {
  KxProgressBar bar;
  bar.setValue(0.5);
  bar.setValue(std::numeric_limits<double>::quiet_NaN());
  // 58 is half of 116, the default 120 width less its margins, so the fill is unchanged too.
  EXPECT_DOUBLE_EQ(bar.value(), 0.5);
  EXPECT_DOUBLE_EQ(bar.fillItem()->rect().width, 58);
}

}  // namespace
