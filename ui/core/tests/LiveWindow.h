#pragma once

#include "ui/core/tests/UiLoopFixtures.h"

#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxDefaultViewEventHandler.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxHitTest.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

// Records the presses its item is offered, with their item positions.
class PressRecorder : public KxItemEventHandler {
 public:
  using KxItemEventHandler::KxItemEventHandler;
  void event(KxEvent* event) override {
    if (auto* down = kxCast<KxMouseDownEvent>(event)) {
      presses.push_back(down->itemPos);
      event->accept();
      if (onPress) onPress();  // may delete anything, the window included
      return;
    }
    if (kxCast<KxMouseUpEvent>(event)) event->accept();
  }
  std::vector<KxPoint> presses;
  std::function<void()> onPress;
};

// A real layered window of 200 x 100 at (100, 100) showing a half-transparent blue background
// (the frame window's stand-in, role 6) and an opaque red button at (20, 20, 60, 30) that takes
// presses. Like a frame window, the view answers hit tests by the resize rule, and every point
// off the button is caption, so a drag from there moves the window.
struct LiveWindow {
  static constexpr KxRect kRect = {100, 100, 299, 199};
  static constexpr KxColor kBackground = {40, 80, 160, 128};
  static constexpr KxColor kButton = {220, 30, 30, 255};

  KxApplication app;
  KxGraphicsScene scene;
  KxGraphicsView view{&scene};
  KxGraphicsRectItem* background = new KxGraphicsRectItem;
  KxGraphicsRectItem* button = new KxGraphicsRectItem(background);
  PressRecorder* presses = new PressRecorder(button);
  KxMargins borders;

  LiveWindow() {
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.setHandler(std::make_unique<KxDefaultSceneEventHandler>(&scene));
    view.setHandler(std::make_unique<KxDefaultViewEventHandler>(&view));
    background->setGeometry(0, 0, 200, 100);
    background->setColor(kBackground);
    button->setGeometry(20, 20, 60, 30);
    button->setColor(kButton);
    button->setAcceptedMouseButtons(KxMouseEvent::LeftButton);
    button->setHandler(std::unique_ptr<KxItemEventHandler>(presses));
    scene.addItem(background);
    scene.setRole(KxGraphicsScene::FrameWindowRole, background);
    view.handler()->listen(KxNcHitTestEvent::staticClassInfo(),
                           [this](KxGraphicsView*, KxEvent* e) { hitTest(e); });
  }

  void hitTest(KxEvent* e) {
    auto* hit = static_cast<KxNcHitTestEvent*>(e);
    hit->result = kxHitTest({hit->windowRect.right, hit->windowRect.bottom}, hit->clientPoint,
                            borders, IsZoomed(hit->window));
    const KxPointF p = {double(hit->clientPoint.x), double(hit->clientPoint.y)};
    bool onButton = false;
    for (KxGraphicsItem* item : scene.itemsForInput(p)) onButton = onButton || item == button;
    if (hit->result == HTCLIENT && !onButton) hit->result = HTCAPTION;
    hit->accept();
  }

  // Shows the window and waits until its first frame is pushed.
  bool show() {
    view.show(SW_SHOWNORMAL, kRect);
    return zelotest::serveUntil([this] { return canvasPixel(30, 30) != 0; });
  }
  HWND handle() const { return view.window() ? view.window()->handle() : nullptr; }
  KxCanvas* canvas() const {
    return view.window() && view.window()->adapter() ? &view.window()->adapter()->canvas()
                                                       : nullptr;
  }
  uint32_t canvasPixel(int x, int y) const { return canvas() ? canvas()->pixel(x, y) : 0; }
  // Moves the pointer to the window point (x, y) and waits until the window reports it there.
  bool pointAt(int x, int y);
  POINT origin() const {
    RECT r = {};
    GetWindowRect(handle(), &r);
    return {r.left, r.top};
  }
};

// Real input through the system's input queue, as a mouse and a keyboard would give it.
namespace input {

inline void send(INPUT in) { SendInput(1, &in, sizeof(INPUT)); }

inline void moveTo(int x, int y) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  in.mi.dx = (x * 65536 + width - 1) / width;
  in.mi.dy = (y * 65536 + height - 1) / height;
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  send(in);
}

inline void mouse(DWORD flags, DWORD data = 0) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  in.mi.mouseData = data;
  send(in);
}

inline void key(WORD virtualKey, bool up) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = virtualKey;
  in.ki.wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  send(in);
}

}  // namespace input

inline bool LiveWindow::pointAt(int x, int y) {
  const POINT o = origin();
  // NOTE: the pointer passes through another point first, since a move to where it already is
  // reports nothing.
  input::moveTo(o.x + x + 3, o.y + y + 3);
  input::moveTo(o.x + x, o.y + y);
  return zelotest::serveUntil([&] {
    const KxMouseEvent* last =
        view.window() && view.window()->adapter() ? view.window()->adapter()->lastMouseEvent() : nullptr;
    POINT cursor = {};
    GetCursorPos(&cursor);
    return last && last->windowPos.x == x && last->windowPos.y == y && cursor.x == o.x + x &&
           cursor.y == o.y + y;
  });
}
