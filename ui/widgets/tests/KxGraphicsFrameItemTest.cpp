/*
 * Tests a frame item that keeps one child pixmap item per state slot, numbered normal 0, hover 1,
 * pressed 2, focus 3 plus a disabled slot. A slot's item is made when it first gets an image, is
 * anchored to fill the frame and is stacked by its slot number. The hover, pressed and focus
 * setters pick the current slot by priority. Pressed and focus switch at once, while hover fades
 * the hover slot's opacity through an animation driver. SteppedClockTest supplies that driver and
 * a clock moved by step(); the tests wait until an animation runs, step, then serve the loop until
 * the opacity changes.
 */
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/tests/FrameItemImages.h"
#include "ui/widgets/tests/SteppedClockTest.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"

#include <memory>

using KxGraphicsFrameItemTest = SteppedClockTest;

namespace {

// A 80 x 30 frame with images in the normal, hover, pressed and focus slots.
std::unique_ptr<KxGraphicsFrameItem> skinnedFrame() {
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  frame->setSize(80, 30);
  // The loop relies on slots numbered without gaps from 0 up to FocusSlot. The disabled slot is
  // left without an image.
  for (int slot = 0; slot <= KxGraphicsFrameItem::FocusSlot; ++slot)
    frame->setStateImage(slot, stillImage());
  return frame;
}

}  // namespace

TEST_F(KxGraphicsFrameItemTest, SlotsAreMadeOnFirstUseAndFillTheFrame) {
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  // The default name has nine units.
  EXPECT_EQ(frame->name().length(), 9);  // "frameitem"
  EXPECT_EQ(frame->frameState(), KxGraphicsFrameItem::DrawCentreBit |
                                     KxGraphicsFrameItem::RepaintOnStateBit);
  frame->setSize(80, 30);
  frame->setMargins({3, 3, 3, 3});
  // No image has been given to the hover slot yet, so it has no item.
  EXPECT_EQ(frame->slotItem(KxGraphicsFrameItem::HoverSlot), nullptr);
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, stillImage());
  frame->setStateImage(KxGraphicsFrameItem::HoverSlot, stillImage());
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    KxGraphicsMarginsPixmapItem* item = frame->slotItem(slot);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parentItem(), frame.get());
    // zValue equals the slot number, so a higher slot draws over a lower one.
    EXPECT_DOUBLE_EQ(item->zValue(), slot);
    // Only the normal slot starts visible; the others show when their state turns on.
    EXPECT_EQ(item->isVisible(), slot == 0);
    EXPECT_EQ(item->margins().left, 3);
    EXPECT_TRUE(item->drawCentre());
    // The fill anchor is what makes the slot follow the frame's later setSize below.
    EXPECT_EQ(KxAnchors::anchors(item)->fill(), frame.get());
    const KxRectF g = item->geometry();
    EXPECT_DOUBLE_EQ(g.width, 80);
    EXPECT_DOUBLE_EQ(g.height, 30);
  }
  frame->setSize(120, 40);
  EXPECT_DOUBLE_EQ(frame->slotItem(1)->geometry().width, 120);
  EXPECT_DOUBLE_EQ(frame->slotItem(1)->geometry().height, 40);
  // Margins set after the slots exist still reach them.
  frame->setMargins({1, 2, 3, 4});
  EXPECT_EQ(frame->slotItem(1)->margins().bottom, 4);
}

// A skin's set fills the slots of the states it names, by name, and leaves the others alone.
TEST_F(KxGraphicsFrameItemTest, StateImagesGoToTheSlotsTheyName) {
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  frame->setSize(80, 30);
  const KxPixmap focus = stillImage();
  frame->setStateImage(KxGraphicsFrameItem::FocusSlot, focus);
  KxStateImages images;
  images.normal = stillImage();
  images.hover = stillImage();
  images.disabled = stillImage();
  // The set names normal, hover and disabled only. Pressed stays without an item, and focus keeps
  // the image set before.
  frame->setStateImages(images);
  EXPECT_EQ(frame->stateImage(KxGraphicsFrameItem::NormalSlot).image(), images.normal.image());
  EXPECT_EQ(frame->stateImage(KxGraphicsFrameItem::HoverSlot).image(), images.hover.image());
  EXPECT_EQ(frame->stateImage(KxGraphicsFrameItem::DisabledSlot).image(), images.disabled.image());
  EXPECT_EQ(frame->slotItem(KxGraphicsFrameItem::PressedSlot), nullptr);
  EXPECT_EQ(frame->stateImage(KxGraphicsFrameItem::FocusSlot).image(), focus.image());
}

// Each row turns states on and names the slot whose image must be current.
TEST_F(KxGraphicsFrameItemTest, TheCurrentImageFollowsThePriorityOfTheStates) {
  const struct {
    const char* states;
    bool hover, pressed, focus;
    int slot;
  } rows[] = {
      {"none", false, false, false, 0},
      {"hover", true, false, false, 1},
      {"hover and pressed", true, true, false, 2},
      {"hover and focus", true, false, true, 3},
      {"pressed and focus", false, true, true, 2},
  };
  for (const auto& row : rows) {
    // A fresh frame for each row, so no state is carried over from the row before.
    auto frame = skinnedFrame();
    frame->setHover(row.hover);
    frame->setPressed(row.pressed);
    frame->setFocus(row.focus);
    EXPECT_EQ(frame->currentSlot(), row.slot) << row.states;
    EXPECT_EQ(frame->currentImage(), frame->stateImage(row.slot).image()) << row.states;
  }
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, stillImage());
  frame->setStateImage(KxGraphicsFrameItem::HoverSlot, stillImage());
  frame->setHover(true);
  // A state whose slot has no image gives way to the next state down, here hover.
  frame->setPressed(true);  // no pressed image: falls through to hover
  EXPECT_EQ(frame->currentSlot(), KxGraphicsFrameItem::HoverSlot);
  EXPECT_EQ(frame->slotItem(KxGraphicsFrameItem::PressedSlot), nullptr);
}

TEST_F(KxGraphicsFrameItemTest, PressedAndFocusSwitchAtOnce) {
  auto frame = skinnedFrame();
  frame->setPressed(true);
  EXPECT_TRUE(frame->slotItem(KxGraphicsFrameItem::PressedSlot)->isVisible());
  frame->setFocus(true);
  EXPECT_TRUE(frame->slotItem(KxGraphicsFrameItem::FocusSlot)->isVisible());
  frame->setPressed(false);
  EXPECT_FALSE(frame->slotItem(KxGraphicsFrameItem::PressedSlot)->isVisible());
  // Pressed and focus changes start no animation, unlike hover.
  EXPECT_EQ(driver().leafCount(), 0);
}

// The hover slot's opacity along the fade in (150 ms) and the fade out (380 ms), both eased
// with the in-out quadratic curve.
TEST_F(KxGraphicsFrameItemTest, TheHoverSlotFadesInAndOut) {
  auto frame = skinnedFrame();
  KxGraphicsMarginsPixmapItem* hover = frame->slotItem(KxGraphicsFrameItem::HoverSlot);
  struct Point {
    int stepMs;
    double opacity;
  };
  const struct {
    bool on;
    Point points[3];
  } fades[] = {
      {true, {{0, 0.0}, {75, 0.5}, {75, 1.0}}},
      {false, {{0, 1.0}, {95, 0.875}, {285, 0.0}}},
  };
  for (const auto& fade : fades) {
    SCOPED_TRACE(fade.on ? "in" : "out");
    frame->setHover(fade.on);
    EXPECT_TRUE(hover->isVisible());
    // Stepping only after the animation runs makes each step count from its start.
    ASSERT_TRUE(waitUntilRunning(1));
    for (const Point& point : fade.points) {
      if (point.stepMs) {
        const double before = hover->opacity();
        step(point.stepMs);
        // The new opacity lands only when the loop is served, so the test waits for it to differ
        // from before.
        ASSERT_TRUE(zelotest::serveUntil([&] { return hover->opacity() != before; }));
      }
      EXPECT_NEAR(hover->opacity(), point.opacity, 1e-12) << "after " << point.stepMs;
    }
    // The driver must be idle before the next fade, so each fade starts from its own values.
    ASSERT_TRUE(zelotest::serveUntil([] { return idle(); }));
  }
}

TEST_F(KxGraphicsFrameItemTest, ANewFadeOfTheSameSlotLeavesOnlyItRunning) {
  auto frame = skinnedFrame();
  KxGraphicsMarginsPixmapItem* hover = frame->slotItem(KxGraphicsFrameItem::HoverSlot);
  frame->setHover(true);
  ASSERT_TRUE(waitUntilRunning(1));
  step(75);
  ASSERT_TRUE(zelotest::serveUntil([&] { return hover->opacity() != 0.0; }));
  frame->setHover(false);
  // After 75 ms of fade in (opacity 0.5), hover off leaves one animation leaf: the fade out has
  // replaced the fade in.
  EXPECT_EQ(driver().leafCount(), 1);
  EXPECT_EQ(driver().runningCount() + driver().waitingCount(), 1u);
  EXPECT_DOUBLE_EQ(hover->opacity(), 1.0);  // the fade out starts from its own start value
  ASSERT_TRUE(waitUntilRunning(1));
  step(380);
  ASSERT_TRUE(zelotest::serveUntil([] { return idle(); }));
  EXPECT_DOUBLE_EQ(hover->opacity(), 0.0);
}

TEST_F(KxGraphicsFrameItemTest, ASlotWithoutAnImageShowsNothing) {
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, stillImage());
  frame->setHover(true);
  EXPECT_TRUE(frame->isHover());
  // The hover state is kept even though no hover item exists to show it, and no fade starts.
  EXPECT_EQ(frame->slotItem(KxGraphicsFrameItem::HoverSlot), nullptr);
  EXPECT_EQ(driver().leafCount(), 0);
}

TEST_F(KxGraphicsFrameItemTest, PaintsItsFillColourOnlyWhenFillIsOn) {
  auto layer = KxCanvas::createLayer(10, 10);
  ASSERT_TRUE(layer);
  KxGraphicsFrameItem frame;
  frame.setSize(6, 4);
  // The colour components are all set, but nothing is painted until the fill flag is set.
  frame.setFillColor({0, 0, 255, 255});
  const auto paint = [&] {
    KxPainter painter(layer.get());
    frame.paint(&painter, nullptr);
  };
  paint();
  EXPECT_EQ(layer->pixel(2, 2), 0u) << "no fill without the flag";
  frame.setFill(true);
  paint();
  EXPECT_EQ(layer->pixel(2, 2), 0xFF0000FFu);
  // (8, 8) lies outside the 6 x 4 frame.
  EXPECT_EQ(layer->pixel(8, 8), 0u) << "only the bounding rectangle";
}
