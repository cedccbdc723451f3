/*
 * Tests the scroll area, which holds one widget as its content and shows a vertical or horizontal
 * scroll bar only while the content is taller or wider than the area. Bars are created the first
 * time they are needed, then hidden and shown as the content's size changes. Each bar's length
 * depends on whether the other one is showing. A bar value from 0 to 1 offsets the content by that
 * fraction of the overhang, and the wheel over the content steps the vertical value. Setting a new
 * content re-parents it and destroys the old one, while the same item, the area itself or an item
 * the area lies in leaves the current content in place.
 */
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/controls/KxScrollBar.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

namespace {

using KxScrollAreaTest = GdiplusTest;

// A 200 x 200 area at the scene's origin with a widget as its content.
struct AreaWorld : WidgetWorld {
  // The area is added to the world first; the content is made without a parent and handed to the
  // area in the constructor.
  KxScrollArea* area = add(new KxScrollArea);
  KxWidgetItem* content = new KxWidgetItem;

  // The defaults, 100 by 300 in a 200 square, overflow only downward, so only the vertical bar is
  // needed.
  explicit AreaWorld(double width = 100, double height = 300) {
    area->setSize(200, 200);
    content->setSize(width, height);
    area->setContent(content);
  }
  KxScrollBar* vertical() const { return area->verticalScrollBar(); }
  KxScrollBar* horizontal() const { return area->horizontalScrollBar(); }
  void wheelOverContent(double delta) {
    scene.setFocus(content, 0);
    KxMouseWheelEvent event;
    event.delta = delta;
    KxEventDispatch::sendEvent(&view, &event);
  }
};

double bottomOf(KxGraphicsItem* item) { return item->geometry().y + item->geometry().height; }
double rightOf(KxGraphicsItem* item) { return item->geometry().x + item->geometry().width; }

TEST_F(KxScrollAreaTest, ContentIsTakenBelowTheBars) {
  AreaWorld world;
  EXPECT_EQ(world.area->name(), KxString(L"scrollarea"));
  EXPECT_TRUE(world.area->hasFlag(KxGraphicsItem::ItemClipsChildrenToShape));
  EXPECT_EQ(world.content->parentItem(), world.area);
  // A z value of −1 keeps the content below the bars.
  EXPECT_DOUBLE_EQ(world.content->zValue(), -1);
  EXPECT_DOUBLE_EQ(world.area->contentHeight(), 300);
}

TEST_F(KxScrollAreaTest, TheVerticalBarIsMadeOnceThenHiddenAndShownAgain) {
  AreaWorld world;
  KxScrollBar* bar = world.vertical();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->name(), KxString(L"verticalscroll"));
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(world.horizontal(), nullptr);
  // The bar keeps 2 units from the area's right edge and 1 unit from top and bottom: right at 198,
  // top at 1, bottom at 199.
  EXPECT_DOUBLE_EQ(rightOf(bar), 198);
  EXPECT_DOUBLE_EQ(bar->geometry().y, 1);
  EXPECT_DOUBLE_EQ(bottomOf(bar), 199);

  // Content 150 tall fits in 200, so the bar hides. Growing back shows the same bar rather than a
  // new one.
  world.content->setHeight(150);
  EXPECT_FALSE(bar->isVisible());
  world.content->setHeight(300);
  EXPECT_EQ(world.vertical(), bar);
  EXPECT_TRUE(bar->isVisible());
}

// Each bar ends where the other begins while both show, and at the area's edge alone.
TEST_F(KxScrollAreaTest, BothBarsMeetAndEachFallsBackToTheEdgeAlone) {
  AreaWorld world(300, 300);
  KxScrollBar* vertical = world.vertical();
  KxScrollBar* horizontal = world.horizontal();
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(horizontal->name(), KxString(L"horizontalscroll"));
  EXPECT_EQ(horizontal->orientation(), KxScrollBar::Horizontal);
  // While both bars show, each stops one unit short of the other.
  EXPECT_DOUBLE_EQ(bottomOf(vertical), horizontal->geometry().y - 1);
  EXPECT_DOUBLE_EQ(rightOf(horizontal), vertical->geometry().x - 1);
  EXPECT_DOUBLE_EQ(bottomOf(horizontal), 198);

  world.content->setWidth(150);
  EXPECT_FALSE(horizontal->isVisible());
  // With the horizontal bar hidden, the vertical one reaches back to 199.
  EXPECT_DOUBLE_EQ(bottomOf(vertical), 199);
  world.content->setWidth(300);
  EXPECT_DOUBLE_EQ(bottomOf(vertical), horizontal->geometry().y - 1);

  world.content->setHeight(150);
  EXPECT_FALSE(vertical->isVisible());
  EXPECT_DOUBLE_EQ(rightOf(horizontal), 199);
  world.content->setHeight(300);
  EXPECT_DOUBLE_EQ(rightOf(horizontal), vertical->geometry().x - 1);
}

TEST_F(KxScrollAreaTest, TheBarsValuesPlaceTheContent) {
  AreaWorld world(300, 300);
  // The overhang is 300 − 200 = 100 on each axis. A value of 0.5 puts the content at −50, and a
  // value of 1 puts it at −100.
  world.vertical()->setValue(0.5);
  EXPECT_DOUBLE_EQ(world.content->pos().y, -50);
  world.horizontal()->setValue(1);
  EXPECT_DOUBLE_EQ(world.content->pos().x, -100);
  // Setting a value directly moves the content at once, leaving no scroll in progress.
  EXPECT_FALSE(world.area->isScrolling());
  // A content that fits again goes back to its margin.
  world.content->setHeight(100);
  EXPECT_DOUBLE_EQ(world.content->pos().y, 0);
}

TEST_F(KxScrollAreaTest, TheWheelOverTheContentStepsTheVerticalBar) {
  AreaWorld world;
  world.vertical()->setValue(0.5);
  // One wheel delta of 120 lowers the value by 0.1, so 0.5 becomes 0.4 and the content moves to
  // −0.4 × 100 = −40. A delta of −120 restores 0.5.
  world.wheelOverContent(120);
  EXPECT_NEAR(world.vertical()->value(), 0.4, 1e-12);
  EXPECT_DOUBLE_EQ(world.content->pos().y, -40);
  world.wheelOverContent(-120);
  EXPECT_NEAR(world.vertical()->value(), 0.5, 1e-12);
  world.vertical()->setValue(0);
  // At 0 the value is clamped, so another step toward the top changes nothing.
  world.wheelOverContent(120);
  EXPECT_DOUBLE_EQ(world.vertical()->value(), 0);
  EXPECT_DOUBLE_EQ(world.content->pos().y, 0);
}

TEST_F(KxScrollAreaTest, AClippingContentIsClippedToTheAreaLessItsMargins) {
  AreaWorld world;
  world.content->setFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  KxAnchors::anchors(world.content)->setTopMargin(10);
  world.content->setHeight(310);  // the margin counts after the next change
  world.vertical()->setValue(0.5);
  // Overhang 200 - 320 = -120: the content sits at 10 - 60.
  EXPECT_DOUBLE_EQ(world.content->pos().y, -50);
  // The clip is in content coordinates: the area's top margin at 10 maps to 10 − (−50) = 60 inside
  // the content, and the visible height is 200 − 10 = 190.
  EXPECT_EQ(rectText(world.content->clipRect()), rectText({0, 60, 100, 190}));
}

// Setting the current content again destroyed it and then re-parented the freed item.
TEST_F(KxScrollAreaTest, SettingTheSameContentAgainKeepsIt) {
  AreaWorld world;
  // The weak reference turns null if the item is destroyed, which is how these tests see whether
  // it survived.
  KxWeakRef alive(world.content);
  world.area->setContent(world.content);
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(world.area->content(), world.content);
  EXPECT_EQ(world.content->parentItem(), world.area);
}

TEST_F(KxScrollAreaTest, TheAreaOrAnItemItLiesInIsRefusedAsContent) {
  AreaWorld world;
  auto* holder = world.add(new KxWidgetItem);
  // The area is moved under holder, so holder is an item the area lies in. Accepting it or the
  // area itself as content would make an item its own ancestor.
  world.area->setParentItem(holder);
  for (KxWidgetItem* item : {static_cast<KxWidgetItem*>(world.area), holder}) {
    world.area->setContent(item);
    EXPECT_EQ(world.area->content(), world.content);
  }
  // Refusing also leaves the area's own place under holder unchanged.
  EXPECT_EQ(world.area->parentItem(), holder);
}

// The part was destroyed with the old content before the area took it.
TEST_F(KxScrollAreaTest, APartOfTheOldContentOutlivesIt) {
  AreaWorld world;
  // The part starts as a child of the current content. After setContent the old content is gone,
  // while the part lives on under the area.
  auto* part = new KxWidgetItem(world.content);
  part->setSize(50, 50);
  KxWeakRef old(world.content);
  world.area->setContent(part);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(world.area->content(), part);
  EXPECT_EQ(part->parentItem(), world.area);
}

TEST_F(KxScrollAreaTest, ANewContentDestroysTheOldOne) {
  AreaWorld world;
  KxWeakRef old(world.content);
  auto* next = new KxWidgetItem;
  next->setSize(100, 100);
  world.area->setContent(next);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(world.area->content(), next);
  // Content 100 by 100 fits, so the vertical bar hides. Setting nullptr then leaves the area with
  // no content.
  EXPECT_FALSE(world.vertical()->isVisible());
  world.area->setContent(nullptr);
  EXPECT_EQ(world.area->content(), nullptr);
}

}  // namespace
