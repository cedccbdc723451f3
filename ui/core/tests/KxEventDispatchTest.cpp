/*
 * Tests event dispatch: press and release sequences, which buttons an item takes, scene and item
 * callbacks, bubbling, resize delivery to the frame window, target resolution per event class,
 * signal emission, the default item handler's virtuals, event copies and class codes. Most tests
 * build an EventWorld, whose items carry recording handlers that append "name:Event" to world.log.
 * They drive presses, moves or sendEvent through the view and compare that log, or a filtered
 * slice of it from world.only, with the expected sequence. The two fake item classes borrow the
 * class codes of the widget frame window and the widget item, so that code which checks class
 * codes treats them as those kinds.
 */
#include "ui/core/tests/EventRecorders.h"

#include "ui/core/event/KxDefaultItemEventHandler.h"
#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/object/KxClassCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Log = std::vector<std::string>;

namespace {

// A stand-in for the frame window of the widgets: the same class code, so the core's class
// check takes it for one.
class FakeFrameWindow : public KxGraphicsItem {
  KX_CLASS(FakeFrameWindow)
};

// A stand-in for a widget, by its class code.
class FakeWidget : public KxGraphicsItem {
  KX_CLASS(FakeWidget)
};

}  // namespace

// These records tie each fake class to KxGraphicsItem as its base and to a borrowed code. The
// resize test and the hit-test case below only work because of these codes.
KX_IMPLEMENT_CLASS_RECORD(FakeFrameWindow, KxGraphicsItem, KxClassCodes::KxFrameWindow,
                          KX_CLASS_FACTORY(FakeFrameWindow))
KX_IMPLEMENT_CLASS_RECORD(FakeWidget, KxGraphicsItem, KxClassCodes::KxWidgetItem,
                          KX_CLASS_FACTORY(FakeWidget))

namespace {

// pressedTakesClickFocus gives a ClickFocus, which is what makes the press push an implicit grab.
// releaseAt picks where the release lands, and expected is the whole log.
struct PressCase {
  const char* name;
  bool pressedTakesClickFocus;
  KxPoint releaseAt;
  Log expected;
};

// a at (0, 0) and b at (60, 0), 50 x 50 each; the press is at (10, 10) on a.
TEST(KxEventDispatchTest, PressAndReleaseSequences) {
  // The release always reaches a, even over b or over nothing: (70, 10) lies inside b's span of x
  // from 60 to 110, yet the log shows a:MouseUp. A click only follows when the release is back
  // over a.
  const PressCase cases[] = {
      {"release on the pressed item", false, {10, 10}, {"a:MouseDown", "a:MouseUp", "a:MouseClicked"}},
      {"release on the grabbing pressed item", true, {10, 10}, {"a:MouseDown", "a:MouseUp", "a:MouseClicked"}},
      {"release over another item while a grabs", true, {70, 10}, {"a:MouseDown", "a:MouseUp"}},
      {"release over another item without a grab", false, {70, 10}, {"a:MouseDown", "a:MouseUp"}},
      {"release over nothing", false, {200, 200}, {"a:MouseDown", "a:MouseUp"}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    KxGraphicsItem* a = world.item(L"a", nullptr, {0, 0, 50, 50});
    world.item(L"b", nullptr, {60, 0, 50, 50});
    if (c.pressedTakesClickFocus) a->setFocusPolicy(KxGraphicsItem::ClickFocus);
    world.press(10, 10);
    // Only an item taking click focus makes the press push a grab, so the count is 1 or 0.
    EXPECT_EQ(world.scene.grabberCount(), c.pressedTakesClickFocus ? 1u : 0u);
    world.release(c.releaseAt.x, c.releaseAt.y);
    EXPECT_EQ(world.log, c.expected);
    EXPECT_EQ(world.scene.grabberCount(), 0u) << "the press's grab is undone";
    // The release undoes the grab but leaves a in PressedRole.
    EXPECT_EQ(world.scene.role(KxGraphicsScene::PressedRole), a);
  }
}

TEST(KxEventDispatchTest, AnItemWithoutAcceptedButtonsIsNeverAPressTarget) {
  struct Case {
    const char* name;
    uint32_t topButtons;
    uint32_t button;
    Log expected;
  } cases[] = {
      {"no buttons: the press goes below", 0, KxMouseEvent::LeftButton, {"below:MouseDown"}},
      {"right only: a left press goes below", KxMouseEvent::RightButton, KxMouseEvent::LeftButton,
       {"below:MouseDown"}},
      {"right only: a right press lands", KxMouseEvent::RightButton, KxMouseEvent::RightButton,
       {"top:MouseDown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    world.item(L"below", nullptr, {0, 0, 50, 50});
    KxGraphicsItem* top = world.item(L"top", nullptr, {0, 0, 50, 50});
    // The call with false clears all three buttons, so only topButtons stay accepted; when
    // topButtons is 0 the second call adds nothing.
    top->setAcceptedMouseButtons(KxMouseEvent::LeftButton | KxMouseEvent::RightButton |
                                 KxMouseEvent::MiddleButton, false);
    top->setAcceptedMouseButtons(c.topButtons);
    // When top does not take the pressed button, the press falls through to below, which takes the
    // default buttons.
    world.press(10, 10, c.button);
    EXPECT_EQ(world.log, c.expected);
  }
}

TEST(KxEventDispatchTest, AnEventAcceptedByASceneCallbackNeverReachesAnItem) {
  EventWorld world;
  world.item(L"a", nullptr, {0, 0, 50, 50});
  // A callback on the scene handler sees the press before any item does. Accepting it there ends
  // dispatch: no item logs anything, and the default rules never set PressedRole.
  auto* handler = world.scene.handler();
  int calls = 0;
  handler->listen(KxMouseDownEvent::staticClassInfo(), [&](KxGraphicsScene* owner, KxEvent* e) {
    EXPECT_EQ(owner, &world.scene);
    ++calls;
    e->accept();
  });
  // press returns true because the event ended accepted.
  EXPECT_TRUE(world.press(10, 10));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world.log.empty());
  EXPECT_EQ(world.scene.role(KxGraphicsScene::PressedRole), nullptr)
      << "the default rules did not run either";
}

TEST(KxEventDispatchTest, AcceptanceStopsBubblingAndNamesTheAcceptingItem) {
  EventWorld world;
  KxGraphicsItem* outer = world.item(L"outer", nullptr, {0, 0, 100, 100});
  KxGraphicsItem* middle = world.item(L"middle", outer, {0, 0, 80, 80});
  world.item(L"inner", middle, {0, 0, 50, 50});
  // Only middle accepts MouseDown. inner, the target, hears it first and passes it on, so it
  // bubbles to middle and stops there; outer never sees it.
  EventWorld::recorder(middle)->accepts = {KxMouseDownEvent::staticClassInfo()};
  KxMouseDownEvent press;
  press.viewPos = press.windowPos = {10, 10};
  press.button = KxMouseEvent::LeftButton;
  // The press is built by hand and sent straight to the view, so viewPos and windowPos are both
  // filled in.
  EXPECT_TRUE(KxEventDispatch::sendEvent(&world.view, &press));
  EXPECT_EQ(world.only("MouseDown"), (Log{"inner:MouseDown", "middle:MouseDown"}));
  EXPECT_EQ(press.acceptedBy(), middle);
}

// Names every event that reaches the scene handler's catch-all.
class SceneEntryRecorder : public KxDefaultSceneEventHandler {
 public:
  using KxDefaultSceneEventHandler::KxDefaultSceneEventHandler;
  // Holds one class name for each event that reached the catch-all, in order of arrival.
  Log entries;
  void event(KxEvent* event) override {
    entries.push_back(eventName(event));
    // Passing the event on to the default handler keeps the normal dispatch running, so the items
    // still log.
    KxDefaultSceneEventHandler::event(event);
  }
};

TEST(KxEventDispatchTest, APressAndReleaseEnterTheSceneHandlerOnceEach) {
  EventWorld world;
  // After setHandler the scene owns the recorder through the unique_ptr. The raw pointer is kept
  // only to read entries while world is alive.
  auto* recorder = new SceneEntryRecorder(&world.scene);
  world.scene.setHandler(std::unique_ptr<KxSceneEventHandler>(recorder));
  world.item(L"a", nullptr, {0, 0, 50, 50});
  world.press(10, 10);
  world.release(10, 10);
  EXPECT_EQ(world.log, (Log{"a:MouseDown", "a:MouseUp", "a:MouseClicked"}));
  // MouseClicked is missing from entries because the click goes to the item without passing
  // through the scene handler.
  EXPECT_EQ(recorder->entries, (Log{"MouseDown", "MouseUp"}))
      << "the click goes straight to the item";
}

TEST(KxEventDispatchTest, AClickReachesOnlyAnEnabledItem) {
  EventWorld world;
  KxGraphicsItem* a = world.item(L"a", nullptr, {0, 0, 50, 50});
  // The click reaches a even though nobody accepts it; click's result is false until a's recorder
  // accepts MouseClicked. Once a is disabled, nothing is logged at all.
  EXPECT_FALSE(KxEventDispatch::click(a));
  EXPECT_EQ(world.log, (Log{"a:MouseClicked"}));
  EventWorld::recorder(a)->accepts = {KxMouseClickedEvent::staticClassInfo()};
  EXPECT_TRUE(KxEventDispatch::click(a));
  a->setEnabled(false);
  world.log.clear();
  EXPECT_FALSE(KxEventDispatch::click(a));
  EXPECT_TRUE(world.log.empty());
}

TEST(KxEventDispatchTest, BubblingSkipsAncestorsThatDoNotAskForIt) {
  EventWorld world;
  KxGraphicsItem* outer = world.item(L"outer", nullptr, {0, 0, 100, 100});
  KxGraphicsItem* middle = world.item(L"middle", outer, {0, 0, 80, 80});
  world.item(L"inner", middle, {0, 0, 50, 50});
  // With HandlesBubbling off, middle is skipped while the press bubbles up, and outer above it
  // still hears it.
  EventWorld::recorder(middle)->setFlag(KxItemEventHandler::HandlesBubbling, false);
  world.press(10, 10);
  EXPECT_EQ(world.only("MouseDown"), (Log{"inner:MouseDown", "outer:MouseDown"}));
}

// The frame window f holds c1 and c2 (c2 on top); c2 holds g. The resize tunnels f, c2, g, c1.
TEST(KxEventDispatchTest, AResizeReachesTheFrameWindowThenItsDescendantsUntilOneAccepts) {
  struct Case {
    const char* name;
    const char* acceptor;
    bool hideC2;
    Log expected;
  } cases[] = {
      {"nobody accepts", nullptr, false, {"f:Resize", "c2:Resize", "g:Resize", "c1:Resize"}},
      {"g accepts", "g", false, {"f:Resize", "c2:Resize", "g:Resize"}},
      {"the frame window accepts", "f", false, {"f:Resize"}},
      {"a hidden child is skipped with its subtree", nullptr, true, {"f:Resize", "c1:Resize"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    // The frame is built by hand because world.item makes plain items. It needs its own
    // RecordingHandler on world.log before it is added and put in FrameWindowRole.
    auto* frame = new FakeFrameWindow;
    frame->setName(L"f");
    frame->setHandler(std::make_unique<RecordingHandler>(frame, &world.log));
    world.scene.addItem(frame);
    KxGraphicsItem* c1 = world.item(L"c1", frame, {0, 0, 10, 10});
    // c2 is added after c1 and lies on top of it. The expected order f, c2, g, c1 visits the
    // topmost child first and each child's subtree before the next sibling.
    KxGraphicsItem* c2 = world.item(L"c2", frame, {0, 0, 10, 10});
    KxGraphicsItem* g = world.item(L"g", c2, {0, 0, 5, 5});
    // Hiding c2 also drops g, its child, from the delivery.
    if (c.hideC2) c2->setVisible(false);
    world.scene.setRole(KxGraphicsScene::FrameWindowRole, frame);
    // The cast gives the initializer list one element type. Names are narrowed before being
    // compared with the case's acceptor.
    for (KxGraphicsItem* item : {static_cast<KxGraphicsItem*>(frame), c1, c2, g})
      if (c.acceptor && RecordingListener::narrow(item->name()) == c.acceptor)
        EventWorld::recorder(item)->accepts = {KxResizeEvent::staticClassInfo()};
    KxResizeEvent resize;
    resize.clientWidth = 300;
    resize.clientHeight = 200;
    KxEventDispatch::sendEvent(&world.view, &resize);
    EXPECT_EQ(world.log, c.expected);
    // The viewport takes clientWidth 300 in every case, including the one where f accepts at once.
    EXPECT_EQ(world.view.viewport().width, 300) << "the view follows the client size";
  }
}

// top (50 x 50 at the origin, every button) lies over widget (a widget item, no buttons);
// other and focus lie elsewhere, focus holding the focus. Each row sets up one more role and
// asks one event class for its target at (10, 10).
TEST(KxEventDispatchTest, TargetsFollowTheResolutionRulesOfEachClass) {
  enum Setup { Nothing, GrabOther, HoverOther, KeyboardGrabOther };
  struct Case {
    const char* name;
    Setup setup;
    std::function<KxSceneEvent*()> make;
    std::string expected;
  };
  // Sets the shared position (10, 10) and the left button, and returns the same pointer so that
  // each case can build its event in one expression.
  auto mouse = [](KxMouseEvent* e) {
    e->viewPos = {10, 10};
    e->button = KxMouseEvent::LeftButton;
    return e;
  };
  // Each case uses the first rule that applies for its event class. The hover case expects an
  // empty name: putting other in HoverRole does not make it the target, because a hover event only
  // goes to a target stored in the event, and none is stored.
  const Case cases[] = {
      {"a press: the topmost item taking the button", Nothing,
       [&] { return mouse(new KxMouseDownEvent); }, "top"},
      {"a press: the mouse grabber first", GrabOther, [&] { return mouse(new KxMouseDownEvent); },
       "other"},
      {"a move: the hover item before the item under the mouse", HoverOther,
       [&] { return mouse(new KxMouseMoveEvent); }, "other"},
      {"a wheel: the focus item", Nothing, [&] { return mouse(new KxMouseWheelEvent); }, "focus"},
      {"a wheel: the mouse grabber first", GrabOther, [&] { return mouse(new KxMouseWheelEvent); },
       "other"},
      {"a key: the focus item", Nothing, [] { return new KxKeyDownEvent; }, "focus"},
      {"a key: the keyboard grabber first", KeyboardGrabOther, [] { return new KxKeyUpEvent; },
       "other"},
      {"a character: the focus item", Nothing, [] { return new KxCharEvent; }, "focus"},
      {"a hit test: the widget under the point", Nothing,
       [] {
         auto* e = new KxNcHitTestEvent;
         e->viewPoint = {10, 10};
         return e;
       },
       "widget"},
      {"a hover event: only its stored target", HoverOther, [] { return new KxHoverEnterEvent; },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventWorld world;
    // widget is added first, so top lies above it; the hit test still picks widget by its class
    // code, not top.
    auto* widget = new FakeWidget;
    widget->setName(L"widget");
    widget->setGeometry(0, 0, 50, 50);
    world.scene.addItem(widget);
    world.item(L"top", nullptr, {0, 0, 50, 50});
    KxGraphicsItem* other = world.item(L"other", nullptr, {100, 0, 10, 10});
    // focusableItem does not add the item, so focus has to be added to the scene before setFocus.
    KxGraphicsItem* focus = focusableItem(L"focus", nullptr, {200, 0, 10, 10});
    world.scene.addItem(focus);
    world.scene.setFocus(focus, 0);
    if (c.setup == GrabOther) world.scene.grabMouse(other);
    if (c.setup == HoverOther) world.scene.setRole(KxGraphicsScene::HoverRole, other);
    if (c.setup == KeyboardGrabOther)
      world.scene.setRole(KxGraphicsScene::KeyboardGrabberRole, other);
    // The event is owned here for the length of the case, whatever class make returned.
    std::unique_ptr<KxSceneEvent> event(c.make());
    // The event enters the scene through the view before its target is resolved, the same way a
    // sendEvent would bring it in.
    event->enterScene(&world.view);
    KxGraphicsItem* target = event->resolveTarget(&world.scene);
    // A null target is compared as the empty string.
    EXPECT_EQ(target ? RecordingListener::narrow(target->name()) : "", c.expected);
  }
}

TEST(KxEventDispatchTest, WindowEventsNeedAFrameWindowInTheFrameRole) {
  EventWorld world;
  KxGraphicsItem* plain = world.item(L"plain", nullptr, {0, 0, 10, 10});
  // A plain item in FrameWindowRole does not count as a frame window, so the window event is not
  // delivered and sendEvent returns false.
  world.scene.setRole(KxGraphicsScene::FrameWindowRole, plain);
  KxWindowEvent event;
  EXPECT_FALSE(KxEventDispatch::sendEvent(&world.view, &event));
  EXPECT_TRUE(world.log.empty());
}

// emit differs from item dispatch: it calls every callback listed for the event's class even after
// one accepts, and skips callbacks listed for other classes. Here it returns true because first
// accepted.
TEST(KxEventDispatchTest, EmitCallsEveryListedCallbackEvenAfterOneAccepted) {
  KxEventSignalDispatch dispatch;
  Log calls;
  dispatch.listen(KxMouseClickedEvent::staticClassInfo(), [&](KxRttiObject*, KxEvent* e) {
    calls.push_back("first");
    e->accept();
  });
  dispatch.listen(KxMouseClickedEvent::staticClassInfo(),
                  [&](KxRttiObject*, KxEvent*) { calls.push_back("second"); });
  dispatch.listen(KxMouseDownEvent::staticClassInfo(),
                  [&](KxRttiObject*, KxEvent*) { calls.push_back("other class"); });
  KxMouseClickedEvent clicked;
  EXPECT_TRUE(dispatch.emit(&clicked));
  EXPECT_EQ(calls, (Log{"first", "second"}));
}

// Item callbacks stop at the first one that accepts, so third never runs. Because second accepted,
// the recording catch-all logs nothing either.
TEST(KxEventDispatchTest, ItemCallbacksRunInOrderUntilOneAccepts) {
  EventWorld world;
  KxGraphicsItem* a = world.item(L"a", nullptr, {0, 0, 50, 50});
  Log calls;
  auto* handler = EventWorld::recorder(a);
  handler->listen(KxMouseDownEvent::staticClassInfo(),
                  [&](KxGraphicsItem*, KxEvent*) { calls.push_back("first"); });
  handler->listen(KxMouseDownEvent::staticClassInfo(), [&](KxGraphicsItem* owner, KxEvent* e) {
    EXPECT_EQ(owner, a);
    calls.push_back("second");
    e->accept();
  });
  handler->listen(KxMouseDownEvent::staticClassInfo(),
                  [&](KxGraphicsItem*, KxEvent*) { calls.push_back("third"); });
  EXPECT_TRUE(world.press(10, 10));
  EXPECT_EQ(calls, (Log{"first", "second"}));
  EXPECT_TRUE(world.log.empty()) << "the catch-all sees only what no callback accepted";
}

TEST(KxEventDispatchTest, ADisabledItemHandlerIgnoresEverything) {
  EventWorld world;
  KxGraphicsItem* a = world.item(L"a", nullptr, {0, 0, 50, 50});
  // With its Enabled flag off, the handler takes no part, and the press leaves the log empty.
  EventWorld::recorder(a)->setFlag(KxItemEventHandler::Enabled, false);
  world.press(10, 10);
  EXPECT_TRUE(world.log.empty());
}

// Names the virtual each event reached.
class SlotRecorder : public KxDefaultItemEventHandler {
 public:
  using KxDefaultItemEventHandler::KxDefaultItemEventHandler;
  // Holds the name of the last virtual that ran; it stays empty when the event reached none.
  std::string slot;
  void mouseDown(KxMouseDownEvent*) override { slot = "mouseDown"; }
  void mouseUp(KxMouseUpEvent*) override { slot = "mouseUp"; }
  void mouseWheel(KxMouseWheelEvent*) override { slot = "mouseWheel"; }
  void mouseMove(KxMouseMoveEvent*) override { slot = "mouseMove"; }
  void mouseDbClick(KxMouseDbClickEvent*) override { slot = "mouseDbClick"; }
  void mouseClicked(KxMouseClickedEvent*) override { slot = "mouseClicked"; }
  void keyDown(KxKeyDownEvent*) override { slot = "keyDown"; }
  void keyUp(KxKeyUpEvent*) override { slot = "keyUp"; }
  void character(KxCharEvent*) override { slot = "character"; }
  void hoverEnter(KxHoverEnterEvent*) override { slot = "hoverEnter"; }
  void hoverLeave(KxHoverLeaveEvent*) override { slot = "hoverLeave"; }
  void focusIn(KxFocusInEvent*) override { slot = "focusIn"; }
  void focusOut(KxFocusOutEvent*) override { slot = "focusOut"; }
  void dragStart(KxDragStartEvent*) override { slot = "dragStart"; }
  void dragMove(KxDragMoveEvent*) override { slot = "dragMove"; }
  void dragEnd(KxDragEndEvent*) override { slot = "dragEnd"; }
};

// Builds an item and handler with no scene, can mark the event accepted beforehand, hands the
// event straight to the handler, and returns the virtual it reached.
template <typename T>
std::string slotOf(bool accepted = false) {
  KxGraphicsItem item;
  SlotRecorder handler(&item);
  T event;
  if (accepted) event.accept();
  handler.event(&event);
  return handler.slot;
}

// The virtual is chosen by the exact class. Related classes such as KxMouseHoverEvent or
// KxSceneMouseEvent reach no virtual, and a press that was already accepted reaches none either.
TEST(KxEventDispatchTest, TheDefaultItemHandlerCallsTheVirtualOfTheExactClass) {
  struct Case {
    const char* event;
    std::string slot;
    const char* expected;
  } cases[] = {
      {"KxMouseDownEvent", slotOf<KxMouseDownEvent>(), "mouseDown"},
      {"KxMouseUpEvent", slotOf<KxMouseUpEvent>(), "mouseUp"},
      {"KxMouseWheelEvent", slotOf<KxMouseWheelEvent>(), "mouseWheel"},
      {"KxMouseMoveEvent", slotOf<KxMouseMoveEvent>(), "mouseMove"},
      {"KxMouseDbClickEvent", slotOf<KxMouseDbClickEvent>(), "mouseDbClick"},
      {"KxMouseClickedEvent", slotOf<KxMouseClickedEvent>(), "mouseClicked"},
      {"KxKeyDownEvent", slotOf<KxKeyDownEvent>(), "keyDown"},
      {"KxKeyUpEvent", slotOf<KxKeyUpEvent>(), "keyUp"},
      {"KxCharEvent", slotOf<KxCharEvent>(), "character"},
      {"KxHoverEnterEvent", slotOf<KxHoverEnterEvent>(), "hoverEnter"},
      {"KxHoverLeaveEvent", slotOf<KxHoverLeaveEvent>(), "hoverLeave"},
      {"KxFocusInEvent", slotOf<KxFocusInEvent>(), "focusIn"},
      {"KxFocusOutEvent", slotOf<KxFocusOutEvent>(), "focusOut"},
      {"KxDragStartEvent", slotOf<KxDragStartEvent>(), "dragStart"},
      {"KxDragMoveEvent", slotOf<KxDragMoveEvent>(), "dragMove"},
      {"KxDragEndEvent", slotOf<KxDragEndEvent>(), "dragEnd"},
      {"KxMouseHoverEvent", slotOf<KxMouseHoverEvent>(), ""},
      {"KxMouseLeaveEvent", slotOf<KxMouseLeaveEvent>(), ""},
      {"KxSceneMouseEvent", slotOf<KxSceneMouseEvent>(), ""},
      {"KxHoverGainEvent", slotOf<KxHoverGainEvent>(), ""},
      {"KxFocusGainEvent", slotOf<KxFocusGainEvent>(), ""},
      {"KxMouseDownEvent already accepted", slotOf<KxMouseDownEvent>(true), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot, c.expected) << c.event;
}

// The copy keeps the class and every field, including movement, which exists only on the subclass.
// The Accepted flag is cleared.
TEST(KxEventDispatchTest, AMouseEventIsCopiedByItsClass) {
  KxMouseMoveEvent move;
  move.viewPos = {3, 4};
  move.button = KxMouseEvent::RightButton;
  move.movement = {1, -2};
  move.setFlag(KxEvent::Accepted);
  std::unique_ptr<KxMouseEvent> copy = move.copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->classInfo(), KxMouseMoveEvent::staticClassInfo());
  EXPECT_EQ(copy->viewPos.y, 4);
  EXPECT_EQ(copy->button, KxMouseEvent::RightButton);
  EXPECT_EQ(static_cast<KxMouseMoveEvent*>(copy.get())->movement.y, -2);
  EXPECT_FALSE(copy->isAccepted()) << "a copy is a fresh delivery";
}

// Every code is nonzero and below 0x01000000. Codes are also linked to their parent classes, so
// isKindOf holds for a press against the scene event class.
TEST(KxEventDispatchTest, EventClassesTakeAutomaticCodes) {
  const KxClassInfo* records[] = {KxEvent::staticClassInfo(), KxMouseDownEvent::staticClassInfo(),
                                  KxResizeEvent::staticClassInfo(),
                                  KxUpdateHoverEvent::staticClassInfo()};
  for (const KxClassInfo* record : records) {
    EXPECT_NE(record->code(), 0u);
    EXPECT_LT(record->code(), 0x01000000u) << "not a four-letter code";
  }
  EXPECT_TRUE(KxMouseDownEvent::staticClassInfo()->isKindOf(KxSceneEvent::staticClassInfo()));
}

}  // namespace
