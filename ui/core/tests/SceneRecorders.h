#pragma once

#include "ui/core/tests/ItemRecorders.h"

#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/scene/KxSceneListener.h"
#include "ui/core/view/KxGraphicsView.h"

#include <string>
#include <vector>

// A scene that records the focus and grab-loss events it would send, as "in:name",
// "out:name" and "ungrab:name".
class RecordingScene : public KxGraphicsScene {
 public:
  std::vector<std::string> events;

 protected:
  void sendFocusEvent(KxGraphicsItem* item, bool focusIn, int) override {
    events.push_back(std::string(focusIn ? "in:" : "out:") + RecordingListener::narrow(item->name()));
  }
  void sendUngrabEvent(KxGraphicsItem* item) override {
    events.push_back("ungrab:" + RecordingListener::narrow(item->name()));
  }
};

// A view that keeps every batch of scene rectangles it is handed.
class RecordingView : public KxGraphicsView {
 public:
  void updateScene(const std::vector<KxRectF>& rects) override { batches.push_back(rects); }
  std::vector<std::vector<KxRectF>> batches;
};

// Records "notification:name" for every scene notification.
class RecordingSceneListener : public KxSceneListener {
 public:
  void sceneNotify(int notification, KxGraphicsItem* item) override {
    events.push_back(std::to_string(notification) + ":" + RecordingListener::narrow(item->name()));
  }
  std::vector<std::string> events;
};

inline KxGraphicsItem* sceneItem(const wchar_t* name, KxGraphicsItem* parent,
                                 const KxRectF& geometry) {
  KxGraphicsItem* item = namedItem(name, parent);
  item->setGeometry(geometry.x, geometry.y, geometry.width, geometry.height);
  return item;
}

// Focusable before it joins the scene, so the first one heads the Tab chain.
inline KxGraphicsItem* focusableItem(const wchar_t* name, KxGraphicsItem* parent,
                                     const KxRectF& geometry) {
  KxGraphicsItem* item = sceneItem(name, nullptr, geometry);
  item->setFlag(KxGraphicsItem::ItemIsFocusable);
  item->setFocusPolicy(KxGraphicsItem::TabFocus | KxGraphicsItem::ClickFocus);
  item->setParentItem(parent);
  return item;
}
