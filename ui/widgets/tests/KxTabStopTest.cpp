// Keyboard use of a window: Tab and Shift+Tab walk its tab stops and wrap around, Space and
// Enter click the focused button or check box, and the focused button shows its focus image.
#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/view/KxGraphicsView.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class KxTabStopTest : public GdiplusTest {
 protected:
  // Creates a focusable button owned by window_ at (x, 10). Each of its clicks appends its name to
  // clicks_.
  KxPushButton* button(const wchar_t* name, double x) {
    auto* b = new KxPushButton(&window_);
    b->setName(name);
    b->setPos(x, 10);
    b->setTabStop(true);
    b->handler()->listen(KxMouseClickedEvent::staticClassInfo(),
                         [this, name](KxGraphicsItem*, KxEvent*) { clicks_.push_back(name); });
    return b;
  }
  template <typename T>
  void send(uint32_t key, uint32_t modifiers) {
    T event;
    event.virtualKey = key;
    event.modifiers = modifiers;
    KxEventDispatch::sendEvent(window_.view(), &event);
  }
  template <typename T>
  void mouse(const KxPoint& at) {
    T event;
    event.viewPos = event.windowPos = at;
    event.button = KxMouseEvent::LeftButton;
    KxEventDispatch::sendEvent(window_.view(), &event);
  }
  void tap(uint32_t key, uint32_t modifiers = 0) {
    send<KxKeyDownEvent>(key, modifiers);
    send<KxKeyUpEvent>(key, modifiers);
  }
  std::wstring focused() const {
    KxGraphicsItem* focus = window_.ownScene()->focusItem();
    // A name of "-" stands for no focused item.
    return focus ? std::wstring(focus->name().constData(), focus->name().length()) : L"-";
  }
  // Records the focus before the first Tab and after each one, separated by spaces.
  std::wstring walk(int steps, uint32_t modifiers) {
    std::wstring path = focused();
    for (int i = 0; i < steps; ++i) {
      tap(VK_TAB, modifiers);
      path += L" " + focused();
    }
    return path;
  }

  KxFrameWindow window_;
  std::vector<std::wstring> clicks_;
};

TEST_F(KxTabStopTest, TabWalksTheEnabledVisibleStopsInTreeOrderAndWrapsBothWays) {
  button(L"a", 10);
  button(L"b", 80)->setEnabled(false);
  button(L"c", 150);
  button(L"d", 220)->setVisible(false);
  auto* notAStop = new KxPushButton(&window_);
  notAStop->setName(L"e");
  button(L"f", 290);
  // b is disabled, d is hidden and e is not a tab stop, so Tab from no focus visits a, c and f,
  // then wraps to a.
  EXPECT_EQ(walk(4, 0), L"- a c f a");
  // From a, Shift+Tab wraps back to f, then goes to c and returns to a.
  EXPECT_EQ(walk(3, KxKeyEvent::ShiftModifier), L"a f c a");
  tap(VK_TAB, KxKeyEvent::ControlModifier);
  // With Control held, the Tab leaves the focus where it was.
  EXPECT_EQ(focused(), L"a") << "Ctrl+Tab is not ours";
}

TEST_F(KxTabStopTest, SpaceOrEnterClicksTheFocusedButtonOnceOnRelease) {
  KxPushButton* ok = button(L"ok", 10);
  button(L"cancel", 80);
  window_.ownScene()->setFocusItem(ok, KxGraphicsScene::TabReason);

  send<KxKeyDownEvent>(VK_SPACE, 0);
  // A repeated key down must not click again, and the button stays shown as pressed until the
  // release.
  send<KxKeyDownEvent>(VK_SPACE, 0);  // auto-repeat
  EXPECT_TRUE(ok->background()->isPressed());
  EXPECT_TRUE(clicks_.empty()) << "the click comes with the release";
  send<KxKeyUpEvent>(VK_SPACE, 0);
  EXPECT_FALSE(ok->background()->isPressed());
  tap(VK_RETURN);
  // A Space release and an Enter tap each clicked ok once.
  EXPECT_EQ(clicks_, (std::vector<std::wstring>{L"ok", L"ok"}));

  clicks_.clear();
  tap(VK_SPACE, KxKeyEvent::ControlModifier);
  tap(VK_RETURN, KxKeyEvent::AltModifier);
  // A modified Space or Enter clicks nothing, and neither does a key up whose key down never
  // reached the button.
  send<KxKeyUpEvent>(VK_SPACE, 0);  // a release without its press
  EXPECT_TRUE(clicks_.empty());

  send<KxKeyDownEvent>(VK_SPACE, 0);
  // Tab moves the focus to cancel while Space is down. The later release then clicks neither
  // button, and ok is no longer pressed.
  tap(VK_TAB);  // the press is left behind
  send<KxKeyUpEvent>(VK_SPACE, 0);
  EXPECT_EQ(focused(), L"cancel");
  EXPECT_FALSE(ok->background()->isPressed());
  EXPECT_TRUE(clicks_.empty());

  ok->setEnabled(false);
  window_.ownScene()->setFocusItem(ok, KxGraphicsScene::TabReason);
  tap(VK_SPACE);
  // The button keeps the focus while disabled, yet Space does nothing.
  EXPECT_TRUE(clicks_.empty()) << "a disabled button stays still";
}

TEST_F(KxTabStopTest, EnterOnAFocusedButtonIsNotAlsoTheWindowsAccelerator) {
  KxPushButton* ok = button(L"ok", 10);
  KxPushButton* cancel = button(L"cancel", 80);
  // Enter is the window's accelerator for ok.
  window_.setAccelerator(VK_RETURN, ok);
  window_.ownScene()->setFocusItem(cancel, KxGraphicsScene::TabReason);
  // The focused cancel takes Enter, so ok's accelerator does not fire as well.
  tap(VK_RETURN);
  EXPECT_EQ(clicks_, std::vector<std::wstring>{L"cancel"});
  window_.ownScene()->setFocusItem(nullptr, KxGraphicsScene::TabReason);
  tap(VK_RETURN);
  EXPECT_EQ(clicks_, (std::vector<std::wstring>{L"cancel", L"ok"})) << "no focus: the accelerator";
}

// Every way to click a button ends in its one click(): each road clicks it exactly once while
// it is enabled, and never while it is disabled.
TEST_F(KxTabStopTest, EveryRoadOfAClickClicksTheButtonOnceAndNeverWhileDisabled) {
  struct Road {
    const char* name;
    std::function<void(KxPushButton*)> click;
  } roads[] = {
      {"a mouse press and release on it",
       [this](KxPushButton* b) {
         // The button's centre is mapped from item to scene coordinates, then truncated and mapped
         // to view coordinates for the mouse events.
         const KxPointF centre = b->mapToScene(KxPointF{b->rect().width / 2, b->rect().height / 2});
         const KxPoint at = window_.view()->mapFromScene(KxPoint{int(centre.x), int(centre.y)});
         mouse<KxMouseDownEvent>(at);
         mouse<KxMouseUpEvent>(at);
       }},
      {"Space while it has the focus",
       [this](KxPushButton* b) {
         window_.ownScene()->setFocusItem(b, KxGraphicsScene::TabReason);
         tap(VK_SPACE);
       }},
      {"its accelerator",
       [this](KxPushButton* b) {
         window_.setAccelerator(VK_ESCAPE, b);
         tap(VK_ESCAPE);
       }},
      {"click()", [](KxPushButton* b) { b->click(); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    KxPushButton* ok = button(L"ok", 10);
    clicks_.clear();
    road.click(ok);
    EXPECT_EQ(clicks_, std::vector<std::wstring>{L"ok"});
    ok->setEnabled(false);
    clicks_.clear();
    road.click(ok);
    EXPECT_TRUE(clicks_.empty());
    // The accelerator is cleared before the button is deleted, so no mapping is left pointing at
    // it. A fresh ok is created for the next road.
    window_.setAccelerator(VK_ESCAPE, nullptr);
    delete ok;
  }
}

TEST_F(KxTabStopTest, SpaceTogglesTheFocusedCheckBox) {
  auto* box = new KxCheckBox(&window_);
  box->setTabStop(true);
  // The box is the only tab stop, so one Tab from no focus reaches it.
  tap(VK_TAB);
  ASSERT_EQ(window_.ownScene()->focusItem(), box);
  tap(VK_SPACE);
  EXPECT_TRUE(box->isChecked());
  tap(VK_SPACE);
  EXPECT_FALSE(box->isChecked());
}

TEST_F(KxTabStopTest, TheFocusedButtonShowsItsFocusImage) {
  KxPushButton* ok = button(L"ok", 10);
  button(L"cancel", 80);
  ok->setStateImage(KxGraphicsFrameItem::FocusSlot, KxPixmap(KxUrl("kxgui:button_focus.png")));
  tap(VK_TAB);
  EXPECT_EQ(ok->background()->currentSlot(), KxGraphicsFrameItem::FocusSlot);
  tap(VK_TAB);
  // Once Tab moves the focus on to cancel, ok goes back to its normal slot.
  EXPECT_EQ(ok->background()->currentSlot(), KxGraphicsFrameItem::NormalSlot);
}

TEST_F(KxTabStopTest, ATabStopTurnedOffIsPassedByButStillTakesAClick) {
  KxPushButton* a = button(L"a", 10);
  button(L"b", 80);
  a->setTabStop(false);
  EXPECT_FALSE(a->isTabStop());
  // a is passed over, and with b the only stop the second Tab wraps back to b.
  EXPECT_EQ(walk(2, 0), L"- b b");
  // a loses its tab stop but keeps ClickFocus in its focus policy, so a click can still focus it.
  EXPECT_TRUE(a->focusPolicy() & KxGraphicsItem::ClickFocus);
}

}  // namespace
