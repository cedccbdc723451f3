/*
 * Presents the application as the accessible root, whose children are its frame windows numbered
 * from 1. Each query rebuilds that list by mapping every native window of the application through
 * host, view and scene to the scene's frame-window item. The active native window supplies the
 * focus child and the first value.
 */
#include "ui/access/KxApplicationAccessible.h"

#include "ui/access/KxAccessibleTree.h"

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/resource/KxUrl.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxHostWindow.h"
#include "ui/core/view/KxWindow.h"

#include <vector>

namespace {

std::vector<KxFrameWindow*> frameWindows(KxRttiObject* object) {
  std::vector<KxFrameWindow*> windows;
  auto* application = kxCast<KxApplication>(object);
  if (!application) return windows;
  for (HWND window : application->windows()) {
    if (KxFrameWindow* frame = KxApplicationAccessible::frameWindowOf(window))
      windows.push_back(frame);
  }
  return windows;
}

}  // namespace

KxApplicationAccessible::KxApplicationAccessible(KxApplication* application)
    : KxAccessibleInterface(application, ApplicationRole) {}

// Any null link along handle, host, view, scene or role item yields null, as does a role item that
// is not a frame window.
KxFrameWindow* KxApplicationAccessible::frameWindowOf(HWND window) {
  KxHostWindow* host = KxHostWindow::fromHandle(window);
  KxGraphicsView* view = host ? host->adapter().view() : nullptr;
  KxGraphicsScene* scene = view ? view->scene() : nullptr;
  return scene ? kxCast<KxFrameWindow>(scene->role(KxGraphicsScene::FrameWindowRole)) : nullptr;
}

int KxApplicationAccessible::childCount() const {
  return static_cast<int>(frameWindows(object()).size());
}

// Child ids are 1-based: with two windows, index 1 is windows[0] and index 2 is windows[1], while
// 0 or 3 give null.
KxRttiObject* KxApplicationAccessible::child(int index) const {
  const auto windows = frameWindows(object());
  return index >= 1 && index <= static_cast<int>(windows.size()) ? windows[index - 1] : nullptr;
}

// The first visible window whose inclusive rectangle holds the point wins, and the answer is -1
// for none. A rect with right 319 takes x 319 but not x 320.
int KxApplicationAccessible::childAt(int x, int y) const {
  const auto windows = frameWindows(object());
  for (size_t i = 0; i < windows.size(); ++i) {
    const KxRect r = KxAccessibleTree::screenRect(windows[i]);
    if (windows[i]->isVisible() && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
      return static_cast<int>(i) + 1;
  }
  return -1;
}

KxFrameWindow* KxApplicationAccessible::activeWindow() const {
  return frameWindowOf(GetActiveWindow());
}

KxRttiObject* KxApplicationAccessible::focusChild() const { return activeWindow(); }

// Only Value has text here, and it is empty when no frame window of ours is active.
KxString KxApplicationAccessible::ownText(int kind) const {
  if (kind == Value) {
    KxFrameWindow* active = activeWindow();
    return active ? active->windowTitle() : KxString();
  }
  return {};
}

KxString KxApplicationAccessible::value(int valueKind) const {
  if (valueKind == SecondValue) return KxUrl(L"bin:").path();
  return KxAccessibleInterface::value(valueKind);
}

KxString KxApplicationAccessible::actionName() const { return KxString(L"Activate"); }

KxString KxApplicationAccessible::actionDescription() const {
  return KxString(L"Activates the program's main window");
}

// Targets the first listed frame window; false when there is none, when it has no native window
// yet, or when SetActiveWindow returns null.
bool KxApplicationAccessible::doAction() {
  const auto windows = frameWindows(object());
  HWND target = KxAccessibleTree::nativeWindowOf(windows.empty() ? nullptr : windows.front());
  return target && SetActiveWindow(target) != nullptr;
}
