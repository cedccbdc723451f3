/*
 * Tests the global cursor while the mouse hovers a draggable widget. Hovering sets the pointing
 * hand and saves the cursor it replaces. Moving away, hiding the widget or deleting it brings the
 * I-beam back. SetUp applies the I-beam first so that a restore can be seen. TearDown expects no
 * saved cursor left and resets the current one, so the next test starts fresh.
 */
#include "ui/widgets/tests/WidgetWorld.h"
#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/resource/KxCursor.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

namespace {

// A draggable widget at (0, 0, 50, 50); the cursor before the hover is the I-beam.
class KxWidgetCursorTest : public GdiplusTest {
 protected:
  void SetUp() override {
    KxCursor::apply(KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::IBeam)));
    widget_ = world_.add(new KxWidgetItem);
    widget_->setRect({0, 0, 50, 50});
    widget_->setFlag(KxGraphicsItem::ItemIsDraggable);
  }
  void TearDown() override {
    EXPECT_EQ(KxCursor::savedCount(), 0);
    KxCursor::resetCurrent();
  }
  // Returns -1 when there is no current cursor, so a missing cursor fails the comparison instead
  // of being dereferenced.
  static int shape() { return KxCursor::current() ? KxCursor::current()->shape() : -1; }

  WidgetWorld world_;
  KxWidgetItem* widget_ = nullptr;
};

TEST_F(KxWidgetCursorTest, HoverShowsTheHandAndLeavingRestoresTheSavedCursor) {
  // (10, 10) lies inside the 50 x 50 widget, and (200, 200) lies outside it.
  world_.move(10, 10);
  EXPECT_EQ(shape(), KxCursor::PointingHand);
  EXPECT_EQ(KxCursor::savedCount(), 1);
  world_.move(200, 200);
  EXPECT_EQ(shape(), KxCursor::IBeam);
}

TEST_F(KxWidgetCursorTest, AHoveredWidgetThatHidesRestoresTheSavedCursor) {
  world_.move(10, 10);
  // The I-beam returns as soon as the hovered widget hides. The saved count is checked only after
  // a further move.
  widget_->setVisible(false);
  EXPECT_EQ(shape(), KxCursor::IBeam);
  world_.move(20, 20);
  EXPECT_EQ(KxCursor::savedCount(), 0);
}

TEST_F(KxWidgetCursorTest, AHoveredWidgetThatIsDeletedRestoresTheSavedCursor) {
  world_.move(10, 10);
  delete widget_;
  EXPECT_EQ(shape(), KxCursor::IBeam);
}

TEST_F(KxWidgetCursorTest, AWidgetThatIsNotDraggableKeepsTheCursor) {
  // Without the draggable flag the hover neither changes nor saves the cursor.
  widget_->setFlag(KxGraphicsItem::ItemIsDraggable, false);
  world_.move(10, 10);
  EXPECT_EQ(shape(), KxCursor::IBeam);
  EXPECT_EQ(KxCursor::savedCount(), 0);
}

}  // namespace
