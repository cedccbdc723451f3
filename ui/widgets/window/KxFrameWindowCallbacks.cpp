#include "ui/widgets/window/KxFrameWindowCallbacks.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxClassCheck.h"
#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/paint/KxRegion.h"
#include "ui/core/resource/KxCursor.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxHitTest.h"
#include "ui/core/view/KxWindow.h"

#include <windows.h>

#include <cmath>
#include <vector>

namespace {

// The first (or last) item of focus's window that Tab can focus, or null.
KxGraphicsItem* endOfTabChain(const KxGraphicsScene* scene, KxGraphicsItem* focus, bool first) {
  KxGraphicsItem* root = focus->topLevelItem();
  KxGraphicsItem* found = nullptr;
  for (KxGraphicsItem* item = root->nextInFocusChain(); item && item != root;
       item = item->nextInFocusChain()) {
    if (!scene->canTakeTabFocus(item, focus)) continue;
    found = item;
    if (first) break;
  }
  return found;
}

// Style bits a popup tool window adds: WS_POPUP and the two lowest bits.
constexpr LONG kToolWindowStyle = static_cast<LONG>(0x80000003);

}  // namespace

void KxFrameWindowCallbacks::install(KxFrameWindow* window) {
  auto* handler = static_cast<KxViewEventHandler*>(window->view()->handler());
  auto bind = [window](void (*callback)(KxFrameWindow*, KxEvent*)) {
    return [window, callback](KxGraphicsView*, KxEvent* event) { callback(window, event); };
  };
  handler->listen(KxResizeEvent::staticClassInfo(), bind(&resize));
  handler->listen(KxMoveEvent::staticClassInfo(), bind(&move));
  handler->listen(KxNcHitTestEvent::staticClassInfo(), bind(&hitTest));
  handler->listen(KxWinOnShowEvent::staticClassInfo(), bind(&show));
  handler->listen(KxCloseEvent::staticClassInfo(), bind(&closeRequest));
  // Window messages go on to the frame window, where applications listen for them.
  handler->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsView*, KxEvent*) {});
  handler->listen(KxMouseNcToClientEvent::staticClassInfo(),
                  [](KxGraphicsView*, KxEvent*) { KxCursor::resetCurrent(); });
  handler->listen(KxKeyDownEvent::staticClassInfo(), bind(&keyDown));
  handler->listen(KxKeyUpEvent::staticClassInfo(), bind(&keyUp));
  handler->listen(KxMouseWheelEvent::staticClassInfo(), bind(&wheel));
}

// Maximised, the window loses its shadow margin, rounded corners and border; otherwise it has
// them.
void KxFrameWindowCallbacks::resize(KxFrameWindow* window, KxEvent* event) {
  auto* resize = static_cast<KxResizeEvent*>(event);
  window->fullContent_->setSize(resize->clientWidth, resize->clientHeight);
  window->windowRect_ = resize->windowRect;
  KxGraphicsItem* container = window->container_;
  KxAnchors* anchors = KxAnchors::anchors(container);
  const bool maximised = resize->kind == 2 || resize->kind == 3;
  if (maximised) {
    anchors->setLeftMargin(0);
    anchors->setTopMargin(0);
    anchors->setRightMargin(0);
    anchors->setBottomMargin(0);
    container->setClipRegion(nullptr);
    container->setFlag(KxGraphicsItem::ItemClipsChildrenToShape, false);
    window->border_->setVisible(false);
    return;
  }
  const double margin = window->shadowMargin_;
  anchors->setLeftMargin(margin);
  anchors->setTopMargin(margin);
  anchors->setRightMargin(margin);
  anchors->setBottomMargin(margin);
  if (window->cornerRadius_ > 0) {
    const KxRectF box = container->boundingRect();
    const KxRect rect{int(box.x), int(box.y), int(box.x + box.width) - 1,
                      int(box.y + box.height) - 1};
    KxRegion region = KxRegion::roundRect(rect, window->cornerRadius_, window->cornerRadius_);
    container->setClipRegion(&region);
    container->setFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  } else {
    container->setClipRegion(nullptr);
  }
  window->border_->setVisible(true);
}

void KxFrameWindowCallbacks::move(KxFrameWindow* window, KxEvent* event) {
  auto* move = static_cast<KxMoveEvent*>(event);
  KxRect& rect = window->windowRect_;
  const int width = move->windowWidth >= 0 ? move->windowWidth : rect.right - rect.left + 1;
  const int height = move->windowHeight >= 0 ? move->windowHeight : rect.bottom - rect.top + 1;
  rect = {move->clientOrigin.x, move->clientOrigin.y, move->clientOrigin.x + width - 1,
          move->clientOrigin.y + height - 1};
}

void KxFrameWindowCallbacks::show(KxFrameWindow* window, KxEvent* event) {
  auto* show = static_cast<KxWinOnShowEvent*>(event);
  auto* native = kxCast<KxWindow>(show->window());
  if (!native || !native->handle() || !show->shown) return;
  native->setTitle(window->title_);
  native->setIcon(window->icon_);
  native->setGeometry(window->windowRect_);
  if (window->centerOnShow_) native->center();
  HWND handle = native->handle();
  LONG style = GetWindowLongW(handle, GWL_STYLE);
  if (window->kind_ == KxFrameWindow::PopupToolWindow ||
      window->kind_ == KxFrameWindow::PopupToolWindow2) {
    LONG exStyle = GetWindowLongW(handle, GWL_EXSTYLE);
    exStyle = (exStyle | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST) & ~WS_EX_APPWINDOW;
    SetWindowLongW(handle, GWL_EXSTYLE, exStyle);
    style |= kToolWindowStyle;
  }
  if (!window->testAttribute(KxFrameWindow::Resizable)) style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
  SetWindowLongW(handle, GWL_STYLE, style);
}

// Resize borders when resizable; elsewhere the caption mode of the widget under the point, or
// of its nearest ancestor that decides, makes the point caption or client.
void KxFrameWindowCallbacks::hitTest(KxFrameWindow* window, KxEvent* event) {
  auto* hit = static_cast<KxNcHitTestEvent*>(event);
  const int border =
      window->testAttribute(KxFrameWindow::Resizable) ? KxFrameWindow::kResizeBorder : 0;
  const bool maximised = hit->window && IsZoomed(hit->window);
  hit->result = kxHitTest({hit->windowRect.right, hit->windowRect.bottom}, hit->clientPoint,
                          {border, border, border, border}, maximised);
  event->accept();
  if (hit->result != KxNcHitTestEvent::kClient || !window->hasFlag(KxGraphicsItem::ItemIsDraggable))
    return;
  const KxPointF scene =
      window->view()->mapToScene(KxPointF{double(hit->viewPoint.x), double(hit->viewPoint.y)});
  hit->scenePoint = {int(std::floor(scene.x + 0.5)), int(std::floor(scene.y + 0.5))};
  KxGraphicsItem* item = hit->resolveTarget(window->ownScene());
  auto* widget = kxCast<KxWidgetItem>(item);
  while (widget && widget->captionMode() == KxWidgetItem::AskParent) {
    KxGraphicsItem* up = widget->parentItem();
    while (up && !kxCast<KxWidgetItem>(up)) up = up->parentItem();
    widget = kxCast<KxWidgetItem>(up);
  }
  if (widget && widget->captionMode() == KxWidgetItem::Caption)
    hit->result = KxNcHitTestEvent::kCaption;
}

// NOTE: the system would destroy the window at once; each window decides instead, since some
// must not vanish (a removal in progress) and some ask first.
void KxFrameWindowCallbacks::closeRequest(KxFrameWindow* window, KxEvent* event) {
  event->accept();
  window->onCloseRequest();
}

// Tab moves focus on as the view's handler would, but past the last tab stop it starts again at
// the first (Shift+Tab the other way round), as in a dialog: the scene's own move stops at
// either end. Accepted here, the key goes no further.
void KxFrameWindowCallbacks::keyDown(KxFrameWindow* window, KxEvent* event) {
  auto* key = static_cast<KxKeyDownEvent*>(event);
  if (key->virtualKey != VK_TAB) return;
  if (key->modifiers & (KxKeyEvent::ControlModifier | KxKeyEvent::AltModifier)) return;
  KxGraphicsScene* scene = window->ownScene();
  KxGraphicsItem* focus = scene->focusItem();
  if (scene->role(KxGraphicsScene::KeyboardGrabberRole) || !focus ||
      !focus->hasFlag(KxGraphicsItem::ItemTabFocus))
    return;
  const bool forward = !(key->modifiers & KxKeyEvent::ShiftModifier);
  if (!scene->focusNextPrev(forward)) {
    KxGraphicsItem* wrapped = endOfTabChain(scene, focus, forward);
    if (!wrapped || wrapped == focus) return;
    scene->setFocusItem(wrapped,
                        forward ? KxGraphicsScene::TabReason : KxGraphicsScene::BacktabReason);
  }
  event->accept();
}

void KxFrameWindowCallbacks::keyUp(KxFrameWindow* window, KxEvent* event) {
  auto* key = static_cast<KxKeyUpEvent*>(event);
  if (key->modifiers & (KxKeyEvent::ShiftModifier | KxKeyEvent::ControlModifier)) return;
  KxWidgetItem* widget = window->accelerator(key->virtualKey);
  KxGraphicsScene* scene = window->ownScene();
  if (!(key->modifiers & KxKeyEvent::AltModifier) &&
      kxIsKindOfCode(scene->focusItem(), KxClassCodes::KxSimpleEdit))
    return;
  if (!widget || !widget->isEnabled()) return;
  // A focused button pressed by this key clicks itself on its release; the key is its, not the
  // accelerator's.
  auto* focused = kxCast<KxPushButton>(scene->focusItem());
  if (focused && focused->pressedByKey() == key->virtualKey) return;
  widget->click();
}

// The wheel scrolls the scroll area under the pointer, focused or not (a licence is read without
// ever taking the focus); with none there, it goes to the focused item as before. Accepted
// here, it goes no further.
void KxFrameWindowCallbacks::wheel(KxFrameWindow* window, KxEvent* event) {
  auto* wheel = static_cast<KxMouseWheelEvent*>(event);
  const KxPointF point =
      window->view()->mapToScene(KxPointF{double(wheel->viewPos.x), double(wheel->viewPos.y)});
  // Items that take no input, such as the shadow border over the whole window, lie above it.
  for (KxGraphicsItem* under : window->ownScene()->itemsForInput(point)) {
    for (KxGraphicsItem* item = under; item; item = item->parentItem()) {
      auto* area = kxCast<KxScrollArea>(item);
      if (area && area->scrollByWheel(wheel->delta)) {
        event->accept();
        return;
      }
    }
  }
}
