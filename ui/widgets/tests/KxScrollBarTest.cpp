/*
 * Checks the vertical and horizontal scroll bar: where its thumb sits for a value, how steps
 * clamp, that NaN is refused, and how the wheel, clicks on the track and thumb drags change the
 * value. Most tests build a BarWorld, whose bar is 200 high with a 50 thumb, so the track is 150
 * and a value v puts the thumb top at 150·v. Input goes through the view's event dispatch, so
 * these tests also cover the routing to the bar and its thumb.
 */
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollBar.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/resource/KxPixmap.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using KxScrollBarTest = GdiplusTest;

// A vertical bar 200 high at (10, 10): thumb 50, track 150.
struct BarWorld : WidgetWorld {
  // The bar is placed at (10, 10), so view coordinates are the bar's local ones plus 10 on each
  // axis.
  KxScrollBar* bar = add(new KxScrollBar, 10, 10);

  BarWorld() { bar->setHeight(200); }

  // A positive delta moves the value back by one page and a negative one moves it forward, as the
  // wheel test shows.
  void wheel(double delta) {
    KxMouseWheelEvent event;
    event.delta = delta;
    KxEventDispatch::sendEvent(&view, &event);
  }
  // A mouse move the way the window reports it, with its movement since the last one.
  void moveFrom(int x, int y, int dx, int dy) {
    KxMouseMoveEvent event;
    // The event carries the end point of the move, while movement carries the step that led there.
    event.viewPos = event.windowPos = {x + dx, y + dy};
    event.movement = {dx, dy};
    KxEventDispatch::sendEvent(&view, &event);
  }
  double thumbY() const { return bar->thumb()->geometry().y; }
};

TEST_F(KxScrollBarTest, ANewBarIsVerticalWithAThumbOfFifty) {
  KxScrollBar bar;
  EXPECT_EQ(bar.orientation(), KxScrollBar::Vertical);
  EXPECT_EQ(bar.thumb()->name(), KxString(L"thumb"));
  EXPECT_TRUE(bar.thumb()->hasFlag(KxGraphicsItem::ItemIsDraggable));
  EXPECT_DOUBLE_EQ(bar.thumb()->rect().height, 50);
  // The bar's width comes from the background pixmap's width, not from a fixed number.
  EXPECT_DOUBLE_EQ(bar.rect().width, KxPixmap(KxUrl("kxgui:scroll_bk.png")).width());
  EXPECT_DOUBLE_EQ(bar.pageStep(), 0.1);
  EXPECT_EQ(bar.scrollArea(), nullptr);
}

TEST_F(KxScrollBarTest, TheThumbSitsAtTheValuesShareOfTheTrack) {
  BarWorld world;
  EXPECT_DOUBLE_EQ(world.bar->trackLength(), 150);
  world.bar->setValue(0.5);
  EXPECT_DOUBLE_EQ(world.thumbY(), 75);
  world.bar->setOrientation(KxScrollBar::Horizontal);
  // Horizontal at width 250 the track is 250 − 50 = 200, so value 0.5 puts the thumb at x = 100.
  world.bar->setWidth(250);
  // The geometry change alone is not relied on to reposition the thumb.
  world.bar->moveThumb();
  EXPECT_DOUBLE_EQ(world.bar->thumb()->geometry().x, 100);
  EXPECT_DOUBLE_EQ(world.bar->thumb()->rect().width, 50);
}

TEST_F(KxScrollBarTest, StepsClampToTheRangeAndStopAtItsEnds) {
  const struct {
    const char* name;
    double from, by, to;
  } rows[] = {
      {"forward by a page", 0.5, 0.1, 0.6},
      {"backward by a page", 0.5, -0.1, 0.4},
      {"forward past the end", 0.95, 0.1, 1},
      {"backward past the start", 0.05, -0.1, 0},
      {"backward at the start", 0, -0.1, 0},
      {"forward above the end stays", 1.5, 0.1, 1.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxScrollBar bar;
    bar.setValue(row.from);
    bar.scrollBy(row.by);
    EXPECT_NEAR(bar.value(), row.to, 1e-12);
  }
}

// NaN passed every comparison of the clamps and was stored.
TEST_F(KxScrollBarTest, NaNIsRefusedByEveryWayIn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KxScrollBar bar;
  bar.setValue(0.5);
  bar.setValue(nan);
  bar.stepForward(nan);
  bar.stepBackward(nan);
  bar.scrollBy(nan);
  // Each of the four setters must leave the value at 0.5.
  EXPECT_DOUBLE_EQ(bar.value(), 0.5);
}

TEST_F(KxScrollBarTest, TheWheelStepsByAPageAwayFromTheTurn) {
  BarWorld world;
  world.scene.setFocus(world.bar, 0);
  ASSERT_EQ(world.scene.focusItem(), world.bar);
  world.bar->setValue(0.5);
  // Starting from 0.5, +120 gives 0.4, and two turns of −120 give 0.6.
  world.wheel(120);
  EXPECT_NEAR(world.bar->value(), 0.4, 1e-12);
  world.wheel(-120);
  world.wheel(-120);
  EXPECT_NEAR(world.bar->value(), 0.6, 1e-12);
  world.bar->setValue(0);
  world.wheel(120);
  // At 0 a backward page clamps and the value stays 0.
  EXPECT_DOUBLE_EQ(world.bar->value(), 0);
}

TEST_F(KxScrollBarTest, ATrackClickStepsTowardsIt) {
  BarWorld world;
  // View y 150 is bar y 140, below the thumb at 0..50, so the value moves forward one page to 0.1.
  world.click(15, 150);  // below the thumb at the top
  EXPECT_NEAR(world.bar->value(), 0.1, 1e-12);
  world.bar->setValue(0.5);  // thumb from 75 to 125
  // Bar y 10 is above the thumb at 75..125, so the value moves back one page to 0.4.
  world.click(15, 20);
  EXPECT_NEAR(world.bar->value(), 0.4, 1e-12);
  world.click(15, 10 + world.thumbY() + 25);  // the thumb takes its own click
  EXPECT_NEAR(world.bar->value(), 0.4, 1e-12);
}

TEST_F(KxScrollBarTest, DraggingTheThumbTheWholeTrackChangesTheValueByOne) {
  BarWorld world;
  world.move(15, 30);
  world.press(15, 30);
  // A drag of 75 over a 150 track is half the range: 0 + 75/150 = 0.5, and the thumb follows to
  // 75.
  world.moveFrom(15, 30, 0, 75);
  EXPECT_NEAR(world.bar->value(), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(world.thumbY(), 75);
  world.moveFrom(15, 105, 0, 75);
  EXPECT_NEAR(world.bar->value(), 1, 1e-12);
  // Dragging −150 from 1 is the whole track back, and the value ends at 0.
  world.moveFrom(15, 180, 0, -150);
  EXPECT_NEAR(world.bar->value(), 0, 1e-12);
  world.release(15, 30);
}

TEST_F(KxScrollBarTest, DragsOnAnEmptyTrackDoNothing) {
  BarWorld world;
  // A height of 50 leaves a track of 0, and a drag over it leaves the value at 0.2.
  world.bar->setHeight(50);  // the thumb fills it: no track
  world.bar->setValue(0.2);
  world.move(15, 20);
  world.press(15, 20);
  world.moveFrom(15, 20, 0, 30);
  EXPECT_DOUBLE_EQ(world.bar->value(), 0.2);
  world.release(15, 50);
}

}  // namespace
