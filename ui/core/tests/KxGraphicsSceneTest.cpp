/*
 * Checks KxGraphicsScene: how items join and leave it, hit testing, keeping the top-level list in
 * step when items are reparented, rectangle queries on its index, tab and focus handling, the
 * mouse-grab stack, how deletion clears the roles, ownership of top-level items, and batching of
 * repaints to a view. Most tests share a fixture holding a window with three focusable controls.
 * RecordingScene and RecordingSceneListener log focus, grab and item events as strings. The update
 * tests run a UI loop until a RecordingView has received its batches of rectangles.
 */
#include "ui/core/tests/SceneRecorders.h"

#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/scene/KxGraphicsSceneIndex.h"
#include "ui/core/tests/UiLoopFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Names = std::vector<std::string>;

// Converts the items' names to narrow strings, keeping the list order.
Names names(const std::vector<KxGraphicsItem*>& items) {
  Names out;
  for (KxGraphicsItem* item : items) out.push_back(RecordingListener::narrow(item->name()));
  return out;
}

// A window (a top-level item) with three focusable controls side by side.
class KxGraphicsSceneTest : public ::testing::Test {
 protected:
  // The window is added to the scene before its children are created. The first test shows that
  // children created under it are in the scene as well.
  void SetUp() override {
    window = sceneItem(L"window", nullptr, {0, 0, 300, 100});
    scene.addItem(window);
    a = focusableItem(L"a", window, {10, 10, 50, 20});
    b = focusableItem(L"b", window, {70, 10, 50, 20});
    c = focusableItem(L"c", window, {130, 10, 50, 20});
  }

  RecordingScene scene;
  KxGraphicsItem* window = nullptr;
  KxGraphicsItem* a = nullptr;
  KxGraphicsItem* b = nullptr;
  KxGraphicsItem* c = nullptr;
};

}  // namespace

// a is the first focusable item, so it heads the tab chain. Adding b to another scene detaches it
// from its parent. Removing window keeps its subtree intact but takes it out of the scene.
TEST_F(KxGraphicsSceneTest, AddingAnItemBringsItsSubtreeAndTheFirstFocusableHeadsTheTabChain) {
  EXPECT_EQ(names(scene.topLevelItems()), Names{"window"});
  for (KxGraphicsItem* item : {window, a, b, c}) EXPECT_EQ(item->scene(), &scene);
  EXPECT_EQ(scene.role(KxGraphicsScene::TabChainHeadRole), a);
  KxGraphicsScene other;
  other.addItem(b);
  EXPECT_EQ(b->scene(), &other);
  EXPECT_EQ(b->parentItem(), nullptr) << "its parent stayed in the first scene";
  EXPECT_EQ(names(window->childItems()), (Names{"a", "c"}));
  EXPECT_EQ(names(other.topLevelItems()), Names{"b"});
  scene.removeItem(window);
  EXPECT_EQ(a->scene(), nullptr);
  EXPECT_EQ(a->parentItem(), window) << "the subtree leaves together";
  EXPECT_TRUE(scene.topLevelItems().empty());
  // The removed window is deleted by hand, and deleting it also deletes a and c.
  delete window;
}

// The point (75, 15) lies inside button (60..100, 5..45), b (70..120, 10..30), overlay and window.
// The overlay's z of 5 puts its whole subtree above b, and the hidden item is never returned. A
// blocking overlay cuts the input list off after itself.
TEST_F(KxGraphicsSceneTest, HitsComeTopmostFirstAndStopBelowAnInputBlockingItem) {
  KxGraphicsItem* overlay = sceneItem(L"overlay", window, {0, 0, 300, 100});
  overlay->setZValue(5);
  KxGraphicsItem* button = sceneItem(L"button", overlay, {60, 5, 40, 40});
  KxGraphicsItem* hidden = sceneItem(L"hidden", overlay, {60, 5, 40, 40});
  hidden->setVisible(false);
  EXPECT_EQ(names(scene.items({75, 15})), (Names{"button", "overlay", "b", "window"}));
  EXPECT_EQ(names(scene.items({5, 95})), (Names{"overlay", "window"}));
  EXPECT_EQ(names(scene.itemsForInput({75, 15})), (Names{"button", "overlay", "b", "window"}));
  overlay->setFlag(KxGraphicsItem::ItemBlocksInput);
  EXPECT_EQ(names(scene.itemsForInput({75, 15})), (Names{"button", "overlay"}));
  // After this move the button spans x 200..240, so a stale cached hit at (75, 15) would wrongly
  // still name it.
  button->setPos(200, 5);
  EXPECT_EQ(names(scene.items({75, 15})), (Names{"overlay", "b", "window"}))
      << "a moved item is not answered from the hit cache";
  // Once clipping is on and the overlay shrinks to 50 x 50, the point (210, 15) is inside the
  // button but outside the overlay. Neither of them is hit, and only window remains.
  overlay->setFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  overlay->setRect({0, 0, 50, 50});
  EXPECT_EQ(names(scene.items({210, 15})), (Names{"window"}))
      << "children of a clipping item are reached only inside it";
}

// A parentless c joins the top-level list after window and leaves it again under b. The listener
// records one event for each of those steps.
TEST_F(KxGraphicsSceneTest, ReparentingKeepsTheTopLevelListAndTheScenesInStep) {
  RecordingSceneListener listener;
  scene.addListener(&listener);
  c->setParentItem(nullptr);
  EXPECT_EQ(names(scene.topLevelItems()), (Names{"window", "c"}));
  c->setParentItem(b);
  EXPECT_EQ(names(scene.topLevelItems()), Names{"window"});
  EXPECT_EQ(listener.events, (Names{"4:c", "5:c"}));
  scene.removeListener(&listener);
  KxGraphicsScene other;
  KxGraphicsItem* elsewhere = namedItem(L"elsewhere");
  other.addItem(elsewhere);
  // Reparenting under an item of another scene moves b and its child c into that scene. Deleting
  // elsewhere at the end frees all three.
  b->setParentItem(elsewhere);
  EXPECT_EQ(b->scene(), &other);
  EXPECT_EQ(c->scene(), &other) << "the subtree follows its parent";
  EXPECT_EQ(names(window->childItems()), Names{"a"});
  delete elsewhere;
}

// The area spans x 0..100 and y 0..50. Only a (10..60) lies wholly inside it, b (70..120) sticks
// out, and window is larger. c starts at x 130, so it does not even intersect. Descending order
// lists the topmost first, with later siblings above earlier ones, and ascending order is the
// reverse.
TEST_F(KxGraphicsSceneTest, RectangleQueriesContainOrIntersectInEitherOrder) {
  KxGraphicsSceneIndex* index = scene.index();
  const KxRectF area{0, 0, 100, 50};
  EXPECT_EQ(names(index->itemsInRect(area, KxGraphicsSceneIndex::ContainsItemShape,
                                     KxGraphicsSceneIndex::DescendingOrder, nullptr)),
            Names{"a"});
  EXPECT_EQ(names(index->itemsInRect(area, KxGraphicsSceneIndex::IntersectsItemShape,
                                     KxGraphicsSceneIndex::DescendingOrder, nullptr)),
            (Names{"b", "a", "window"}));
  EXPECT_EQ(names(index->itemsInRect(area, KxGraphicsSceneIndex::IntersectsItemShape,
                                     KxGraphicsSceneIndex::AscendingOrder, nullptr)),
            (Names{"window", "a", "b"}));
}

// focusNextPrev returns false rather than wrapping past either end of the window's chain, and it
// leaves focus where it was. The top-level item other is never reached. The events show each focus
// change as an out event followed by an in event, traced as a, c, b, a.
TEST_F(KxGraphicsSceneTest, TabMovesAcrossSiblingsSkippingWhatCannotTakeFocus) {
  b->setEnabled(false);
  KxGraphicsItem* other = focusableItem(L"other", nullptr, {0, 200, 50, 20});
  scene.addItem(other);
  scene.setFocusItem(a, 0);
  ASSERT_EQ(scene.focusItem(), a);
  EXPECT_TRUE(scene.focusNextPrev(true));
  EXPECT_EQ(scene.focusItem(), c) << "the disabled b is skipped";
  EXPECT_FALSE(scene.focusNextPrev(true)) << "the chain wraps after c: never into another window";
  EXPECT_EQ(scene.focusItem(), c);
  b->setEnabled(true);
  EXPECT_TRUE(scene.focusNextPrev(false));
  EXPECT_EQ(scene.focusItem(), b);
  EXPECT_TRUE(scene.focusNextPrev(false));
  EXPECT_EQ(scene.focusItem(), a);
  EXPECT_FALSE(scene.focusNextPrev(false));
  EXPECT_EQ(scene.events,
            (Names{"in:a", "out:a", "in:c", "out:c", "in:b", "out:b", "in:a"}));
  EXPECT_TRUE(a->hasFocus());
}

// A focusable child of a comes right after a and before a's next sibling, in both directions.
TEST_F(KxGraphicsSceneTest, TabReachesNestedControlsInTreeOrder) {
  KxGraphicsItem* inner = focusableItem(L"inner", a, {0, 0, 5, 5});
  scene.setFocusItem(a, 0);
  EXPECT_TRUE(scene.focusNextPrev(true));
  EXPECT_EQ(scene.focusItem(), inner);
  EXPECT_TRUE(scene.focusNextPrev(true));
  EXPECT_EQ(scene.focusItem(), b);
  EXPECT_TRUE(scene.focusNextPrev(false));
  EXPECT_EQ(scene.focusItem(), inner);
}

// b accepts focus only by click and c is hidden, so nothing can follow a. The call fails and a
// keeps focus.
TEST_F(KxGraphicsSceneTest, ItemsWithoutTabPolicyOrHiddenAreNotReachedByTab) {
  b->setFocusPolicy(KxGraphicsItem::ClickFocus);
  c->setVisible(false);
  scene.setFocusItem(a, 0);
  EXPECT_FALSE(scene.focusNextPrev(true));
  EXPECT_EQ(scene.focusItem(), a);
}

// Focusing window passes the focus on to its proxy b, and window still reports hasFocus.
// deactivate clears the focus item but remembers b, so activate can restore it.
TEST_F(KxGraphicsSceneTest, FocusThroughProxyDeactivateAndActivate) {
  window->setFocusProxy(b);
  scene.setFocus(window, 0);
  EXPECT_EQ(scene.focusItem(), b);
  EXPECT_TRUE(window->hasFocus());
  scene.deactivate();
  EXPECT_EQ(scene.focusItem(), nullptr);
  EXPECT_EQ(scene.lastFocusItem(), b);
  scene.activate(0);
  EXPECT_EQ(scene.focusItem(), b) << "focus comes back to the last focus item";
  scene.setFocusItem(window, 0);
  EXPECT_EQ(scene.focusItem(), nullptr) << "an item that cannot take focus clears it";
}

// Removing the focused item clears both the focus item and the active focus item without sending
// any event.
TEST_F(KxGraphicsSceneTest, RemovingTheFocusItemClearsFocusWithoutAFocusOutEvent) {
  scene.setFocusItem(b, 0);
  scene.events.clear();
  scene.removeItem(b);
  EXPECT_EQ(scene.focusItem(), nullptr);
  EXPECT_EQ(scene.activeFocusItem(), nullptr);
  EXPECT_TRUE(scene.events.empty());
  delete b;
}

// Deleting b clears the scene's pointer to it as the last focus item. Tab then starts from the
// head of the chain, a, instead of from the freed b.
TEST_F(KxGraphicsSceneTest, TabAfterTheLastFocusItemIsDeletedGivesNoFocusToFreedMemory) {
  scene.setFocusItem(b, 0);
  scene.setFocusItem(nullptr, 0);
  ASSERT_EQ(scene.lastFocusItem(), b);
  delete b;
  EXPECT_EQ(scene.lastFocusItem(), nullptr);
  scene.events.clear();
  EXPECT_TRUE(scene.focusNextPrev(true));
  EXPECT_EQ(scene.focusItem(), a) << "from the head of the chain instead";
  EXPECT_EQ(scene.events, Names{"in:a"});
}

// The second argument marks a's grab as implicit. A later grab tells a that it lost the grab but
// leaves a on the stack. Ungrabbing b pops b and everything above it, including c, which leaves a
// with one entry and the implicit flag cleared.
TEST_F(KxGraphicsSceneTest, UngrabbingFromTheMiddleUngrabsEverythingAbove) {
  scene.grabMouse(a, true);
  scene.grabMouse(b);
  scene.grabMouse(c);
  EXPECT_EQ(scene.events, Names{"ungrab:a"}) << "an implicit grab is told it lost the grab";
  EXPECT_EQ(scene.mouseGrabber(), c);
  scene.ungrabMouse(b);
  EXPECT_EQ(scene.mouseGrabber(), a);
  EXPECT_EQ(scene.grabberCount(), 1u);
  EXPECT_EQ(scene.lastMouseGrabber(), a);
  EXPECT_EQ(scene.flags() & KxGraphicsScene::ImplicitGrab, 0u);
  scene.ungrabMouse(c);
  EXPECT_EQ(scene.grabberCount(), 1u) << "not on the stack: nothing happens";
}

// Removing b takes it off the stack and clears the implicit flag its own grab had set, so a
// becomes the grabber again.
TEST_F(KxGraphicsSceneTest, RemovedItemLeavesTheGrabberStack) {
  scene.grabMouse(a);
  scene.grabMouse(b, true);
  scene.removeItem(b);
  EXPECT_EQ(scene.mouseGrabber(), a);
  EXPECT_EQ(scene.flags() & KxGraphicsScene::ImplicitGrab, 0u);
  scene.ungrabMouse(b);
  EXPECT_EQ(scene.mouseGrabber(), a) << "a late release of the removed item pops nothing";
  delete b;
  scene.ungrabMouse(a);
  EXPECT_EQ(scene.mouseGrabber(), nullptr);
}

// g is focused, the hover, pressed and frame roles are set, and g holds an implicit grab. Deleting
// window reports each item as a pair of events, children last first and g before its parent a.
// Afterwards no role, grabber or last focus item points at freed memory.
TEST_F(KxGraphicsSceneTest, DeletingASubtreeDeletesChildrenLastFirstAndLeavesNoRole) {
  KxGraphicsItem* g = focusableItem(L"g", a, {0, 0, 5, 5});
  RecordingSceneListener listener;
  scene.addListener(&listener);
  scene.setFocusItem(g, 0);
  scene.setRole(KxGraphicsScene::HoverRole, c);
  scene.setRole(KxGraphicsScene::PressedRole, a);
  scene.setRole(KxGraphicsScene::FrameWindowRole, window);
  scene.grabMouse(g, true);
  delete window;
  EXPECT_EQ(listener.events, (Names{"2:c", "3:c", "2:b", "3:b", "2:g", "3:g", "2:a", "3:a",
                                    "2:window", "3:window"}));
  for (int role = 0; role < KxGraphicsScene::kRoleCount; ++role)
    EXPECT_EQ(scene.role(role), nullptr) << "role " << role;
  EXPECT_EQ(scene.mouseGrabber(), nullptr);
  EXPECT_EQ(scene.lastFocusItem(), nullptr);
  EXPECT_TRUE(scene.topLevelItems().empty());
  scene.removeListener(&listener);
}

// A scene flagged as owning its top-level items deletes them when it is destroyed, in reverse
// order of adding: second, then first.
TEST(KxGraphicsSceneOwnership, ASceneThatOwnsItsTopLevelItemsDeletesThem) {
  std::vector<std::string> died;
  {
    KxGraphicsScene scene;
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    for (const wchar_t* name : {L"first", L"second"}) {
      KxGraphicsItem* item = namedItem(name);
      item->setAnchors(std::make_unique<RecordingAttachment>(&died));
      scene.addItem(item);
    }
  }
  EXPECT_EQ(died, (Names{"second", "first"}));
}

namespace {

// The scene rect bounds the updates, and the registered view receives the scene's updates as
// batches of rectangles.
class KxSceneUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.setSceneRect({0, 0, 1000, 1000});
    scene.addView(&view);
  }
  // Serves the UI loop until the view holds at least count batches and the scene has nothing
  // pending. The result feeds ASSERT_TRUE.
  bool waitForBatches(size_t count) {
    return zelotest::serveUntil(
        [&] { return view.batches.size() >= count && !scene.isUpdatePending(); });
  }

  KxGraphicsScene scene;
  RecordingView view;
};

::testing::AssertionResult holds(const std::vector<KxRectF>& rects, const KxRectF& want) {
  // Tests whether any rectangle fuzzily equals the wanted one, and on failure reports how many
  // rectangles there were.
  for (const KxRectF& r : rects)
    if (kxFuzzyEqual(r, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << rects.size() << " rectangles, none is the one wanted";
}

}  // namespace

// Both rectangles are queued in one cycle, so they arrive together as a single batch, and the
// scene's update region is empty after delivery.
TEST_F(KxSceneUpdateTest, TwoUpdatesWithinOneCycleReachTheViewOnceWithBothRectangles) {
  scene.update({0, 0, 10, 10});
  scene.update({50, 50, 10, 10});
  EXPECT_TRUE(scene.isUpdatePending());
  ASSERT_TRUE(waitForBatches(1));
  ASSERT_EQ(view.batches.size(), 1u);
  EXPECT_EQ(view.batches[0].size(), 2u);
  EXPECT_TRUE(holds(view.batches[0], {0, 0, 10, 10}));
  EXPECT_TRUE(holds(view.batches[0], {50, 50, 10, 10}));
  EXPECT_TRUE(scene.updateRegion().empty());
}

// The rectangle (-5, -5, 2000, 2000) covers the whole 1000 x 1000 scene. The view therefore
// receives exactly the scene rect, and the smaller rectangle from the same cycle does not appear
// separately.
TEST_F(KxSceneUpdateTest, WholeSceneUpdateStartsTheCycleAndLaterUpdatesStillArrive) {
  scene.update({-5, -5, 2000, 2000});
  scene.update({1, 1, 5, 5});
  EXPECT_TRUE(scene.isUpdatePending()) << "nothing else would clear the whole-scene flag";
  ASSERT_TRUE(waitForBatches(1));
  ASSERT_EQ(view.batches[0].size(), 1u) << "one scene-sized rectangle";
  EXPECT_TRUE(kxFuzzyEqual(view.batches[0][0], {0, 0, 1000, 1000}));
  EXPECT_EQ(scene.flags() & KxGraphicsScene::WholeSceneDirty, 0u);
  // A new update after the whole-scene flag has cleared starts its own cycle and arrives as the
  // second batch.
  scene.update({7, 7, 3, 3});
  ASSERT_TRUE(waitForBatches(2));
  EXPECT_TRUE(holds(view.batches[1], {7, 7, 3, 3}));
}

// Two moves in one cycle repaint the first area (0, 0) and the last area (200, 0). After delivery,
// the item's dirty, geometry and full-update bits are all clear again.
TEST_F(KxSceneUpdateTest, MovingAnItemRepaintsItsOldAndNewAreasOncePerCycle) {
  KxGraphicsItem* item = sceneItem(L"item", nullptr, {0, 0, 10, 10});
  scene.addItem(item);
  item->setPos(100, 0);
  item->setPos(200, 0);
  EXPECT_NE(item->state() & KxGraphicsItem::MarkedDirty, 0u);
  ASSERT_TRUE(waitForBatches(1));
  EXPECT_EQ(view.batches.size(), 1u);
  EXPECT_TRUE(holds(view.batches[0], {0, 0, 10, 10})) << "where it was";
  EXPECT_TRUE(holds(view.batches[0], {200, 0, 10, 10})) << "where it is";
  EXPECT_EQ(item->state() & (KxGraphicsItem::MarkedDirty | KxGraphicsItem::GeometryAnnounced |
                             KxGraphicsItem::FullUpdatePending),
            0u);
  // The item was added without the owning flag, so the test deletes it itself.
  delete item;
}
