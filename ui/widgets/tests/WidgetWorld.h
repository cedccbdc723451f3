#pragma once

#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxDefaultViewEventHandler.h"
#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"

#include <sstream>
#include <string>

// A scene owning its widgets, with a view without a window that the test sends mouse input to.
struct WidgetWorld {
  KxGraphicsScene scene;
  KxGraphicsView view{&scene};

  WidgetWorld() {
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.setHandler(std::make_unique<KxDefaultSceneEventHandler>(&scene));
    view.setHandler(std::make_unique<KxDefaultViewEventHandler>(&view));
  }

  template <typename T>
  T* add(T* item, double x = 0, double y = 0) {
    scene.addItem(item);
    item->setPos(x, y);
    return item;
  }

  template <typename T>
  bool mouse(int x, int y, uint32_t button) {
    T event;
    event.viewPos = event.windowPos = {x, y};
    event.button = button;
    return KxEventDispatch::sendEvent(&view, &event);
  }
  bool press(int x, int y) { return mouse<KxMouseDownEvent>(x, y, KxMouseEvent::LeftButton); }
  bool release(int x, int y) { return mouse<KxMouseUpEvent>(x, y, KxMouseEvent::LeftButton); }
  bool move(int x, int y) { return mouse<KxMouseMoveEvent>(x, y, KxMouseEvent::NoButton); }
  void click(int x, int y) {
    move(x, y);
    press(x, y);
    release(x, y);
  }
};

// "(x, y, w, h)", so that rectangles compare and print as text in expectations.
inline std::string rectText(const KxRectF& r) {
  std::ostringstream text;
  text << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
  return text.str();
}
