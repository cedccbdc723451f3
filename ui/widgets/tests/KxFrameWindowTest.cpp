/*
 * Tests a frame window that wraps its own widget in layers: a full-content layer holding a content
 * container, which parents the window, its popup layer and its background, with a border and a
 * five-unit shadow margin around the content. Some tests drive it directly, through geometry
 * setters and synthetic events sent to its view, with no native window. Others create a
 * KxApplication, show a real native window and serve the message loop until pixels or weak
 * references change. Those windows are heap-allocated and set DeleteOnDestroy, so closing the
 * native window is what frees them.
 */
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"
#include "ui/core/paint/KxCanvas.h"

#include <gtest/gtest.h>

namespace {

using KxFrameWindowTest = GdiplusTest;

// Default state after construction: the layer names, the parenting (the window sits under its
// content container, beside the popup layer and the background), a loaded border pixmap, draggable
// without hover, and a 640 x 480 full-content layer.
TEST_F(KxFrameWindowTest, ConstructionBuildsTheLayersAroundTheWidget) {
  KxFrameWindow window;
  EXPECT_EQ(window.name(), KxString(L"window"));
  EXPECT_EQ(window.ownScene()->role(KxGraphicsScene::FrameWindowRole), &window);
  EXPECT_EQ(window.fullContentLayer()->name(), KxString(L"_fullcontentlayer"));
  EXPECT_EQ(window.contentContainer()->name(), KxString(L"contentcontainerlayer"));
  EXPECT_EQ(window.parentItem(), window.contentContainer());
  EXPECT_EQ(window.popupLayer()->parentItem(), window.contentContainer());
  EXPECT_EQ(window.background()->parentItem(), window.contentContainer());
  EXPECT_FALSE(window.border()->pixmap().isNull());
  EXPECT_EQ(window.windowTitle(), KxString(L"Marmot Engine"));
  EXPECT_EQ(window.windowIcon(), 101);
  EXPECT_TRUE(window.hasFlag(KxGraphicsItem::ItemIsDraggable));
  EXPECT_FALSE(window.hasFlag(KxGraphicsItem::ItemAcceptsHover));
  EXPECT_EQ(rectText(window.fullContentLayer()->geometry()), rectText({0, 0, 640, 480}));
}

TEST_F(KxFrameWindowTest, GeometryWithoutANativeWindowSizesTheLayersInsideTheShadow) {
  KxFrameWindow window;
  // With no native window, windowRect is kept inclusive: left 0 and width 372 give right 371 (0 +
  // 372 - 1), and height 186 gives bottom 185.
  window.setGeometry(0, 0, 372, 186);
  EXPECT_EQ(window.windowRect().right, 371);
  EXPECT_EQ(window.windowRect().bottom, 185);
  EXPECT_EQ(rectText(window.fullContentLayer()->geometry()), rectText({0, 0, 372, 186}));
  // The content is inset by the shadow on every side: 372 - 2 * 5 = 362 wide, 186 - 2 * 5 = 176
  // high, starting at (5, 5).
  EXPECT_EQ(rectText(window.sceneBoundingRect()), rectText({5, 5, 362, 176}));
  EXPECT_EQ(rectText(window.popupLayer()->sceneBoundingRect()), rectText({5, 5, 362, 176}));
  // Only windowRect takes the new position; the layer keeps its origin at (0, 0).
  window.setGeometry(100, 80, 372, 186);
  EXPECT_EQ(window.windowRect().left, 100);
  EXPECT_EQ(rectText(window.fullContentLayer()->geometry()), rectText({0, 0, 372, 186}))
      << "the screen position is the native window's";
}

TEST_F(KxFrameWindowTest, AWindowPlacedBeforeItIsShownDrawsItsContent) {
  KxApplication app;
  auto* window = new KxFrameWindow;
  // DeleteOnDestroy makes the window free itself after its native window is destroyed, so this raw
  // new has no matching delete.
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  // Centring is turned off so that show keeps the position set below, which GetWindowRect then
  // confirms.
  window->setCenterOnShow(false);
  window->setGeometry(100, 80, 200, 100);
  (new KxPushButton(window))->setPos(10, 10);
  window->show(SW_SHOWNOACTIVATE);
  KxWeakRef alive(window);
  RECT frame = {};
  GetWindowRect(window->nativeWindow()->handle(), &frame);
  EXPECT_EQ(frame.left, 100);
  EXPECT_EQ(frame.top, 80);
  // The adapter's canvas holds the layered window's pixels; an alpha byte (bits 24 to 31) of 0xFF
  // means something opaque was drawn there.
  KxCanvas* canvas = &window->nativeWindow()->adapter()->canvas();
  // The button, 10 units inside the 5-unit shadow margin.
  EXPECT_TRUE(zelotest::serveUntil([&] { return canvas->pixel(45, 25) >> 24 == 0xFF; }))
      << "the content is drawn inside the window";
  // Deletion happens later in the loop, so the weak reference is polled rather than checked at
  // once.
  window->close();
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
}

// Maximised, the window drops its shadow margin, rounded clip and border; restored, it has
// them again.
TEST_F(KxFrameWindowTest, MaximisingDropsTheShadowAndRestoringBringsItBack) {
  KxFrameWindow window;
  const struct {
    const char* name;
    int kind;
    const char* content;
    bool border, clipped;
  } rows[] = {
      {"maximised", KxResizeEvent::Maximized, "(0, 0, 800, 600)", false, false},
      {"restored", KxResizeEvent::Restored, "(5, 5, 790, 590)", true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Both rows send the same 800 x 600 client size; only the kind differs. Maximised, the content
    // fills (0, 0, 800, 600); restored, it is inset by 5, giving 800 - 10 = 790 by 600 - 10 = 590.
    KxResizeEvent resize;
    resize.kind = row.kind;
    resize.clientWidth = 800;
    resize.clientHeight = 600;
    // The inclusive rect {0, 0, 799, 599} reaches windowRect whichever kind the event carries.
    resize.windowRect = {0, 0, 799, 599};
    KxEventDispatch::sendEvent(window.view(), &resize);
    EXPECT_EQ(rectText(window.contentContainer()->sceneBoundingRect()), row.content);
    EXPECT_EQ(window.border()->isVisible(), row.border);
    // A non-null clip region on the content container is the rounded clip, present only when
    // restored.
    EXPECT_EQ(window.contentContainer()->clipRegion() != nullptr, row.clipped);
    EXPECT_EQ(window.windowRect().right, 799);
  }
}

TEST_F(KxFrameWindowTest, AttributesAreBitsOfTheirOwn) {
  KxFrameWindow window;
  // Setting and clearing Resizable leaves DeleteOnDestroy untouched.
  window.setAttribute(KxFrameWindow::Resizable);
  EXPECT_TRUE(window.testAttribute(KxFrameWindow::Resizable));
  EXPECT_FALSE(window.testAttribute(KxFrameWindow::DeleteOnDestroy));
  window.setAttribute(KxFrameWindow::Resizable, false);
  EXPECT_FALSE(window.testAttribute(KxFrameWindow::Resizable));
  EXPECT_FALSE(window.testAttribute(KxFrameWindow::kAttributeCount));
}

// Deleting the window inside its own destruction left the adapter and the window procedure
// with a dead frame window.
TEST_F(KxFrameWindowTest, DestroyedWindowIsDeletedOnlyAfterTheHandlerReturns) {
  KxApplication app;
  auto* window = new KxFrameWindow;
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->setGeometry(100, 100, 200, 100);
  window->show(SW_SHOWNOACTIVATE);
  ASSERT_NE(window->nativeWindow()->handle(), nullptr);
  KxWeakRef alive(window);
  // close destroys the native window, but the frame window must outlive the WM_DESTROY handler;
  // only serving the loop afterwards deletes it.
  window->close();
  EXPECT_FALSE(alive.isNull()) << "deleted inside WM_DESTROY";
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
}

// A window with caption mode 1 over a button with caption mode 0.
TEST_F(KxFrameWindowTest, HitTestMakesCaptionOfTheBackgroundAndClientOfTheButton) {
  KxFrameWindow window;
  window.setGeometry(0, 0, 300, 200);
  // Caption mode on the window makes its own surface answer the hit test as caption, while the
  // button, left at caption mode 0, answers as client.
  window.setCaptionMode(KxWidgetItem::Caption);
  auto* button = new KxPushButton(&window);
  button->setPos(50, 50);
  const struct {
    const char* name;
    int x, y;
    int expected;
  } rows[] = {
      {"on the background", 150, 150, KxNcHitTestEvent::kCaption},
      {"on the button", 55, 55, KxNcHitTestEvent::kClient},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxNcHitTestEvent hit;
    hit.windowRect = {0, 0, 300, 200};
    // Client and view points are set to the same value because this window has no native window to
    // offset one from the other.
    hit.clientPoint = hit.viewPoint = {row.x, row.y};
    KxEventDispatch::sendEvent(window.view(), &hit);
    EXPECT_EQ(hit.result, row.expected);
  }
}

TEST_F(KxFrameWindowTest, ReleasingAnAcceleratorKeyClicksItsWidget) {
  KxFrameWindow window;
  auto* button = new KxPushButton(&window);
  int clicks = 0;
  // clicks counts KxMouseClickedEvent signals from the button, which is what an accelerator
  // triggers.
  button->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                            [&](KxRttiObject*, KxEvent*) { ++clicks; });
  window.setAccelerator(VK_RETURN, button);
  const struct {
    uint32_t key, modifiers;
    int clicks;
  } rows[] = {{VK_RETURN, 0, 1},
              {VK_RETURN, KxKeyEvent::ControlModifier, 1},
              {VK_ESCAPE, 0, 1},
              {VK_RETURN, KxKeyEvent::AltModifier, 2}};
  for (const auto& row : rows) {
    // Accelerators act on key release, so a KxKeyUpEvent is sent.
    KxKeyUpEvent key;
    key.virtualKey = row.key;
    key.modifiers = row.modifiers;
    KxEventDispatch::sendEvent(window.view(), &key);
    EXPECT_EQ(clicks, row.clicks) << "key " << row.key << " modifiers " << row.modifiers;
  }
}

}  // namespace
