#include "ui/core/tests/LiveWindow.h"

#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxDebugOutput.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/runtime/KxPostedData.h"
#include "ui/core/runtime/KxTimer.h"
#include "ui/core/view/KxHostWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

uint8_t alphaOf(uint32_t argb) { return uint8_t(argb >> 24); }
uint8_t redOf(uint32_t argb) { return uint8_t(argb >> 16); }
uint8_t blueOf(uint32_t argb) { return uint8_t(argb); }

std::vector<std::wstring> debugLines;
void recordLine(const std::wstring& line) { debugLines.push_back(line); }

}  // namespace

TEST(KxWindowTest, LayeredWindowShowsItsSceneWithPerPixelAlpha) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  EXPECT_EQ(GetWindowLongPtrW(w.handle(), GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED);
  const KxSize client = w.view.window()->clientSize();
  EXPECT_EQ(client.width, 200);
  EXPECT_EQ(client.height, 100);
  // Premultiplied in the canvas: the background keeps its alpha 128, the button is opaque.
  const uint32_t background = w.canvasPixel(150, 80);
  EXPECT_NEAR(alphaOf(background), 128, 2);
  EXPECT_NEAR(blueOf(background), 160 * 128 / 255, 3);
  const uint32_t button = w.canvasPixel(30, 30);
  EXPECT_EQ(alphaOf(button), 255);
  EXPECT_EQ(redOf(button), 220);
  // On the screen, with no compositor, half alpha shows as if over black.
  const POINT o = w.origin();
  HDC screen = GetDC(nullptr);
  COLORREF shown = CLR_INVALID;
  zelotest::serveUntil([&] {
    shown = GetPixel(screen, o.x + 30, o.y + 30);
    return GetRValue(shown) == 220;
  });
  EXPECT_EQ(GetRValue(shown), 220) << "the button on the screen";
  const COLORREF half = GetPixel(screen, o.x + 150, o.y + 80);
  ReleaseDC(nullptr, screen);
  EXPECT_NEAR(GetBValue(half), 160 * 128 / 255, 4) << "the background on the screen";
}

TEST(KxWindowTest, ChangeInsideOneItemRepaintsOnlyItsRectangle) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  std::vector<KxRectF> painted;
  w.view.handler()->listen(KxPaintEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    painted.push_back(static_cast<KxPaintEvent*>(e)->updateRect);
  });
  w.button->setColor({30, 200, 30, 255});
  ASSERT_TRUE(zelotest::serveUntil([&] { return !painted.empty(); }));
  EXPECT_DOUBLE_EQ(painted[0].x, 20);
  EXPECT_DOUBLE_EQ(painted[0].y, 20);
  EXPECT_DOUBLE_EQ(painted[0].width, 60);
  EXPECT_DOUBLE_EQ(painted[0].height, 30);
  EXPECT_EQ(redOf(w.canvasPixel(30, 30)), 30) << "the button was repainted";
  EXPECT_NEAR(alphaOf(w.canvasPixel(150, 80)), 128, 2) << "the rest kept its pixels";
  // Only the dirty part is named to the system; the screen shows the change.
  const POINT o = w.origin();
  HDC screen = GetDC(nullptr);
  EXPECT_TRUE(
      zelotest::serveUntil([&] { return GetGValue(GetPixel(screen, o.x + 30, o.y + 30)) == 200; }));
  EXPECT_NEAR(GetBValue(GetPixel(screen, o.x + 150, o.y + 80)), 160 * 128 / 255, 4);
  ReleaseDC(nullptr, screen);
}

TEST(KxWindowTest, RepaintInsidePendingRectangleRepaintsAllOfItAndSaysSo) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  debugLines.clear();
  KxDebugSink previous = setKxDebugSink(recordLine);
  std::vector<KxRectF> painted;
  w.view.handler()->listen(KxPaintEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    painted.push_back(static_cast<KxPaintEvent*>(e)->updateRect);
  });
  // The scene asks for (10, 10)-(109, 59); the system then exposes only a part of it.
  w.view.updateScene({{10, 10, 100, 50}});
  ValidateRect(w.handle(), nullptr);
  const RECT part = {30, 30, 40, 40};
  InvalidateRect(w.handle(), &part, FALSE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !painted.empty(); }));
  setKxDebugSink(previous);
  ASSERT_EQ(debugLines.size(), 1u);
  EXPECT_EQ(debugLines[0], L"KxGraphicsView::drawViewPort hi jack upateRect: ( 30, 30, 39, 39) to "
                           L"( 10, 10, 109, 59)");
  EXPECT_EQ(redOf(w.canvasPixel(25, 25)), 220) << "the cleared pending area was drawn again";
  EXPECT_NEAR(alphaOf(w.canvasPixel(100, 55)), 128, 2);
}

TEST(KxWindowTest, ClickReachesTheItemAtItsCoordinates) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  ASSERT_TRUE(w.pointAt(35, 27));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }));
  EXPECT_EQ(w.presses->presses[0].x, 15);
  EXPECT_EQ(w.presses->presses[0].y, 7);
  ASSERT_NE(w.view.window()->adapter()->lastMouseEvent(), nullptr);
  EXPECT_EQ(w.view.window()->adapter()->lastMouseEvent()->windowPos.x, 35);
}

// A handler may end its window while the adapter's router is still sending the press: the
// router and the canvas stay until the host window goes by deferred deletion (run under the
// heap check as well).
TEST(KxWindowTest, PressThatDeletesTheWindowEndsItSafely) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  HWND native = w.handle();
  w.presses->onPress = [&w] { w.view.setWindow(nullptr); };
  ASSERT_TRUE(w.pointAt(35, 27));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }));
  EXPECT_FALSE(IsWindow(native));
  EXPECT_EQ(w.view.window(), nullptr);
  // The host window goes by deferred deletion; its pass must run cleanly.
  EXPECT_TRUE(zelotest::serveUntil([] {
    return KxDeferredDelete::instance().pending() == 0 &&
           !KxDeferredDelete::instance().isTimerActive();
  }));
}

// A press on the caption moves the window only once the pointer, held down, has left the drag
// rectangle: a press and release in place is a click on the background, after which the window
// takes the next click (the system's move loop, entered at the press, would swallow it under
// Wine); a drag moves the window with the pointer. Either way the view gets its release.
TEST(KxWindowTest, CaptionPressMovesTheWindowOnlyWhenDragged) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  const POINT o = w.origin();
  int releases = 0;
  w.view.handler()->listen(KxMouseUpEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    if (static_cast<KxMouseUpEvent*>(e)->nonClient) ++releases;
  });
  auto at = [&](int dx, int dy) {
    const POINT now = w.origin();
    return now.x == o.x + dx && now.y == o.y + dy;
  };

  ASSERT_TRUE(w.pointAt(150, 80));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return releases == 1; }));
  EXPECT_TRUE(at(0, 0));
  ASSERT_TRUE(w.pointAt(35, 27));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }))
      << "the next click";

  // The hand waits for the window at each step, as a person's eye would: input queued at once
  // would be aimed at windows by where they were before the capture.
  int presses = 0;
  w.view.handler()->listen(KxMouseDownEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    if (static_cast<KxMouseDownEvent*>(e)->nonClient) ++presses;
  });
  ASSERT_TRUE(w.pointAt(150, 80));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(zelotest::serveUntil([&] { return presses == 1; }));
  for (int step = 1; step <= 4; ++step) {
    input::moveTo(o.x + 150 + 10 * step, o.y + 80 + 5 * step);
    EXPECT_TRUE(zelotest::serveUntil([&] { return at(10 * step, 5 * step); })) << step;
  }
  input::mouse(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(zelotest::serveUntil([&] { return releases == 2; }));
  EXPECT_TRUE(at(40, 20));
  EXPECT_EQ(w.presses->presses.size(), 1u);
}

TEST(KxWindowTest, HitTestRuleByPoint) {
  struct Case {
    const char* name;
    KxMargins borders;
    bool maximised;
    KxPoint point;
    int expected;
  } cases[] = {
      {"top-left corner", {4, 4, 4, 4}, false, {1, 1}, HTTOPLEFT},
      {"left edge", {4, 4, 4, 4}, false, {0, 50}, HTLEFT},
      {"top-right corner", {4, 4, 4, 4}, false, {198, 2}, HTTOPRIGHT},
      {"right edge", {4, 4, 4, 4}, false, {197, 50}, HTRIGHT},
      {"top edge", {4, 4, 4, 4}, false, {100, 3}, HTTOP},
      {"bottom-left corner", {4, 4, 4, 4}, false, {2, 98}, HTBOTTOMLEFT},
      {"bottom-right corner", {4, 4, 4, 4}, false, {199, 99}, HTBOTTOMRIGHT},
      {"bottom-right grip reaches 10 further in", {4, 4, 4, 4}, false, {187, 87}, HTBOTTOMRIGHT},
      {"above the grip is the right edge", {4, 4, 4, 4}, false, {197, 85}, HTRIGHT},
      {"left of the grip is the bottom edge", {4, 4, 4, 4}, false, {185, 97}, HTBOTTOM},
      {"bottom edge", {4, 4, 4, 4}, false, {100, 97}, HTBOTTOM},
      {"inside", {4, 4, 4, 4}, false, {100, 50}, HTCLIENT},
      {"no borders: the edge is client", {}, false, {0, 0}, HTCLIENT},
      {"no borders: the corner is client", {}, false, {199, 99}, HTCLIENT},
      {"a maximised window is all client", {4, 4, 4, 4}, true, {0, 0}, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kxHitTest({200, 100}, c.point, c.borders, c.maximised), c.expected);
  }
}

TEST(KxWindowTest, HitTestMessageGoesThroughTheView) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  const POINT o = w.origin();
  auto hit = [&](int x, int y) {
    return SendMessageW(w.handle(), WM_NCHITTEST, 0, MAKELPARAM(o.x + x, o.y + y));
  };
  EXPECT_EQ(hit(1, 1), HTCAPTION) << "no borders";
  EXPECT_EQ(hit(30, 30), HTCLIENT) << "the button";
  w.borders = {4, 4, 4, 4};
  EXPECT_EQ(hit(1, 1), HTTOPLEFT);
  EXPECT_EQ(hit(199, 99), HTBOTTOMRIGHT);
  EXPECT_EQ(hit(150, 50), HTCAPTION) << "the background";
}

TEST(KxWindowTest, GeometryIsInclusiveAndCentringKeepsTheSize) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  KxWindow* window = w.view.window();
  window->setGeometry({50, 60, 349, 259});
  RECT r = {};
  GetWindowRect(w.handle(), &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right - r.left, 300) << "right and bottom are inclusive";
  EXPECT_EQ(r.bottom - r.top, 200);
  ASSERT_TRUE(zelotest::serveUntil([&] { return w.canvas()->width() == 300; }))
      << "the canvas follows";
  window->center();
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(w.handle(), &r);
  EXPECT_EQ(r.left, work.left + (work.right - work.left - 300) / 2);
  EXPECT_EQ(r.top, work.top + (work.bottom - work.top - 200) / 2);
  EXPECT_EQ(r.right - r.left, 300);
  window->setTitle(L"Zelo window test");
  wchar_t title[64] = {};
  GetWindowTextW(w.handle(), title, 64);
  EXPECT_STREQ(title, L"Zelo window test");
}

TEST(KxWindowTest, MaximisedWindowCoversTheWorkAreaAndIsAllClient) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  w.borders = {4, 4, 4, 4};
  ShowWindow(w.handle(), SW_MAXIMIZE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsZoomed(w.handle()) != 0; }));
  RECT work = {}, r = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  ASSERT_TRUE(zelotest::serveUntil([&] {
    GetWindowRect(w.handle(), &r);
    return r.left == work.left - 2 && r.right == work.right + 2;
  }));
  EXPECT_EQ(r.top, work.top - 2);
  EXPECT_EQ(r.bottom, work.bottom + 2);
  // The corner would be a resize border; maximised it is client, and the stand-in frame
  // window makes its background caption.
  EXPECT_EQ(SendMessageW(w.handle(), WM_NCHITTEST, 0, MAKELPARAM(r.left + 1, r.top + 1)),
            HTCAPTION);
  ShowWindow(w.handle(), SW_RESTORE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !IsZoomed(w.handle()); }));
  EXPECT_EQ(SendMessageW(w.handle(), WM_NCHITTEST, 0, MAKELPARAM(100 + 1, 100 + 1)),
            HTTOPLEFT);
}

TEST(KxWindowTest, MinimiseAndRestoreKeepTheContents) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  ShowWindow(w.handle(), SW_MINIMIZE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsIconic(w.handle()) != 0; }));
  EXPECT_EQ(w.canvas()->width(), 200) << "the minimised size is ignored";
  EXPECT_EQ(w.canvas()->height(), 100);
  ShowWindow(w.handle(), SW_RESTORE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !IsIconic(w.handle()); }));
  EXPECT_EQ(redOf(w.canvasPixel(30, 30)), 220);
  EXPECT_NEAR(alphaOf(w.canvasPixel(150, 80)), 128, 2);
}

// An area the system exposes (not one the view invalidated) was painted over the kept canvas,
// so half-transparent pixels grew opaque with every exposure.
TEST(KxWindowTest, SystemRepaintDoesNotDrawTwiceOverHalfTransparentPixels) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  int paints = 0;
  w.view.handler()->listen(KxPaintEvent::staticClassInfo(),
                           [&](KxGraphicsView*, KxEvent*) { ++paints; });
  for (int round = 0; round < 2; ++round) {
    const RECT exposed = {100, 40, 180, 90};
    InvalidateRect(w.handle(), round ? nullptr : &exposed, FALSE);
    ASSERT_TRUE(zelotest::serveUntil([&] { return paints == round + 1; }));
    EXPECT_NEAR(alphaOf(w.canvasPixel(150, 80)), 128, 2);
  }
}

TEST(KxWindowTest, ClosingTheLastWindowEndsExec) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  PostMessageW(w.handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(w.app.exec(), 0);
  EXPECT_EQ(w.handle(), nullptr);
  EXPECT_EQ(w.app.windowCount(), 0u);
}

// A window destroyed while no loop runs used to leave a quit message behind, and the next exec
// with a window returned at once.
TEST(KxWindowTest, WindowClosedOutsideTheLoopLeavesNoQuitForTheNextExec) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  w.view.window()->destroy();
  ASSERT_EQ(w.handle(), nullptr);
  ASSERT_TRUE(w.show()) << "a second native window for the same view";
  HWND second = w.handle();
  KxTimer closer;
  closer.onTimeout([second](KxTimer* timer) {
    timer->stop();
    PostMessageW(second, WM_CLOSE, 0, 0);
  });
  closer.start(50);
  EXPECT_EQ(w.app.exec(), 0);
  EXPECT_FALSE(IsWindow(second)) << "exec ran until the second window closed";
}

TEST(KxWindowTest, WindowDestroyedBySystemIsForgottenAndFreedLater) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  HWND native = w.handle();
  KxWeakRef host(KxHostWindow::fromHandle(native));
  ASSERT_FALSE(host.isNull());
  int finals = 0;
  w.view.window()->onFinal([&](KxWindow*) { ++finals; });
  DestroyWindow(native);
  EXPECT_EQ(finals, 1);
  EXPECT_EQ(w.handle(), nullptr);
  EXPECT_EQ(KxHostWindow::fromHandle(native), nullptr);
  EXPECT_TRUE(zelotest::serveUntil([&] { return host.isNull(); }))
      << "deferred deletion frees the host";
}

TEST(KxWindowTest, AltF4ReachesTheViewAsSystemCloseCommand) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  std::vector<WPARAM> commands;
  w.view.handler()->listen(KxWinSysCommandEvent::staticClassInfo(),
                           [&](KxGraphicsView*, KxEvent* e) {
                             commands.push_back(static_cast<KxWinSysCommandEvent*>(e)->wParam);
                             e->accept();  // the window stays: a wizard would ask first
                           });
  ASSERT_TRUE(w.pointAt(35, 27));  // a click gives the window the keyboard
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }));
  input::key(VK_MENU, false);
  input::key(VK_F4, false);
  input::key(VK_F4, true);
  input::key(VK_MENU, true);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands[0] & 0xFFF0, WPARAM(SC_CLOSE));
  EXPECT_NE(w.handle(), nullptr);
}

TEST(KxWindowTest, WheelArrivesInClientCoordinates) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  std::vector<KxPoint> wheels;
  std::vector<double> deltas;
  w.view.handler()->listen(KxMouseWheelEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    wheels.push_back(static_cast<KxMouseWheelEvent*>(e)->windowPos);
    deltas.push_back(static_cast<KxMouseWheelEvent*>(e)->delta);
  });
  ASSERT_TRUE(w.pointAt(40, 30));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }));
  input::mouse(MOUSEEVENTF_WHEEL, DWORD(-WHEEL_DELTA));
  ASSERT_TRUE(zelotest::serveUntil([&] { return !wheels.empty(); }));
  EXPECT_EQ(wheels[0].x, 40);
  EXPECT_EQ(wheels[0].y, 30);
  EXPECT_DOUBLE_EQ(deltas[0], -120);
}

TEST(KxWindowTest, ObjectRequestsGoToTheAccessibilityHook) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  EXPECT_EQ(SendMessageW(w.handle(), WM_GETOBJECT, 0, OBJID_CLIENT), 0) << "no hook: the default";
  HWND asked = nullptr;
  KxWindowAdapter::setObjectHook([&](HWND window, WPARAM, LPARAM, LRESULT* result) {
    asked = window;
    *result = 77;
    return true;
  });
  const LRESULT answer = SendMessageW(w.handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
  KxWindowAdapter::setObjectHook(nullptr);
  EXPECT_EQ(answer, 77);
  EXPECT_EQ(asked, w.handle());
}

namespace {

struct Tracked : KxPostedData {
  explicit Tracked(int* alive) : alive(alive) { ++*alive; }
  ~Tracked() override { --*alive; }
  int* alive;
};

}  // namespace

TEST(KxPostedDataTest, FailedPostFreesTheData) {
  int alive = 0;
  HWND gone = reinterpret_cast<HWND>(static_cast<intptr_t>(0x7ffe));  // no such window
  EXPECT_FALSE(kxPostData(gone, WM_APP + 1, 0, std::make_unique<Tracked>(&alive)));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(kxPostedDataInFlight(), 0u);
}

TEST(KxPostedDataTest, DestroyedWindowFreesItsQueuedData) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  int alive = 0;
  ASSERT_TRUE(kxPostData(w.handle(), WM_APP + 1, 0, std::make_unique<Tracked>(&alive)));
  ASSERT_TRUE(kxPostData(w.handle(), WM_APP + 2, 0, std::make_unique<Tracked>(&alive)));
  EXPECT_EQ(alive, 2);
  w.view.window()->destroy();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(kxPostedDataInFlight(), 0u);
}

TEST(KxPostedDataTest, ReceiverTakesTheDataOnce) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  int alive = 0;
  int received = 0;
  w.view.handler()->listen(KxWindowEvent::staticClassInfo(), [&](KxGraphicsView*, KxEvent* e) {
    if (kxTakePostedData(static_cast<KxWindowEvent*>(e)->lParam)) ++received;
    e->accept();
  });
  ASSERT_TRUE(kxPostData(w.handle(), WM_APP + 3, 0, std::make_unique<Tracked>(&alive)));
  ASSERT_TRUE(zelotest::serveUntil([&] { return received == 1; }));
  EXPECT_EQ(alive, 0);
}

// A window moved to a screen of twice the DPI (WM_DPICHANGED, sent here: Wine has one screen)
// takes the suggested rectangle, draws its logical scene at the new scale, and maps the mouse
// back to logical units before the scene sees it.
TEST(KxWindowTest, DpiChangeTakesTheSuggestedRectangleAndScalesDrawingAndInput) {
  LiveWindow w;
  ASSERT_TRUE(w.show());
  RECT suggested = {100, 100, 500, 300};
  SendMessageW(w.handle(), 0x02E0, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  RECT r = {};
  GetWindowRect(w.handle(), &r);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 200);
  ASSERT_EQ(w.canvas()->width(), 400);
  EXPECT_EQ(w.view.window()->clientSize().width, 200);
  // The button (20, 20, 60 x 30) covers device pixels (40, 40) to (159, 99).
  EXPECT_EQ(redOf(w.canvasPixel(158, 98)), 220);
  EXPECT_NE(redOf(w.canvasPixel(162, 98)), 220);
  // A real click at device point (100, 70) is logical (50, 35): item point (30, 15).
  const POINT o = w.origin();
  input::moveTo(o.x + 103, o.y + 73);
  input::moveTo(o.x + 100, o.y + 70);
  ASSERT_TRUE(zelotest::serveUntil([&] {
    const KxMouseEvent* last = w.view.window()->adapter()->lastMouseEvent();
    return last && last->windowPos.x == 50 && last->windowPos.y == 35;
  }));
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !w.presses->presses.empty(); }));
  EXPECT_EQ(w.presses->presses[0].x, 30);
  EXPECT_EQ(w.presses->presses[0].y, 15);
}
