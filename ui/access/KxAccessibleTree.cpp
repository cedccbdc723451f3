/*
 * Derives the accessible tree from the graphics item tree: only widget items are accessible nodes,
 * and plain items between them are looked through. It also maps an item to its frame window,
 * native window handle and on-screen rectangle in device pixels, which the interface uses for
 * rect, hit testing and directional navigation.
 */
#include "ui/access/KxAccessibleTree.h"

#include "ui/widgets/widget/KxWidgetItem.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"

#include <cmath>

namespace KxAccessibleTree {

namespace {

void collect(KxGraphicsItem* item, std::vector<KxWidgetItem*>* out) {
  for (KxGraphicsItem* child : item->childItems()) {
    // Recursion stops at each widget, so widgets nested under plain items count as direct
    // children, while a widget's own descendants are left to that widget.
    if (auto* widget = kxCast<KxWidgetItem>(child))
      out->push_back(widget);
    else
      collect(child, out);
  }
}

}  // namespace

std::vector<KxWidgetItem*> childWidgets(KxGraphicsItem* item) {
  std::vector<KxWidgetItem*> widgets;
  if (item) collect(item, &widgets);
  return widgets;
}

KxWidgetItem* widgetOf(KxGraphicsItem* item) {
  while (item && !kxCast<KxWidgetItem>(item)) item = item->parentItem();
  return kxCast<KxWidgetItem>(item);
}

KxWidgetItem* parentWidget(KxGraphicsItem* item) {
  // The search starts at the parent, so the item itself is never its own parent widget.
  return item ? widgetOf(item->parentItem()) : nullptr;
}

KxFrameWindow* frameWindowOf(KxGraphicsItem* item) {
  auto* scene = item ? item->scene() : nullptr;
  // The frame window is the object registered under the scene's FrameWindowRole; an item with no
  // scene has none.
  return scene ? kxCast<KxFrameWindow>(scene->role(KxGraphicsScene::FrameWindowRole)) : nullptr;
}

HWND nativeWindowOf(KxGraphicsItem* item) {
  KxFrameWindow* frame = frameWindowOf(item);
  KxWindow* window = frame ? frame->nativeWindow() : nullptr;
  return window ? window->handle() : nullptr;
}

// The logical rectangle in the view, times the window's scale, from the window's place on the
// screen: where the item shows in device pixels.
KxRect screenRect(KxGraphicsItem* item) {
  // E.g. scene rect (10.4, 20.6, 100 x 50) rounds to top-left (10, 21) and size (100, 50). If the
  // view maps that point to itself and the scale doubles, this gives (20, 42) and 200 x 100. With
  // the client origin at screen (300, 400), the result is left 320, top 442, right 519, bottom
  // 541.
  const KxRectF scene = item->sceneBoundingRect();
  KxPoint topLeft{static_cast<int>(std::lround(scene.x)), static_cast<int>(std::lround(scene.y))};
  KxPoint size{static_cast<int>(std::lround(scene.width)),
               static_cast<int>(std::lround(scene.height))};
  KxFrameWindow* frame = frameWindowOf(item);
  if (frame && frame->view()) topLeft = frame->view()->mapFromScene(topLeft);
  KxWindow* native = frame ? frame->nativeWindow() : nullptr;
  const KxDeviceScale scale = native ? native->scale() : KxDeviceScale();
  POINT screen{scale.toDevice(topLeft.x), scale.toDevice(topLeft.y)};
  // Without a native handle the point stays in window coordinates, not screen coordinates.
  if (HWND window = nativeWindowOf(item)) ClientToScreen(window, &screen);
  // Right and bottom are inclusive, hence the -1; rect() adds the 1 back.
  return {screen.x, screen.y, screen.x + scale.toDevice(size.x) - 1,
          screen.y + scale.toDevice(size.y) - 1};
}

}  // namespace KxAccessibleTree
