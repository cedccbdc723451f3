#include "ui/core/tests/EventRecorders.h"

#include "ui/core/event/KxFocusEvents.h"

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

namespace {

enum Phase { Press, Move, Release };
enum Victim { Self, Parent, Underneath };

struct DeletionCase {
  const char* name;
  Phase phase;
  Victim victim;
};

const char* const kVictimNames[] = {"child", "parent", "under"};

// The pressed item child (taking click focus, so the press grabs it) lies in parent, over the
// unrelated item under; all take every button and hear bubbling events. child's handler deletes
// the victim when it first receives the phase's event. The whole press, move and release runs
// through, and the mouse moves and presses once more.
TEST(KxEventDeletionTest, DeletingItemsFromAHandlerLeavesNoGrabberAndNoLaterEvents) {
  const DeletionCase cases[] = {
      {"press deletes its own item", Press, Self},
      {"press deletes the parent", Press, Parent},
      {"press deletes the item under the mouse", Press, Underneath},
      {"move deletes its own item", Move, Self},
      {"move deletes the parent", Move, Parent},
      {"move deletes the item under the mouse", Move, Underneath},
      {"release deletes its own item", Release, Self},
      {"release deletes the parent", Release, Parent},
      {"release deletes the item under the mouse", Release, Underneath},
  };
  const KxClassInfo* phaseClass[] = {KxMouseDownEvent::staticClassInfo(),
                                     KxMouseMoveEvent::staticClassInfo(),
                                     KxMouseUpEvent::staticClassInfo()};
  for (const DeletionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* under = world.item(L"under", nullptr, {0, 0, 100, 100});
    KxGraphicsItem* parent = world.item(L"parent", nullptr, {0, 0, 100, 100});
    KxGraphicsItem* child = world.item(L"child", parent, {0, 0, 50, 50});
    child->setFocusPolicy(KxGraphicsItem::ClickFocus);
    child->setFlag(KxGraphicsItem::ItemAcceptsHover);
    KxGraphicsItem* victims[] = {child, parent, under};
    KxGraphicsItem* victim = victims[c.victim];
    const std::string victimName = kVictimNames[c.victim];
    size_t deletedAt = 0;
    bool done = false;
    EventWorld::recorder(child)->react = [&, victim](KxEvent* e) {
      if (done || e->type() != phaseClass[c.phase]) return;
      done = true;
      deletedAt = world.log.size();
      delete victim;
    };
    world.press(10, 10);
    world.move(20, 20);
    world.release(20, 20);
    world.move(30, 30);
    world.press(30, 30);
    world.release(30, 30);
    ASSERT_TRUE(done);
    for (size_t i = deletedAt; i < world.log.size(); ++i)
      EXPECT_NE(world.log[i].rfind(victimName + ":", 0), 0u)
          << world.log[i] << " reached the deleted item";
    EXPECT_EQ(world.scene.grabberCount(), 0u) << "no stale grab";
    for (int role : {KxGraphicsScene::HoverRole, KxGraphicsScene::PressedRole})
      EXPECT_NE(world.scene.role(role), victim);
  }
}

// Told that its item is being destroyed, it sends an event to a child of that item: the event
// bubbles towards the dying item, which must not be offered it.
class SendOnDestruction : public KxItemChangeListener {
 public:
  SendOnDestruction(KxGraphicsScene* scene, KxGraphicsItem* child) : scene_(scene), child_(child) {}
  void itemChanged(int maskBit, KxGraphicsItem*, const KxVariant&, const KxVariant&) override {
    if (maskBit != DestructionMask) return;
    KxSceneEvent event;
    KxEventDispatch::sendToItemVia(scene_, child_, &event);
  }

 private:
  KxGraphicsScene* scene_;
  KxGraphicsItem* child_;
};

TEST(KxEventDeletionTest, AnItemBeingDestroyedIsOfferedNothing) {
  EventWorld world;
  KxGraphicsItem* parent = world.item(L"parent", nullptr, {0, 0, 100, 100});
  KxGraphicsItem* child = world.item(L"child", parent, {0, 0, 50, 50});
  SendOnDestruction listener(&world.scene, child);
  parent->addChangeListener(&listener, KxItemChangeListener::DestructionMask);
  delete parent;
  EXPECT_EQ(world.log, Log{"child:Scene"});
}

// The press pushed an implicit grab on child; before the release that grab went away and
// another item grabbed the mouse explicitly. The release must undo only its own grab.
TEST(KxEventDeletionTest, ReleasePopsOnlyTheGrabsItsPressPushed) {
  struct Case {
    const char* name;
    bool removeChild;
  } cases[] = {
      {"the pressed item left the scene", true},
      {"the pressed item's grab was released", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* child = world.item(L"child", nullptr, {0, 0, 50, 50});
    KxGraphicsItem* popup = world.item(L"popup", nullptr, {200, 0, 50, 50});
    child->setFocusPolicy(KxGraphicsItem::ClickFocus);
    world.press(10, 10);
    ASSERT_EQ(world.scene.mouseGrabber(), child);
    if (c.removeChild)
      world.scene.removeItem(child);
    else
      world.scene.ungrabMouse(child);
    world.scene.grabMouse(popup);
    world.release(10, 10);
    EXPECT_EQ(world.scene.mouseGrabber(), popup) << "the explicit grab survives the release";
    EXPECT_EQ(world.scene.grabberCount(), 1u);
    if (c.removeChild) delete child;
  }
}

TEST(KxEventDeletionTest, ATargetAlreadyGrabbedPushesNoGrabToUndo) {
  EventWorld world;
  KxGraphicsItem* popup = world.item(L"popup", nullptr, {0, 0, 50, 50});
  popup->setFocusPolicy(KxGraphicsItem::ClickFocus);
  world.scene.grabMouse(popup);
  world.press(10, 10);
  world.release(10, 10);
  EXPECT_EQ(world.scene.mouseGrabber(), popup);
  EXPECT_EQ(world.only("popup:Mouse"), (Log{"popup:MouseDown", "popup:MouseUp", "popup:MouseClicked"}));
}

}  // namespace
