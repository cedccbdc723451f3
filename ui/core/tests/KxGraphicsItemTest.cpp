/*
 * Checks the behaviour of a single KxGraphicsItem and its tree, with no scene involved. The
 * behaviours covered are the serial registry, parent and child links that refuse cycles, position
 * rounding, change listeners filtered by mask, z-ordered children, the order in which a subtree is
 * deleted, animations, focus proxies, properties, scene transforms, visibility, change codes and
 * the tab chain. Helpers such as namedItem, childNames, RecordingListener and RecordingAttachment
 * build named items and record events as "code:name" strings, so each expectation is a plain list
 * of strings.
 */
#include "ui/core/tests/ItemRecorders.h"

#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Names = std::vector<std::string>;

}  // namespace

// A new item is registered under its serial for as long as it lives. Two items built one after the
// other get consecutive serials, so nothing else may construct an item between them.
TEST(KxGraphicsItem, StartsVisibleEnabledAndInTheItemMap) {
  std::unique_ptr<KxGraphicsItem> item(new KxGraphicsItem);
  EXPECT_EQ(item->state(), KxGraphicsItem::kInitialState);
  EXPECT_TRUE(item->isVisible());
  EXPECT_TRUE(item->isEnabled());
  EXPECT_DOUBLE_EQ(item->opacity(), 1.0);
  EXPECT_EQ(KxGraphicsItem::findBySerial(item->serial()), item.get());
  std::unique_ptr<KxGraphicsItem> next(new KxGraphicsItem);
  EXPECT_EQ(next->serial(), item->serial() + 1);
  // The serial is read before the reset because the item no longer exists after it.
  const uint32_t serial = item->serial();
  item.reset();
  EXPECT_EQ(KxGraphicsItem::findBySerial(serial), nullptr);
}

// isAncestorOf is strict, so an item is never its own ancestor. When one item is above the other,
// commonAncestor returns the upper one, as (a1, a) gives a. objectPath joins the names from the
// top with dots.
TEST(KxGraphicsItem, TreesKnowAncestorsPathsAndCommonAncestors) {
  std::unique_ptr<KxGraphicsItem> root(namedItem(L"window"));
  KxGraphicsItem* a = namedItem(L"a", root.get());
  KxGraphicsItem* a1 = namedItem(L"a1", a);
  KxGraphicsItem* b = namedItem(L"b", root.get());
  EXPECT_EQ(a1->parentItem(), a);
  EXPECT_EQ(a1->topLevelItem(), root.get());
  EXPECT_TRUE(root->isAncestorOf(a1));
  EXPECT_FALSE(a1->isAncestorOf(root.get()));
  EXPECT_FALSE(a->isAncestorOf(a)) << "strictly below";
  EXPECT_EQ(KxGraphicsItem::commonAncestor(a1, b), root.get());
  EXPECT_EQ(KxGraphicsItem::commonAncestor(a1, a), a);
  EXPECT_EQ(a1->objectPath(), KxString(L"window.a.a1"));
  // Moving a1 under b takes it out of a's child list and puts it into b's.
  a1->setParentItem(b);
  EXPECT_EQ(childNames(a), Names{});
  EXPECT_EQ(childNames(b), Names{"a1"});
}

// Each of the three calls would close a loop: child under its own grandchild, root under its
// grandchild, and child under itself. The test expects every one to be refused and the tree left
// as it was.
TEST(KxGraphicsItem, DescendantAsParentIsRefusedRatherThanMakingACycle) {
  std::unique_ptr<KxGraphicsItem> root(namedItem(L"root"));
  KxGraphicsItem* child = namedItem(L"child", root.get());
  KxGraphicsItem* grandchild = namedItem(L"grandchild", child);
  child->setParentItem(grandchild);
  root->setParentItem(grandchild);
  child->setParentItem(child);
  EXPECT_EQ(child->parentItem(), root.get());
  EXPECT_EQ(root->parentItem(), nullptr);
  EXPECT_EQ(grandchild->topLevelItem(), root.get()) << "the walk up ends";
}

// setPos rounds each coordinate: 10.4 becomes 10 and 10.6 becomes 11. The transform's translation
// follows the rounded values. The one geometry event, code 1, carries the rectangle at the new
// position, which is (10, 11) with the 20 x 10 size.
TEST(KxGraphicsItem, SetPosRoundsAndNotifiesOnce) {
  std::unique_ptr<KxGraphicsItem> item(namedItem(L"item"));
  item->setRect({0, 0, 20, 10});
  RecordingListener geometry;
  item->addChangeListener(&geometry, KxItemChangeListener::GeometryMask);
  item->setPos(10.4, 10.6);
  EXPECT_DOUBLE_EQ(item->pos().x, 10);
  EXPECT_DOUBLE_EQ(item->pos().y, 11);
  EXPECT_DOUBLE_EQ(item->transform().dx(), 10);
  EXPECT_DOUBLE_EQ(item->transform().dy(), 11);
  ASSERT_EQ(geometry.events, Names{"1:item"});
  EXPECT_TRUE(kxFuzzyEqual(geometry.values[0].toRectF(), {10, 11, 20, 10}));
  item->setPos(10, 11);
  // 9.6 and 10.5 round to 10 and 11, the position already held. With (10, 11) just before it,
  // neither call changes anything.
  item->setPos(9.6, 10.5);
  EXPECT_EQ(geometry.events.size(), 1u) << "the same position, after rounding, says nothing";
  item->removeChangeListener(&geometry);
}

// The codes in the recorded strings match the listener's mask bits: 1 for geometry, 32 for
// position, 4 for visibility, and 16 for the last event sent while the item is destroyed. The
// second setVisible(false) changes nothing and sends nothing.
TEST(KxGraphicsItem, ListenersGetOnlyTheBitsOfTheirMask) {
  std::unique_ptr<KxGraphicsItem> item(namedItem(L"item"));
  RecordingListener position, visibility, all;
  item->addChangeListener(&position, KxItemChangeListener::PositionMask);
  item->addChangeListener(&visibility, KxItemChangeListener::VisibilityMask);
  // This mask is the four bits given by value, so the listener sees every event the test produces.
  item->addChangeListener(&all, 1 | 4 | 16 | 32);
  item->setGeometry(3, 4, 50, 60);
  item->setVisible(false);
  item->setVisible(false);
  EXPECT_EQ(position.events, Names{"32:item"});
  EXPECT_EQ(visibility.events, Names{"4:item"});
  // setGeometry produces one geometry notification, not one for the move and one for the resize,
  // followed by the position notification.
  EXPECT_EQ(all.events, (Names{"1:item", "32:item", "4:item"})) << "one geometry notification";
  EXPECT_TRUE(kxFuzzyEqual(all.values[0].toRectF(), {3, 4, 50, 60}));
  item.reset();
  EXPECT_EQ(all.events.back(), "16:item");
  EXPECT_EQ(all.forgotten, Names{"item"});
}

// Children are kept in paint order: lower z first, and insertion order among equal z.
TEST(KxGraphicsItem, ChildrenPaintByZThenInsertionOrder) {
  std::unique_ptr<KxGraphicsItem> parent(namedItem(L"parent"));
  KxGraphicsItem* first = namedItem(L"first", parent.get());
  namedItem(L"second", parent.get());
  EXPECT_EQ(childNames(parent.get()), (Names{"first", "second"})) << "equal z: insertion order";
  first->setZValue(1);
  EXPECT_EQ(childNames(parent.get()), (Names{"second", "first"})) << "raised above";
  namedItem(L"third", parent.get())->setZValue(1);
  EXPECT_EQ(childNames(parent.get()), (Names{"second", "first", "third"}))
      << "a later child with the same z paints on top";
  // 1 + 1e-14 compares equal to 1, so first keeps its place below third. An exact comparison would
  // have moved first above third.
  first->setZValue(1 + 1e-14);
  EXPECT_EQ(childNames(parent.get()), (Names{"second", "first", "third"}))
      << "z-values compare fuzzily";
}

// Deleting root deletes every child before its parent, taking the last child first and working
// depth first: c2, then g before c1, and root last. It also unregisters every serial.
TEST(KxGraphicsItem, DeletingASubtreeDeletesChildrenFirstLastOneFirst) {
  std::vector<std::string> died;
  KxGraphicsItem* root = namedItem(L"root");
  KxGraphicsItem* c1 = namedItem(L"c1", root);
  KxGraphicsItem* g = namedItem(L"g", c1);
  KxGraphicsItem* c2 = namedItem(L"c2", root);
  // Each item gets its own recording attachment, and the names it records as the items die make up
  // died.
  for (KxGraphicsItem* item : {root, c1, g, c2})
    item->setAnchors(std::make_unique<RecordingAttachment>(&died));
  // The serials are copied before the delete because the items are unreachable after it.
  const uint32_t serials[] = {root->serial(), c1->serial(), g->serial(), c2->serial()};
  delete root;
  EXPECT_EQ(died, (Names{"c2", "g", "c1", "root"}));
  for (uint32_t serial : serials) EXPECT_EQ(KxGraphicsItem::findBySerial(serial), nullptr);
}

// The attachments live outside the inner block, so they outlive the item. Adding first twice binds
// it once, and stopAnimations tells each bound animation once and then releases it. Destroying the
// item afterwards adds nothing to stopped.
TEST(KxGraphicsItem, StopAnimationsTellsEachAnimationOnceAndLetsGoOfThem) {
  std::vector<std::string> stopped;
  RecordingAttachment first(&stopped);
  RecordingAttachment second(&stopped);
  {
    std::unique_ptr<KxGraphicsItem> item(namedItem(L"item"));
    item->addAnimation(&first);
    item->addAnimation(&second);
    item->addAnimation(&first);  // bound once
    item->stopAnimations();
    EXPECT_EQ(stopped, (Names{"item", "item"}));
  }
  EXPECT_EQ(stopped.size(), 2u) << "the item's death tells nobody again";
}

// Because a already forwards to b, making b forward to a would form a loop. A self-proxy is one
// too. The test expects both calls to be refused, leaving only a's proxy b.
TEST(KxGraphicsItem, FocusProxyRefusesLoops) {
  std::unique_ptr<KxGraphicsItem> root(namedItem(L"root"));
  KxGraphicsItem* a = namedItem(L"a", root.get());
  KxGraphicsItem* b = namedItem(L"b", root.get());
  a->setFocusProxy(b);
  b->setFocusProxy(a);
  a->setFocusProxy(a);
  EXPECT_EQ(a->focusProxy(), b);
  EXPECT_EQ(b->focusProxy(), nullptr);
  delete b;
  EXPECT_EQ(a->focusProxy(), nullptr) << "a dying proxy clears the pointers to it";
}

// opacity is reached both through its accessor and through the property interface. Any other name
// counts as present only after it has been set.
TEST(KxGraphicsItem, OpacityIsARegisteredPropertyAndOthersAreDynamic) {
  std::unique_ptr<KxGraphicsItem> item(new KxGraphicsItem);
  item->setProperty("opacity", KxVariant(0.25));
  EXPECT_DOUBLE_EQ(item->opacity(), 0.25);
  EXPECT_DOUBLE_EQ(item->property("opacity").toDouble(), 0.25);
  EXPECT_TRUE(item->hasProperty("opacity"));
  EXPECT_FALSE(item->hasProperty("caption"));
  item->setProperty("caption", KxVariant(L"Next"));
  EXPECT_EQ(item->property("caption").toString(), KxString(L"Next"));
}

// The numbers trace like this. The grandchild's origin in the scene is root (100, 50) plus child
// (10, 20) plus its own (5, 5), which is (115, 75). In root coordinates, the child (10, 20, 30,
// 40) and the grandchild (15, 25, 100, 1) unite to x 10..115 and y 20..60. After the child moves
// to (0, 0), the origin becomes (105, 55) and the union becomes (0, 0, 105, 40).
TEST(KxGraphicsItem, SceneTransformAndChildrenRectFollowPositions) {
  std::unique_ptr<KxGraphicsItem> root(new KxGraphicsItem);
  root->setPos(100, 50);
  KxGraphicsItem* child = new KxGraphicsItem(root.get());
  child->setGeometry(10, 20, 30, 40);
  KxGraphicsItem* grandchild = new KxGraphicsItem(child);
  grandchild->setGeometry(5, 5, 100, 1);
  EXPECT_TRUE(kxFuzzyEqual(grandchild->sceneBoundingRect(), {115, 75, 100, 1}));
  EXPECT_TRUE(kxFuzzyEqual(root->childrenBoundingRect(), {10, 20, 105, 40}));
  child->setPos(0, 0);
  EXPECT_TRUE(kxFuzzyEqual(grandchild->sceneBoundingRect(), {105, 55, 100, 1}));
  EXPECT_TRUE(kxFuzzyEqual(root->childrenBoundingRect(), {0, 0, 105, 40}));
  EXPECT_DOUBLE_EQ(grandchild->mapFromScene(KxPointF{105, 55}).x, 0);
}

// isVisibleTo(root) ignores root's own hidden flag, while nullptr checks all the way up and sees
// the hidden root. The accepted mouse buttons live inside the state word, in five bits starting at
// kButtonShift.
TEST(KxGraphicsItem, VisibilityUpToAnAncestorAndButtons) {
  std::unique_ptr<KxGraphicsItem> root(new KxGraphicsItem);
  KxGraphicsItem* child = new KxGraphicsItem(root.get());
  root->setVisible(false);
  EXPECT_TRUE(child->isVisibleTo(root.get()));
  EXPECT_FALSE(child->isVisibleTo(nullptr));
  child->setAcceptedMouseButtons(1 | 2);
  // Passing false clears button 2 and leaves button 1.
  child->setAcceptedMouseButtons(2, false);
  EXPECT_EQ(child->acceptedMouseButtons(), 1u);
  EXPECT_EQ(child->state() >> KxGraphicsItem::kButtonShift & 0x1F, 1u);
}

// With no scene, neither form of update marks the item dirty or queues a full update.
TEST(KxGraphicsItem, UpdateWithoutASceneDoesNothing) {
  std::unique_ptr<KxGraphicsItem> item(new KxGraphicsItem);
  item->update();
  item->update({0, 0, 5, 5});
  EXPECT_EQ(item->state() & (KxGraphicsItem::MarkedDirty | KxGraphicsItem::FullUpdatePending),
            0u);
}

namespace {

// Records the change codes it sees after each change, as "code" strings.
class ChangeRecordingItem : public KxGraphicsItem {
 public:
  void itemHasChanged(int change, const KxVariant& newValue,
                      const KxVariant& oldValue) override {
    // The code is recorded first, and then the base handler runs, so the item behaves exactly as a
    // plain one would.
    codes.push_back(std::to_string(change));
    KxGraphicsItem::itemHasChanged(change, newValue, oldValue);
  }
  std::vector<std::string> codes;
};

}  // namespace

// Each case starts from a fresh item and records the change codes in the order they are reported.
// A move reports the geometry code before the position code, and adding and then removing a child
// reports two different codes.
TEST(KxGraphicsItem, EachChangeReportsItsCode) {
  struct Case {
    const char* name;
    std::function<void(ChangeRecordingItem&, KxGraphicsItem& other)> change;
    Names codes;
  } cases[] = {
      {"a new position is a geometry and a position change",
       [](ChangeRecordingItem& item, KxGraphicsItem&) { item.setPos(3, 4); }, {"14", "0"}},
      {"a new rect is a geometry change",
       [](ChangeRecordingItem& item, KxGraphicsItem&) { item.setRect({0, 0, 5, 5}); }, {"14"}},
      {"geometry is one geometry change and a position change",
       [](ChangeRecordingItem& item, KxGraphicsItem&) { item.setGeometry(1, 1, 5, 5); },
       {"14", "0"}},
      {"z", [](ChangeRecordingItem& item, KxGraphicsItem&) { item.setZValue(2); }, {"12"}},
      {"flags",
       [](ChangeRecordingItem& item, KxGraphicsItem&) {
         item.setFlag(KxGraphicsItem::ItemIsFocusable);
       },
       {"11"}},
      {"a child comes and goes",
       [](ChangeRecordingItem& item, KxGraphicsItem& other) {
         other.setParentItem(&item);
         other.setParentItem(nullptr);
       },
       {"5", "6"}},
      {"a new parent",
       [](ChangeRecordingItem& item, KxGraphicsItem& other) { item.setParentItem(&other); },
       {"4"}},
  };
  // other is rebuilt for every case, so no case sees the previous case's tree.
  for (const Case& c : cases) {
    std::unique_ptr<KxGraphicsItem> other(new KxGraphicsItem);
    auto* item = new ChangeRecordingItem;
    c.change(*item, *other);
    EXPECT_EQ(item->codes, c.codes) << c.name;
    // In the "a new parent" case the item is owned by other, and deleting other takes the item
    // with it. It is deleted here only when it has no parent.
    if (!item->parentItem()) delete item;
  }
}

// The chain runs in pre-order through the tree: window, a, a1, b. It then wraps back to the
// top-level window, and going backwards from window wraps to b.
TEST(KxGraphicsItem, TabOrderIsTreeOrderWrappingAtTheTopLevelItem) {
  std::unique_ptr<KxGraphicsItem> window(namedItem(L"window"));
  namedItem(L"a1", namedItem(L"a", window.get()));
  namedItem(L"b", window.get());
  Names forward, backward;
  KxGraphicsItem* item = window.get();
  // The increment also runs after the last push, so the backward walk starts at a, not at window,
  // and its expected list begins with a.
  for (int i = 0; i < 5; ++i, item = item->nextInFocusChain())
    forward.push_back(RecordingListener::narrow(item->name()));
  for (int i = 0; i < 5; ++i, item = item->prevInFocusChain())
    backward.push_back(RecordingListener::narrow(item->name()));
  EXPECT_EQ(forward, (Names{"window", "a", "a1", "b", "window"}));
  EXPECT_EQ(backward, (Names{"a", "window", "b", "a1", "a"}));
}
