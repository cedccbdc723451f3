/*
 * Makes a top-level window a widget that owns a scene and view and places itself inside layers of
 * that scene. Title, icon and geometry go to the native window once it has a handle; until then
 * they are kept for the show callback. The full-content layer holds the border and the container,
 * inset by the shadow margin. The container holds the background frame at z 1, this widget at z 2
 * and the popup layer at z 3. Accelerators map virtual keys to widget serials that are resolved at
 * each lookup.
 */
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/window/KxFrameWindowCallbacks.h"

#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxDefaultViewEventHandler.h"
#include "ui/core/event/KxDragEvents.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"

KX_IMPLEMENT_CLASS(KxFrameWindow, KxWidgetItem)

namespace {

const KxColor kFrameFill{143, 201, 151, 245};
constexpr int kDefaultIcon = 101;

}  // namespace

KxFrameWindow::KxFrameWindow(KxGraphicsItem* parent) : KxWidgetItem(parent) {
  setName(L"frameWindow");
  scene_.reset(new KxGraphicsScene);
  scene_->setHandler(std::make_unique<KxDefaultSceneEventHandler>(scene_.get()));
  // The scene owns its top-level items, so the full-content layer added below, and everything
  // under it, is deleted with the scene.
  scene_->setFlag(KxGraphicsScene::OwnsTopLevelItems);
  view_.reset(new KxGraphicsView(scene_.get()));
  view_->setHandler(std::make_unique<KxDefaultViewEventHandler>(view_.get()));
  // This needs the view's handler set just above, since the callbacks listen on it.
  KxFrameWindowCallbacks::install(this);
  buildLayers();
  title_ = L"Marmot Engine";
  icon_ = kDefaultIcon;
  background()->setFillColor(kFrameFill);
  // A drag on the window's background moves the native window, not the widget.
  handler()->listen(KxDragMoveEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    // Before the first show there is no native window, and the drag is left unaccepted.
    if (static_cast<KxFrameWindow*>(item)->nativeWindow()) event->accept();
  });
  scene_->addItem(fullContent_);
  scene_->setRole(KxGraphicsScene::FrameWindowRole, this);
  setFlag(ItemIsDraggable);
  setFlag(ItemAcceptsHover, false);
  // This name replaces the one set at the start of the constructor.
  setName(L"window");
}

KxFrameWindow::~KxFrameWindow() {
  if (KxWindow* window = nativeWindow()) window->releaseSignals();
  // The view goes before the scene it was built on.
  view_.reset();
  // NOTE: the scene owns the layers around this widget; leaving them first keeps their deletion
  // from reaching this half-destroyed widget.
  if (scene_ && scene() == scene_.get()) scene_->removeItem(this);
  scene_.reset();
}

void KxFrameWindow::buildLayers() {
  fullContent_ = new KxGraphicsItem;
  fullContent_->setName(L"_fullcontentlayer");
  // windowRect_ is inclusive, so the width is right - left + 1: the default (0, 0)-(639, 479)
  // gives a 640 by 480 layer.
  fullContent_->setGeometry(0, 0, windowRect_.right - windowRect_.left + 1,
                            windowRect_.bottom - windowRect_.top + 1);
  container_ = new KxGraphicsItem(fullContent_);
  container_->setName(L"contentcontainerlayer");
  KxAnchors* anchors = KxAnchors::anchors(container_);
  anchors->setMargins(shadowMargin_);
  anchors->setFill(fullContent_);

  KxGraphicsFrameItem* frame = background();
  // The frame is moved out of this widget into the container, and the widget joins it there above
  // the frame, so the frame lies beneath the widget rather than inside it.
  frame->setParentItem(container_);
  frame->setZValue(1);
  frame->setMargins({kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin});
  frame->setRepaintOnState(false);
  setParentItem(container_);
  setZValue(2);
  KxAnchors::anchors(this)->setFill(container_);

  popupLayer_ = new KxGraphicsItem(container_);
  popupLayer_->setName(L"popupLayer");
  popupLayer_->setZValue(3);
  KxAnchors::anchors(popupLayer_)->setFill(this);

  border_ = new KxGraphicsMarginsPixmapItem(fullContent_);
  border_->setName(L"border");
  border_->setZValue(1);
  border_->setMargins({kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin});
  border_->setPixmap(KxPixmap(KxUrl("kxgui:shadow.png")));
  border_->setDrawCentre(false);
  KxAnchors::anchors(border_)->setFill(fullContent_);
}

KxWindow* KxFrameWindow::nativeWindow() const { return view_ ? view_->window() : nullptr; }

void KxFrameWindow::setGeometry(const KxRect& rect) {
  windowRect_ = rect;
  // With a live handle only the native window is moved; the resize callback sizes the layers
  // rather than this method.
  if (KxWindow* window = nativeWindow(); window && window->handle()) {
    window->setGeometry(rect);
    return;
  }
  // The layer is the window's client area: where the window sits on the screen is the native
  // window's business, not the scene's.
  fullContent_->setGeometry(0, 0, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
}

void KxFrameWindow::setGeometry(int x, int y, int width, int height) {
  // x 20 with width 100 gives right 119, which keeps the rectangle inclusive.
  setGeometry(KxRect{x, y, x + width - 1, y + height - 1});
}

void KxFrameWindow::setAttribute(int bit, bool on) {
  // Bits outside 0..159 are ignored, and testAttribute reports them as false.
  if (bit >= 0 && bit < kAttributeCount) attributes_.set(bit, on);
}

bool KxFrameWindow::testAttribute(int bit) const {
  return bit >= 0 && bit < kAttributeCount && attributes_.test(bit);
}

void KxFrameWindow::setWindowTitle(const KxString& title) {
  title_ = title;
  if (KxWindow* window = nativeWindow(); window && window->handle()) window->setTitle(title);
}

void KxFrameWindow::setWindowIcon(int resourceId) {
  icon_ = resourceId;
  if (KxWindow* window = nativeWindow(); window && window->handle()) window->setIcon(resourceId);
}

void KxFrameWindow::show(int command) {
  // first is read before view_->show creates the native window, so the destroyed hook is connected
  // on the first show only; close connects it again.
  const bool first = nativeWindow() == nullptr;
  view_->show(command, windowRect_);
  if (first) connectDestroyed();
}

void KxFrameWindow::close() {
  setVisible(false);
  KxWindow* window = nativeWindow();
  // With no native window or handle there is nothing to destroy, so onDestroyed is called at once.
  if (!window || !window->handle()) {
    onDestroyed();
    return;
  }
  window->releaseSignals();
  // The hook is connected again after the signals are released, so the coming destruction still
  // reaches onDestroyed.
  connectDestroyed();
  window->destroy();
}

void KxFrameWindow::onCloseRequest() { close(); }

void KxFrameWindow::connectDestroyed() {
  KxWindow* window = nativeWindow();
  if (!window) return;
  // Through the weak reference, a window destroyed after this frame window is gone calls nothing.
  KxWeakRef self(this);
  window->onDestroyed([self](KxWindow*) {
    if (auto* frame = kxCast<KxFrameWindow>(self.get())) frame->onDestroyed();
  });
}

void KxFrameWindow::onDestroyed() {
  if (KxWindow* window = nativeWindow()) window->releaseSignals();
  // NOTE: this runs inside WM_DESTROY, while the window procedure and the adapter still use
  // the view; the deletion waits for a later turn of the loop.
  if (testAttribute(DeleteOnDestroy)) deleteLater(this);
}

void KxFrameWindow::setAccelerator(uint32_t virtualKey, KxWidgetItem* widget) {
  // The map keeps a serial rather than a pointer; a null widget removes the key instead.
  if (widget)
    accelerators_[virtualKey] = widget->serial();
  else
    accelerators_.erase(virtualKey);
}

KxWidgetItem* KxFrameWindow::accelerator(uint32_t virtualKey) const {
  auto found = accelerators_.find(virtualKey);
  // An unmapped key, or a serial that does not resolve to a KxWidgetItem, gives null.
  return found == accelerators_.end()
             ? nullptr
             : kxCast<KxWidgetItem>(KxGraphicsItem::findBySerial(found->second));
}
