/*
 * Tests the behaviour of interaction sequences: the order of hover enters and leaves, hover being
 * dropped on resize, where click focus lands, Tab moving focus across controls, focus events, how
 * KxMouseMessageRouter turns window messages into events, and drag and drop. Each case builds a
 * fresh EventWorld with recording items and drives it with world.move, press, release or key, or
 * through a router bound to world.view. It then compares world.log, or a slice picked by
 * world.only, with the expected sequence.
 */
#include "ui/core/tests/EventRecorders.h"

#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/view/KxMouseMessageRouter.h"

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

namespace {

// moves are applied in order, and expected is the hover slice of the log.
struct MoveCase {
  const char* name;
  std::vector<KxPoint> moves;
  Log expected;
};

// o (0, 0, 100, 100) holds i (10, 10, 30, 30) and s (50, 10, 30, 30); all three take hover.
TEST(KxEventInteractionTest, HoverEntersOutermostFirstAndLeavesInnermostFirst) {
  // Moving across to s leaves i and enters s, but o, which holds both, is neither left nor entered
  // again.
  const MoveCase cases[] = {
      {"into the outer item", {{5, 5}}, {"o:HoverEnter"}},
      {"straight into a nested item", {{20, 20}}, {"o:HoverEnter", "i:HoverEnter"}},
      {"from the outer into the nested item", {{5, 5}, {20, 20}}, {"o:HoverEnter", "i:HoverEnter"}},
      {"across to a sibling", {{20, 20}, {60, 20}},
       {"o:HoverEnter", "i:HoverEnter", "i:HoverLeave", "s:HoverEnter"}},
      {"out of everything", {{20, 20}, {200, 200}},
       {"o:HoverEnter", "i:HoverEnter", "i:HoverLeave", "o:HoverLeave"}},
      {"moving inside one item", {{20, 20}, {25, 25}}, {"o:HoverEnter", "i:HoverEnter"}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* o = world.item(L"o", nullptr, {0, 0, 100, 100});
    KxGraphicsItem* i = world.item(L"i", o, {10, 10, 30, 30});
    KxGraphicsItem* s = world.item(L"s", o, {50, 10, 30, 30});
    for (KxGraphicsItem* item : {o, i, s}) {
      item->setFlag(KxGraphicsItem::ItemAcceptsHover);
      // Only the item itself hears its hover events.
      EventWorld::recorder(item)->setFlag(KxItemEventHandler::HandlesBubbling, false);
    }
    // The hover slice collects every move's events, starting from a world with no hover item.
    for (const KxPoint& p : c.moves) world.move(p.x, p.y);
    EXPECT_EQ(world.only("Hover"), c.expected);
  }
}

TEST(KxEventInteractionTest, HoverIsLeftWhenTheViewIsResized) {
  EventWorld world;
  KxGraphicsItem* o = world.item(L"o", nullptr, {0, 0, 100, 100});
  o->setFlag(KxGraphicsItem::ItemAcceptsHover);
  world.move(5, 5);
  KxResizeEvent resize;
  resize.clientWidth = 100;
  resize.clientHeight = 100;
  // A resize to the same 100 x 100 still makes o leave, and HoverRole ends up empty.
  KxEventDispatch::sendEvent(&world.view, &resize);
  EXPECT_EQ(world.only("Hover"), (Log{"o:HoverEnter", "o:HoverLeave"}));
  EXPECT_EQ(world.scene.role(KxGraphicsScene::HoverRole), nullptr);
}

// back (focusable by click) lies under middle, which lies under top; the press is on all three.
TEST(KxEventInteractionTest, ClickFocusGoesToTheFirstItemThatTakesItAndStopsWhereTold) {
  struct Case {
    const char* name;
    bool middleStops;
    bool keepFocus;
    std::string expected;
  } cases[] = {
      {"through to the item below", false, false, "back"},
      {"stopped above it", true, false, ""},
      {"stopped, the scene keeping the old focus", true, true, "other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* other = focusableItem(L"other", nullptr, {200, 0, 10, 10});
    world.scene.addItem(other);
    KxGraphicsItem* back = focusableItem(L"back", nullptr, {0, 0, 50, 50});
    world.scene.addItem(back);
    KxGraphicsItem* middle = world.item(L"middle", nullptr, {0, 0, 50, 50});
    world.item(L"top", nullptr, {0, 0, 50, 50});
    // If middle stops click focus, the search for a focus item ends at middle and never reaches
    // back. The focus is then cleared, unless KeepFocusOnEmptyClick keeps other focused.
    middle->setFlag(KxGraphicsItem::ItemStopsClickFocus, c.middleStops);
    world.scene.setFlag(KxGraphicsScene::KeepFocusOnEmptyClick, c.keepFocus);
    // other holds the focus before the press, so the last two cases can tell a cleared focus from
    // a kept one.
    world.scene.setFocus(other, 0);
    world.press(10, 10);
    EXPECT_EQ(world.focusName(), c.expected);
  }
}

// Three sibling controls under one root, in tree order a, b, c.
TEST(KxEventInteractionTest, TabMovesFocusAcrossSiblingControls) {
  struct Case {
    const char* name;
    const wchar_t* start;
    uint32_t modifiers;
    std::string expected;
    bool accepted;
  } cases[] = {
      {"Tab", L"a", 0, "b", true},
      {"Tab again", L"b", 0, "c", true},
      {"Shift+Tab", L"c", KxKeyEvent::ShiftModifier, "b", true},
      {"Tab at the last control stops there", L"c", 0, "c", false},
      {"Ctrl+Tab is not handled", L"a", KxKeyEvent::ControlModifier, "a", false},
      {"Alt+Tab is not handled", L"a", KxKeyEvent::AltModifier, "a", false},
      {"Tab with no focus goes to the head of the chain", nullptr, 0, "a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* root = world.item(L"root", nullptr, {0, 0, 300, 100});
    for (const wchar_t* name : {L"a", L"b", L"c"}) {
      KxGraphicsItem* control = focusableItem(name, root, {0, 0, 20, 20});
      control->setFlag(KxGraphicsItem::ItemTabFocus);
      control->setHandler(std::make_unique<RecordingHandler>(control, &world.log));
      // Only the control named by start is given focus; when start is null, no control is focused.
      if (c.start && control->name() == KxString(c.start)) world.scene.setFocus(control, 0);
    }
    // With no focus, Tab goes to the item in TabChainHeadRole, here a, the first child.
    if (!c.start) world.scene.setRole(KxGraphicsScene::TabChainHeadRole, root->childItems()[0]);
    // key reports whether Tab was handled. At the last control, and with Ctrl or Alt held, it
    // returns false and the focus stays put.
    EXPECT_EQ(world.key(KxDefaultViewEventHandler::kTabKey, c.modifiers), c.accepted);
    EXPECT_EQ(world.focusName(), c.expected);
  }
}

TEST(KxEventInteractionTest, FocusChangesReachTheItemsAsEvents) {
  EventWorld world;
  KxGraphicsItem* root = world.item(L"root", nullptr, {0, 0, 300, 100});
  for (const wchar_t* name : {L"a", L"b"}) {
    KxGraphicsItem* control = focusableItem(name, root, {0, 0, 20, 20});
    control->setFlag(KxGraphicsItem::ItemTabFocus);
    control->setHandler(std::make_unique<RecordingHandler>(control, &world.log));
    EventWorld::recorder(control)->setFlag(KxItemEventHandler::HandlesBubbling, false);
  }
  // Focusing a here logs a:FocusIn; the Tab that follows adds a:FocusOut and then b:FocusIn.
  world.scene.setFocus(root->childItems()[0], 0);
  world.key(KxDefaultViewEventHandler::kTabKey);
  EXPECT_EQ(world.only("Focus"), (Log{"a:FocusIn", "a:FocusOut", "b:FocusIn"}));
}

// hitTest goes with every message in the case; the non-client cases use 2.
struct MessageCase {
  const char* name;
  std::vector<UINT> messages;
  WPARAM hitTest;
  Log expected;
};

// Messages at (10, 10), over item a.
TEST(KxEventInteractionTest, MouseMessagesBecomeTheEventsOfTheirTable) {
  // The table maps each double click differently: a left double click gives MouseDbClick then
  // MouseDown, a right one only MouseDown, a middle one only MouseDbClick. A non-client press
  // followed by a non-client move gives down, up and clicked, each marked nc.
  const MessageCase cases[] = {
      {"left double click", {WM_LBUTTONDBLCLK}, 0, {"a:MouseDbClick", "a:MouseDown"}},
      {"right double click", {WM_RBUTTONDBLCLK}, 0, {"a:MouseDown"}},
      {"middle double click", {WM_MBUTTONDBLCLK}, 0, {"a:MouseDbClick"}},
      {"non-client left press, then a non-client move", {WM_NCLBUTTONDOWN, WM_NCMOUSEMOVE}, 2,
       {"a:MouseDown nc", "a:MouseUp nc", "a:MouseClicked nc"}},
      {"non-client right press, then a non-client move", {WM_NCRBUTTONDOWN, WM_NCMOUSEMOVE}, 2,
       {"a:MouseDown nc", "a:MouseUp nc", "a:MouseClicked nc"}},
      {"a non-client move alone", {WM_NCMOUSEMOVE}, 2, {"a:MouseMove nc"}},
      {"back from the non-client area", {WM_NCMOUSEMOVE, WM_MOUSEMOVE}, 2,
       {"a:MouseMove nc", "a:MouseMove"}},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    world.item(L"a", nullptr, {0, 0, 50, 50});
    KxMouseMessageRouter router(&world.view);
    // route returns true for every mouse message. The first point is where a is hit, and the
    // second is the same point shifted by 100 on each axis.
    for (UINT message : c.messages) EXPECT_TRUE(router.route(message, c.hitTest, {10, 10}, {110, 110}));
    EXPECT_EQ(world.log, c.expected);
  }
}

TEST(KxEventInteractionTest, TheRouterKeepsACopyOfTheLastMouseEvent) {
  EventWorld world;
  world.item(L"a", nullptr, {0, 0, 50, 50});
  KxMouseMessageRouter router(&world.view);
  router.route(WM_MOUSEMOVE, 0, {10, 10}, {110, 110});
  router.route(WM_MOUSEMOVE, 0, {14, 7}, {114, 107});
  const KxMouseEvent* last = router.lastMouseEvent();
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->classInfo(), KxMouseMoveEvent::staticClassInfo());
  // movement is the change between the first points of the last two moves: (14 - 10, 7 - 10) gives
  // (4, -3).
  EXPECT_EQ(static_cast<const KxMouseMoveEvent*>(last)->movement.x, 4);
  EXPECT_EQ(static_cast<const KxMouseMoveEvent*>(last)->movement.y, -3);
  // Each routed mouse message replaces the stored event, so after the right press it is a
  // MouseDown with RightButton.
  router.route(WM_RBUTTONDOWN, 0, {14, 7}, {114, 107});
  ASSERT_EQ(router.lastMouseEvent()->classInfo(), KxMouseDownEvent::staticClassInfo());
  EXPECT_EQ(router.lastMouseEvent()->button, KxMouseEvent::RightButton);
  // A key message is not a mouse message, and route returns false for it.
  EXPECT_FALSE(router.route(WM_KEYDOWN, 0, {0, 0}, {0, 0}));
}

// handle (draggable, taking drops) is pressed at (10, 10), moved and released; bin lies at
// (100, 0, 50, 50).
TEST(KxEventInteractionTest, APressOnADraggableItemDragsItAndDropsWhereReleased) {
  struct Case {
    const char* name;
    bool binTakesDrops;
    KxPoint releaseAt;
    Log expected;
  } cases[] = {
      {"over an item that takes drops", true, {120, 10},
       {"handle:DragStart", "handle:DragMove", "handle:DragEnd", "bin:DragDrop"}},
      {"over an item that takes none", false, {120, 10},
       {"handle:DragStart", "handle:DragMove", "handle:DragEnd"}},
      {"over the dragged item itself", true, {12, 10},
       {"handle:DragStart", "handle:DragMove", "handle:DragEnd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* handle = world.item(L"handle", nullptr, {0, 0, 20, 20});
    KxGraphicsItem* bin = world.item(L"bin", nullptr, {100, 0, 50, 50});
    handle->setFlag(KxGraphicsItem::ItemIsDraggable);
    // handle takes drops too, yet releasing over handle itself yields no DragDrop, so the dragged
    // item is not offered its own drop.
    handle->setAcceptDrops(true);
    bin->setAcceptDrops(c.binTakesDrops);
    // Accepting DragStart lets the drag go on to DragMove and DragEnd.
    EventWorld::recorder(handle)->accepts = {KxDragStartEvent::staticClassInfo()};
    world.press(10, 10);
    // The move to the release point produces the single DragMove before the release ends the drag.
    world.move(c.releaseAt.x, c.releaseAt.y);
    world.release(c.releaseAt.x, c.releaseAt.y);
    EXPECT_EQ(world.only("Drag"), c.expected);
    EXPECT_EQ(world.only("Clicked"), Log{}) << "a drag is no click";
    // After the drop no click is logged, and DragRole is empty again.
    EXPECT_EQ(world.scene.role(KxGraphicsScene::DragRole), nullptr);
  }
}

}  // namespace
