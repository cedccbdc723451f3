/*
 * Tests a message box that covers its parent and shows a centred panel with text, an icon and OK,
 * cancel and close buttons. A clicked button is reported in exactly one KxMessageBoxEvent, after
 * which the box hides and is deleted later. BoxWorld builds a 400 x 300 root with a button under
 * the box and counts both clicks on that button and the box's answers, so a test can prove the box
 * held input back. Most tests dispatch synthetic input through WidgetWorld. The flash tests run on
 * a stepped clock, and the last test clicks a real native window.
 */
#include "ui/widgets/dialog/KxMessageBox.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/tests/SteppedClockTest.h"
#include "ui/widgets/tests/WidgetWorld.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/view/KxWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 400 x 300 window content with a button at (10, 10) and a message box over it all.
struct BoxWorld : WidgetWorld {
  // add puts the root into the world's scene, which the click helpers dispatch to.
  KxWidgetItem* root = add(new KxWidgetItem);
  KxPushButton* below = new KxPushButton(root);
  KxMessageBox* box = nullptr;
  int clicksBelow = 0;
  std::vector<KxPushButton*> answers;

  BoxWorld() {
    root->setSize(400, 300);
    below->setPos(10, 10);
    below->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                             [this](KxRttiObject*, KxEvent*) { ++clicksBelow; });
    // The box is created after the button, on the same root, so it lies over it.
    box = new KxMessageBox(root);
    box->signals()->listen(KxMessageBoxEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent* e) {
      answers.push_back(static_cast<KxMessageBoxEvent*>(e)->button);
    });
  }
  void clickItem(KxGraphicsItem* item) {
    const KxRectF r = item->sceneBoundingRect();
    // Clicks land at the centre of the item's scene rectangle.
    click(int(r.x + r.width / 2), int(r.y + r.height / 2));
  }

  // On the box, beside the panel.
  void clickBeside() { click(15, 15); }
};

using KxMessageBoxTest = GdiplusTest;

TEST_F(KxMessageBoxTest, TheBoxCoversItsParentWithThePanelInTheCentre) {
  BoxWorld world;
  KxMessageBox* box = world.box;
  EXPECT_FALSE(box->isVisible());
  // zValue 10 keeps the box above its siblings.
  EXPECT_DOUBLE_EQ(box->zValue(), 10);
  EXPECT_EQ(box->captionMode(), KxWidgetItem::AskParent);
  EXPECT_EQ(rectText(box->geometry()), rectText({0, 0, 400, 300}));
  // The 320 x 180 panel is centred: (400 - 320) / 2 = 40 and (300 - 180) / 2 = 60.
  EXPECT_EQ(rectText(box->panel()->geometry()), rectText({40, 60, 320, 180}));
  EXPECT_NE(box->panel()->clipRegion(), nullptr);
  // The border reaches 5 beyond the panel on each side: 40 - 5 = 35 and 320 + 10 = 330.
  EXPECT_EQ(rectText(box->border()->geometry()), rectText({35, 55, 330, 190}));
  EXPECT_EQ(box->border()->name(), KxString(L"border"));
  EXPECT_EQ(rectText(box->panelBackground()->geometry()), rectText({0, 0, 320, 180}));
  const KxRectF ok = box->button(0)->sceneBoundingRect();
  const KxRectF cancel = box->button(1)->sceneBoundingRect();
  // The cancel button ends 20 inside the panel's right edge (360 - 20 = 340), and OK ends 20
  // before cancel.
  EXPECT_DOUBLE_EQ(cancel.x + cancel.width, 40 + 320 - 20);
  EXPECT_DOUBLE_EQ(ok.x + ok.width, cancel.x - 20);
  const KxRectF close = box->button(2)->sceneBoundingRect();
  // The close button sits in the panel's top-right corner.
  EXPECT_DOUBLE_EQ(close.x + close.width, 360);
  EXPECT_DOUBLE_EQ(close.y, 60);
}

TEST_F(KxMessageBoxTest, ItemsCarryTheirNamesAndAccessibleNames) {
  KxMessageBox box;
  const struct {
    KxGraphicsItem* item;
    const wchar_t* name;
    const wchar_t* accessible;
  } rows[] = {
      {box.button(KxMessageBox::OkButton), L"ok", L"msgBoxOkBtn"},
      {box.button(KxMessageBox::CancelButton), L"cancle", L"msgBoxCancelBtn"},
      {box.button(KxMessageBox::CloseButton), L"closed", L"msgBoxCloseBtn"},
      {box.textItem(), nullptr, L"msgBoxText"},
      {box.iconItem(), nullptr, L"msgBoxIcon"},
  };
  for (const auto& row : rows) {
    // The text and icon items are checked for their accessible names only.
    ASSERT_NE(row.item, nullptr);
    if (row.name) {
      EXPECT_EQ(row.item->name(), KxString(row.name));
    }
    EXPECT_EQ(row.item->accessibleName(), KxString(row.accessible));
  }
  EXPECT_EQ(box.button(0)->textItem()->text(), KxString(L"OK"));
  EXPECT_EQ(box.button(1)->textItem()->text(), KxString(L"Cancle"));
}

TEST_F(KxMessageBoxTest, ButtonTextGoesToTheNamedButtonOnly) {
  KxMessageBox box;
  box.setButtonText(KxMessageBox::OkButton, L"Retry");
  // The ids 3 and -1 name no button and change nothing.
  box.setButtonText(3, L"nowhere");
  box.setButtonText(-1, L"nowhere");
  EXPECT_EQ(box.button(0)->textItem()->text(), KxString(L"Retry"));
  EXPECT_EQ(box.button(1)->textItem()->text(), KxString(L"Cancle"));
  // The close button has no text item, so a text set for it could not show.
  EXPECT_EQ(box.button(2)->textItem(), nullptr);
  EXPECT_EQ(box.button(3), nullptr);
}

TEST_F(KxMessageBoxTest, TheTextRowStaysCentredInTheContentArea) {
  BoxWorld world;
  world.box->setIcon(KxUrl("kxgui:icon_notice.png"));
  world.box->setText(L"The installation is not finished.");
  const KxRectF icon = world.box->iconItem()->sceneBoundingRect();
  const KxRectF text = world.box->textItem()->sceneBoundingRect();
  // The icon and the text are 15 apart.
  EXPECT_DOUBLE_EQ(text.x - (icon.x + icon.width), 15);
  // Content area: the panel's 320 less nothing across, centred at x 200.
  EXPECT_NEAR((icon.x + text.x + text.width) / 2, 200, 0.5);
}

TEST_F(KxMessageBoxTest, TheFlashPropertyShowsTheBorderOnEvenValues) {
  KxMessageBox box;
  ASSERT_TRUE(box.hasProperty("flash"));
  box.setProperty("flash", KxVariant(7));
  EXPECT_EQ(box.property("flash").toInt(), 7);
  // Odd flash values hide the border and even ones show it: 7 hides, 30 shows.
  EXPECT_FALSE(box.border()->isVisible());
  box.setProperty("flash", KxVariant(30));
  EXPECT_TRUE(box.border()->isVisible());
  // The opacity property reaches the item's opacity.
  box.setProperty("opacity", KxVariant(0.5));
  EXPECT_DOUBLE_EQ(box.opacity(), 0.5);
}

// Shown over the whole content, the box takes every click, even the release of a press made
// on the window before it showed.
TEST_F(KxMessageBoxTest, AShownBoxBlocksEveryClickOnTheWindow) {
  BoxWorld world;
  world.move(15, 15);
  // The press lands on the button below before the box shows; its release then meets the box.
  world.press(15, 15);
  world.box->show();
  world.release(15, 15);
  world.click(15, 15);
  // (390, 290) is on the box but far from the panel; neither it nor (15, 15) counts as an answer.
  world.click(390, 290);
  EXPECT_EQ(world.clicksBelow, 0);
  EXPECT_TRUE(world.answers.empty());
}

TEST_F(KxMessageBoxTest, EachButtonSendsOneEventNamingItThenTheBoxGoes) {
  KxApplication app;
  for (int which : {KxMessageBox::OkButton, KxMessageBox::CancelButton,
                    KxMessageBox::CloseButton}) {
    SCOPED_TRACE(which);
    BoxWorld world;
    world.box->show();
    KxWeakRef alive(world.box);
    KxPushButton* button = world.box->button(which);
    world.clickItem(button);
    ASSERT_EQ(world.answers.size(), 1u);
    EXPECT_EQ(world.answers[0], button);
    // The box must still be alive right after its click; its deletion is deferred to the loop.
    ASSERT_FALSE(alive.isNull()) << "deleted inside its own click";
    EXPECT_FALSE(world.box->isVisible());
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
    // Once the box is deleted, the count of answers is still one.
    EXPECT_EQ(world.answers.size(), 1u);
  }
}

// An accelerator key clicks a button whatever its visibility.
TEST_F(KxMessageBoxTest, AnAnsweredBoxNeitherAnswersAgainNorShows) {
  KxApplication app;
  BoxWorld world;
  world.box->show();
  world.clickItem(world.box->button(KxMessageBox::OkButton));
  KxMouseClickedEvent again(world.box->button(KxMessageBox::CancelButton));
  // A click posted straight to the cancel button, as an accelerator would send, must not answer
  // again.
  KxEventDispatch::postToScene(&world.scene, &again);
  // Showing the box again after its answer leaves it hidden.
  world.box->show();
  EXPECT_EQ(world.answers.size(), 1u);
  EXPECT_FALSE(world.box->isVisible());
}

// A subscriber that closes the window took the box with it, and the box then scheduled its
// own freed memory for deletion.
TEST_F(KxMessageBoxTest, ASubscriberDeletingTheWindowLeavesNoDeletionOfTheFreedBox) {
  KxApplication app;
  BoxWorld world;
  world.box->show();
  KxWeakRef root(world.root);
  size_t pendingAfterClose = 0;
  world.box->signals()->listen(KxMessageBoxEvent::staticClassInfo(), [&](KxRttiObject*, KxEvent*) {
    // Deleting the root also deletes the box, while the box is still handling its own click.
    delete world.root;
    pendingAfterClose = KxDeferredDelete::instance().pending();
  });
  world.clickItem(world.box->button(KxMessageBox::OkButton));
  EXPECT_TRUE(root.isNull());
  EXPECT_EQ(world.answers.size(), 1u);
  // The deferred-delete queue must not grow after the box is gone.
  EXPECT_EQ(KxDeferredDelete::instance().pending(), pendingAfterClose)
      << "the box scheduled itself after it was gone";
}

class KxMessageBoxFlashTest : public SteppedClockTest {};

// A click beside the panel blinks the border for a second; a second click while it blinks
// neither restarts nor doubles it.
TEST_F(KxMessageBoxFlashTest, AClickBesideThePanelBlinksTheBorderOnce) {
  BoxWorld world;
  world.box->show();
  // The first click beside the panel starts the flash at 1, an odd value, so the border hides.
  world.clickBeside();
  ASSERT_TRUE(waitUntilRunning(1));
  EXPECT_EQ(world.box->flash(), 1);
  EXPECT_FALSE(world.box->border()->isVisible());
  step(500);
  // Over the one second of the flash the value climbs to 30, so 500 ms bring it to at least 15.
  // The border shows exactly when the value is even.
  ASSERT_TRUE(zelotest::serveUntil([&] { return world.box->flash() >= 15; }));
  const int halfway = world.box->flash();
  EXPECT_EQ(world.box->border()->isVisible(), halfway % 2 == 0);

  world.clickBeside();
  // The second click queues no new animation; the one flash keeps running and its value does not
  // go back.
  EXPECT_TRUE(zelotest::serveUntil([&] { return driver().waitingCount() == 0; }));
  EXPECT_EQ(driver().runningCount(), 1u);
  EXPECT_GE(world.box->flash(), halfway);

  step(500);
  ASSERT_TRUE(zelotest::serveUntil([&] { return idle(); }));
  // The flash ends at 30, an even value, which leaves the border shown.
  EXPECT_EQ(world.box->flash(), 30);
  EXPECT_TRUE(world.box->border()->isVisible());
  EXPECT_EQ(world.clicksBelow, 0);
  EXPECT_TRUE(world.answers.empty());
}

// A real window covered by a box, answered by a real click through the system's input queue.
TEST_F(KxMessageBoxTest, ARealClickOnOkAnswersTheBoxOverARealWindow) {
  KxApplication app;
  KxFrameWindow window;
  window.setGeometry(0, 0, 420, 320);
  auto* box = new KxMessageBox(&window);
  box->setText(L"Quit the installation?");
  std::vector<KxPushButton*> answers;
  box->signals()->listen(KxMessageBoxEvent::staticClassInfo(), [&](KxRttiObject*, KxEvent* e) {
    answers.push_back(static_cast<KxMessageBoxEvent*>(e)->button);
  });
  KxPushButton* ok = box->button(KxMessageBox::OkButton);
  KxWeakRef alive(box);
  box->show();
  window.show(SW_SHOWNORMAL);
  const HWND handle = window.nativeWindow()->handle();
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle); }));
  // In the window's own coordinates: the scene places the window's content where it stands.
  const KxRectF content = window.fullContentLayer()->sceneBoundingRect();
  const KxRectF r = ok->sceneBoundingRect();
  // The OK button's centre in window coordinates, found by subtracting the content layer's scene
  // origin.
  const int cx = int(r.x - content.x + r.width / 2), cy = int(r.y - content.y + r.height / 2);
  // Until its first frame the layered window has no shape, and clicks pass through it.
  ASSERT_TRUE(zelotest::serveUntil([&] {
    KxWindowAdapter* adapter = window.nativeWindow()->adapter();
    // A non-zero pixel under the button means the first frame has been drawn and the window now
    // takes clicks there.
    return adapter && adapter->canvas().pixel(cx, cy) != 0;
  }));
  RECT frame = {};
  GetWindowRect(handle, &frame);
  const int x = frame.left + cx, y = frame.top + cy;
  // Moving first near the target, then onto it, gives the window a mouse move before the press.
  input::moveTo(x + 3, y + 3);
  input::moveTo(x, y);
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  // A weak reference that turns null shows the box was answered and then deleted.
  ASSERT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], ok);
}

}  // namespace
