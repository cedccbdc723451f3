/*
 * Paints single items straight into a 60 x 40 layer canvas, without a scene, and checks pixels. It
 * covers a nine-patch pixmap item drawn whole at its natural size and sliced when larger, and the
 * centre-source arithmetic behind the slicing. It also covers rect, pixmap and text items, with
 * the pixmap tests reading the 22 x 22 edit frame resource.
 */
#include "ui/core/tests/GdiplusSession.h"

#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/item/KxNinePatchCentre.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class KxSimpleItemsTest : public GdiplusTest {
 protected:
  void SetUp() override {
    layer_ = KxCanvas::createLayer(60, 40);
    ASSERT_TRUE(layer_);
  }
  // Calls the item's own paint with a null second argument, so no scene position or transform
  // plays a part.
  void paint(KxGraphicsItem& item) {
    KxPainter painter(layer_.get());
    item.paint(&painter, nullptr);
  }
  // Top byte of the ARGB pixel, which is its coverage whatever the colour.
  uint32_t alpha(int x, int y) const { return layer_->pixel(x, y) >> 24; }

  std::unique_ptr<KxCanvas> layer_;
};

}  // namespace

// The edit frame is a 22 x 22 box, white inside a 1-pixel border.
TEST_F(KxSimpleItemsTest, NinePatchAtItsOwnSizeIsDrawnWholeNotSliced) {
  KxGraphicsMarginsPixmapItem item;
  item.setPixmap(KxPixmap(L"kxgui:edit_normal.png"));
  item.setMargins({6, 6, 6, 6});
  // With no size set, the item takes its pixmap's 22 x 22.
  ASSERT_TRUE(kxFuzzyEqual(item.rect(), {0, 0, 22, 22}));
  paint(item);
  EXPECT_EQ(layer_->pixel(11, 11), 0xFFFFFFFFu) << "the centre came with the whole pixmap";
}

TEST_F(KxSimpleItemsTest, NinePatchLargerThanItsPixmapLeavesTheCentreUnlessAsked) {
  KxGraphicsMarginsPixmapItem item;
  item.setPixmap(KxPixmap(L"kxgui:edit_normal.png"));
  item.setMargins({6, 6, 6, 6});
  // 40 x 30 is larger than the pixmap, so the margins slice it and the centre is left empty by
  // default.
  item.setSize(40, 30);
  paint(item);
  EXPECT_EQ(alpha(20, 15), 0u) << "sliced: borders only";
  EXPECT_EQ(alpha(0, 15), 0xFFu);
  item.setDrawCentre(true);
  paint(item);
  EXPECT_EQ(layer_->pixel(20, 15), 0xFFFFFFFFu) << "the centre stretched into the middle";
}

// Rects here are inclusive: 0..39 is 40 wide, and the pixmap's inner part is 6..15. When
// stretched, the source's right edge moves in from 15 to 14. At the same inner size (0..21) it
// stays at 15. With zero right and bottom margins it reaches 21, the pixmap's last pixel.
TEST(KxNinePatchCentre, SourceEdgeMovesInOnlyWhenStretched) {
  struct Case {
    const char* name;
    KxRect target;
    KxMargins margins;
    KxRect source;
  } cases[] = {
      {"stretched both ways", {0, 0, 39, 29}, {6, 6, 6, 6}, {6, 6, 14, 14}},
      {"same inner size", {0, 0, 21, 21}, {6, 6, 6, 6}, {6, 6, 15, 15}},
      {"no right or bottom margin", {0, 0, 39, 29}, {6, 6, 0, 0}, {6, 6, 21, 21}},
  };
  for (const Case& c : cases) {
    const KxNinePatchCentre centre = kxNinePatchCentre(c.target, 22, 22, c.margins);
    EXPECT_EQ(centre.source.left, c.source.left) << c.name;
    EXPECT_EQ(centre.source.top, c.source.top) << c.name;
    EXPECT_EQ(centre.source.right, c.source.right) << c.name;
    EXPECT_EQ(centre.source.bottom, c.source.bottom) << c.name;
    // The target centre sits inside the target's margins in every case, stretched or not.
    EXPECT_EQ(centre.target.left, c.target.left + c.margins.left) << c.name;
    EXPECT_EQ(centre.target.right, c.target.right - c.margins.right) << c.name;
  }
}

TEST_F(KxSimpleItemsTest, RectPixmapAndTextItemsPaintTheirContent) {
  KxGraphicsRectItem rect;
  rect.setRect({0, 0, 10, 10});
  rect.setColor(KxColor(0, 128, 0));
  paint(rect);
  EXPECT_EQ(layer_->pixel(5, 5), 0xFF008000u);
  EXPECT_EQ(layer_->pixel(10, 5), 0u);

  KxGraphicsPixmapItem pixmap;
  pixmap.setPixmap(KxPixmap(L"kxgui:edit_normal.png"));
  EXPECT_TRUE(kxFuzzyEqual(pixmap.rect(), {0, 0, 22, 22}));
  // 30.4 rounds to 30, so the pixmap covers 30..51 with its white centre at 41, and column 29
  // stays clear.
  pixmap.setOffset({30.4, 0});
  paint(pixmap);
  EXPECT_EQ(layer_->pixel(41, 11), 0xFFFFFFFFu) << "at the rounded offset";
  EXPECT_EQ(alpha(29, 11), 0u);

  KxGraphicsSimpleTextItem text;
  text.setText(L"Install");
  const KxRectF measured = text.rect();
  EXPECT_GT(measured.width, 10);
  EXPECT_GT(measured.height, 5);
  // Changing the size must invalidate the measured rect.
  text.setFontSize(28);
  EXPECT_GT(text.rect().width, measured.width) << "a larger size measures again";
  // A colour change keeps the larger measurement.
  text.setColor(KxColor(255, 0, 0));
  EXPECT_GT(text.rect().width, measured.width);
}
