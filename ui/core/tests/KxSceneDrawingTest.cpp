/*
 * Draws item trees through a scene into a window canvas and checks single pixels. The cases are
 * z-order, opacity that multiplies down the tree, disabled items drawn grey or skipped, the clip
 * flags, a view transform with a clip region, and which items an exposed rectangle lets through.
 * Each test builds items under an unpainted root that fills the canvas, draws, then reads ARGB
 * values, using pixelNear where blending may round.
 */
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/SceneRecorders.h"

#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxRegion.h"

#include "ui/core/tests/PixelNear.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {


// Creates a rect item attached to parent, or parentless when parent is null. Its geometry is given
// in the parent's coordinates, so test positions are relative to the parent.
KxGraphicsRectItem* rectItem(KxGraphicsItem* parent, const KxRectF& geometry,
                             const KxColor& color) {
  auto* item = new KxGraphicsRectItem(parent);
  item->setGeometry(geometry.x, geometry.y, geometry.width, geometry.height);
  item->setColor(color);
  return item;
}

// A scene drawn into a 60 x 40 window canvas, which stores premultiplied pixels.
class KxSceneDrawingTest : public GdiplusTest {
 protected:
  // The canvas must be begun before any painting. The root has ItemHasNoContents, so only its
  // children put pixels down, and it spans the whole 60 x 40 area.
  void SetUp() override {
    canvas_.resize(60, 40);
    ASSERT_TRUE(canvas_.begin());
    root_ = sceneItem(L"root", nullptr, {0, 0, 60, 40});
    root_->setFlag(KxGraphicsItem::ItemHasNoContents);
    scene_.addItem(root_);
  }
  // Ends the canvas begun in SetUp.
  void TearDown() override { canvas_.end(); }
  void draw() {
    // Draws with no view transform over the whole canvas. The saved-count check catches any item
    // path that saves painter state without restoring it.
    KxPainter painter(&canvas_);
    scene_.drawItems(&painter, nullptr, {0, 0, 60, 40});
    EXPECT_EQ(painter.savedCount(), 0) << "every saved state restored";
  }

  KxCanvas canvas_;
  KxGraphicsScene scene_;
  KxGraphicsItem* root_ = nullptr;
};

// Red 200, green 40: drawn opaque it reads back as 0xFFC82800.
const KxColor kRed(200, 40, 0);

}  // namespace

TEST_F(KxSceneDrawingTest, OpaqueItemsPaintInZOrderAtTheirPositions) {
  // Default z is 0, so the blue rect at z -1 goes under the red one where they overlap, from 10 to
  // 20.
  rectItem(root_, {0, 0, 20, 20}, kRed);
  rectItem(root_, {10, 10, 20, 20}, KxColor(0, 0, 255))->setZValue(-1);
  draw();
  EXPECT_TRUE(pixelNear(canvas_.pixel(15, 15), 0xFFC82800)) << "the red one is above";
  EXPECT_TRUE(pixelNear(canvas_.pixel(25, 25), 0xFF0000FF));
  // Nothing covers 35,35, and an untouched pixel reads zero.
  EXPECT_EQ(canvas_.pixel(35, 35), 0u);
}

TEST_F(KxSceneDrawingTest, TranslucentAndDisabledItemsAreCompositedThroughALayer) {
  // At opacity 0.5, premultiplied red 200 becomes 100 (0x64) and green 40 becomes 20 (0x14), with
  // alpha about 128.
  rectItem(root_, {0, 0, 10, 10}, kRed)->setOpacity(0.5);
  rectItem(root_, {20, 0, 10, 10}, kRed)->setEnabled(false);
  // Its child at 0,10 in this item's coordinates lands at canvas 40,10, so 45,15 lies in both.
  KxGraphicsItem* half = rectItem(root_, {40, 0, 20, 20}, kRed);
  half->setOpacity(0.5);
  rectItem(half, {0, 10, 10, 10}, kRed)->setOpacity(0.5);
  draw();
  EXPECT_TRUE(pixelNear(canvas_.pixel(5, 5), 0x80641400)) << "half-transparent";
  // Grey is 0.3 red + 0.59 green + 0.11 blue = 83.6.
  EXPECT_TRUE(pixelNear(canvas_.pixel(25, 5), 0xFF545454)) << "disabled: grey, opaque";
  // Opacity multiplies down the tree: the child is drawn at 0.25 over its parent's 0.5.
  // Alpha 0.25 + 0.5 * 0.75 = 0.625; premultiplied red 200 * 0.625 = 125, green 25.
  EXPECT_TRUE(pixelNear(canvas_.pixel(45, 15), 0xA07D1900)) << "0.25 over 0.5";
}

TEST_F(KxSceneDrawingTest, DisabledTopLevelItemIsNotPainted) {
  // A parentless item added straight to the scene is top-level. Disabled there, it draws nothing
  // at all, unlike the greyed child in the previous test.
  KxGraphicsItem* other = rectItem(nullptr, {0, 0, 10, 10}, kRed);
  scene_.addItem(other);
  other->setEnabled(false);
  draw();
  EXPECT_EQ(canvas_.pixel(5, 5), 0u);
}

TEST_F(KxSceneDrawingTest, ClipFlagsLimitTheItemAndItsChildren) {
  KxGraphicsRectItem* clipper = rectItem(root_, {0, 0, 20, 20}, KxColor(0, 0, 255));
  clipper->setFlag(KxGraphicsItem::ItemClipsToShape);
  // The clip rect covers only the left half, 0 to 10, so the blue painting stops at x 10.
  clipper->setClipRect({0, 0, 10, 20});
  // The child at y 25 lies outside the parent's 20 x 20 shape yet is painted, since
  // ItemClipsToShape limits only the item itself.
  rectItem(clipper, {0, 25, 30, 5}, kRed);
  KxGraphicsRectItem* box = rectItem(root_, {30, 0, 10, 10}, KxColor(0, 0, 255));
  // This flag clips the children but not the box itself. The red 20 x 20 child is cut to the box's
  // 10 x 10 at 30 to 40.
  box->setFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  rectItem(box, {0, 0, 20, 20}, kRed);
  draw();
  EXPECT_TRUE(pixelNear(canvas_.pixel(5, 5), 0xFF0000FF));
  EXPECT_EQ(canvas_.pixel(15, 5), 0u) << "own painting clipped to the clip rect";
  EXPECT_TRUE(pixelNear(canvas_.pixel(25, 27), 0xFFC82800)) << "its children are not clipped";
  EXPECT_TRUE(pixelNear(canvas_.pixel(35, 5), 0xFFC82800));
  EXPECT_EQ(canvas_.pixel(45, 5), 0u) << "the child is clipped to its parent";
  EXPECT_EQ(canvas_.pixel(35, 15), 0u);
}

TEST_F(KxSceneDrawingTest, ViewTransformAndClipRegionApply) {
  KxGraphicsRectItem* item = rectItem(root_, {0, 0, 20, 20}, kRed);
  item->setFlag(KxGraphicsItem::ItemClipsToShape);
  const KxRegion corner(KxRectF{0, 0, 4, 4});
  // The region is passed by pointer; it is a local that stays alive through the draw below.
  item->setClipRegion(&corner);
  KxPainter painter(&canvas_);
  // The shift of 10,5 moves item pixel 1,1 to canvas 11,6. The clip corner 0..4 becomes 10..14
  // across and 5..9 down, so 16,11 is outside it.
  const KxTransform view = KxTransform::fromTranslate(10, 5);
  scene_.drawItems(&painter, &view, {0, 0, 60, 40});
  EXPECT_TRUE(pixelNear(canvas_.pixel(11, 6), 0xFFC82800)) << "moved by the view transform";
  EXPECT_EQ(canvas_.pixel(1, 1), 0u);
  EXPECT_EQ(canvas_.pixel(16, 11), 0u) << "outside the clip region";
}

TEST_F(KxSceneDrawingTest, OnlyExposedItemsPaintAndContainedChildrenFollowTheirParent) {
  rectItem(root_, {0, 0, 10, 10}, kRed);
  KxGraphicsRectItem* distant = rectItem(root_, {40, 0, 10, 10}, kRed);
  // Its child lies outside it, inside the exposed area; with ItemContainsChildren it is
  // skipped together with its parent.
  distant->setFlag(KxGraphicsItem::ItemContainsChildren);
  // At -35,20 relative to its parent at 40,0, the child lands at canvas 5..15 by 20..30, inside
  // the exposed area.
  rectItem(distant, {-35, 20, 10, 10}, kRed);
  KxPainter painter(&canvas_);
  // Only the left 30 columns are exposed, so the item at 40 is skipped.
  scene_.drawItems(&painter, nullptr, {0, 0, 30, 40});
  EXPECT_TRUE(pixelNear(canvas_.pixel(5, 5), 0xFFC82800));
  EXPECT_EQ(canvas_.pixel(45, 5), 0u) << "not exposed";
  EXPECT_EQ(canvas_.pixel(10, 25), 0u) << "the contained child went with its parent";
  distant->setFlag(KxGraphicsItem::ItemContainsChildren, false);
  // The same painter draws again; with the flag cleared, the child is reached on its own.
  scene_.drawItems(&painter, nullptr, {0, 0, 30, 40});
  EXPECT_TRUE(pixelNear(canvas_.pixel(10, 25), 0xFFC82800));
}
