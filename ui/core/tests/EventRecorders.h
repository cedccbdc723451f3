#pragma once

#include "ui/core/tests/SceneRecorders.h"

#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxDefaultViewEventHandler.h"
#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/view/KxGraphicsView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The class name without "Kx" and "Event": "MouseDown" for KxMouseDownEvent.
inline std::string eventName(const KxEvent* event) {
  std::string name = RecordingListener::narrow(event->classInfo()->name());
  if (name.rfind("Kx", 0) == 0) name = name.substr(2);
  if (name.size() > 5 && name.compare(name.size() - 5, 5, "Event") == 0)
    name.resize(name.size() - 5);
  return name;
}

// Appends "item:EventName" (with " nc" for non-client mouse events) to a shared log for every
// event its item is offered, accepts the classes it is told to, and then runs react, which may
// delete anything, this handler included.
class RecordingHandler : public KxItemEventHandler {
 public:
  RecordingHandler(KxGraphicsItem* owner, std::vector<std::string>* log)
      : KxItemEventHandler(owner), log_(log), name_(RecordingListener::narrow(owner->name())) {
    setFlag(HandlesBubbling);
    setFlag(HandlesTunnelling);
  }

  void event(KxEvent* event) override {
    std::string entry = name_ + ":" + eventName(event);
    if (const auto* mouse = kxCast<KxMouseEvent>(event); mouse && mouse->nonClient) entry += " nc";
    log_->push_back(entry);
    if (std::find(accepts.begin(), accepts.end(), event->type()) != accepts.end()) event->accept();
    if (react) {
      // NOTE: react may delete this handler; nothing of it is touched afterwards.
      const std::function<void(KxEvent*)> run = react;
      run(event);
    }
  }

  std::vector<const KxClassInfo*> accepts;
  std::function<void(KxEvent*)> react;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// A scene with its default handlers, a view on it without a window, and recording items.
struct EventWorld {
  std::vector<std::string> log;
  KxGraphicsScene scene;
  KxGraphicsView view{&scene};

  EventWorld() {
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.setHandler(std::make_unique<KxDefaultSceneEventHandler>(&scene));
    view.setHandler(std::make_unique<KxDefaultViewEventHandler>(&view));
  }

  // An item taking every button, with a recording handler; top-level items join the scene.
  KxGraphicsItem* item(const wchar_t* name, KxGraphicsItem* parent, const KxRectF& geometry) {
    KxGraphicsItem* item = sceneItem(name, parent, geometry);
    item->setAcceptedMouseButtons(KxMouseEvent::LeftButton | KxMouseEvent::RightButton |
                                  KxMouseEvent::MiddleButton);
    item->setHandler(std::make_unique<RecordingHandler>(item, &log));
    if (!parent) scene.addItem(item);
    return item;
  }
  static RecordingHandler* recorder(KxGraphicsItem* item) {
    return static_cast<RecordingHandler*>(item->handler());
  }

  template <typename T>
  bool mouse(int x, int y, uint32_t button = KxMouseEvent::LeftButton) {
    T event;
    event.viewPos = event.windowPos = {x, y};
    event.button = button;
    return KxEventDispatch::sendEvent(&view, &event);
  }
  bool press(int x, int y, uint32_t button = KxMouseEvent::LeftButton) {
    return mouse<KxMouseDownEvent>(x, y, button);
  }
  bool release(int x, int y, uint32_t button = KxMouseEvent::LeftButton) {
    return mouse<KxMouseUpEvent>(x, y, button);
  }
  bool move(int x, int y) { return mouse<KxMouseMoveEvent>(x, y, KxMouseEvent::NoButton); }
  bool key(uint32_t virtualKey, uint32_t modifiers = 0) {
    KxKeyDownEvent event;
    event.virtualKey = virtualKey;
    event.modifiers = modifiers;
    return KxEventDispatch::sendEvent(&view, &event);
  }

  // The entries of the log that contain part.
  std::vector<std::string> only(const std::string& part) const {
    std::vector<std::string> kept;
    for (const std::string& entry : log)
      if (entry.find(part) != std::string::npos) kept.push_back(entry);
    return kept;
  }
  std::string focusName() const {
    return scene.focusItem() ? RecordingListener::narrow(scene.focusItem()->name()) : "";
  }
};
