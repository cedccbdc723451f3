#include "ui/core/view/KxGraphicsView.h"

#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/runtime/KxDebugOutput.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/geometry/KxIntRectMath.h"
#include "ui/core/view/KxWindow.h"

#include <string>

KX_IMPLEMENT_CLASS(KxGraphicsView, KxRttiObject)

KxGraphicsView::KxGraphicsView(KxGraphicsScene* scene) { setScene(scene); }

KxGraphicsView::~KxGraphicsView() {
  window_.reset();
  setScene(nullptr);
  handler_.reset();
}

KxGraphicsScene* KxGraphicsView::scene() const { return scene_.as<KxGraphicsScene>(); }

void KxGraphicsView::setScene(KxGraphicsScene* scene) {
  KxGraphicsScene* old = this->scene();
  if (old == scene) return;
  if (old) old->removeView(this);
  scene_ = KxWeakRef(scene);
  if (scene) scene->addView(this);
}

void KxGraphicsView::setHandler(std::unique_ptr<KxViewEventHandler> handler) {
  if (handler != handler_) handler_ = std::move(handler);
}

// NOTE: the old window goes after the new one is in place, so that what its end calls finds
// the view's current window.
void KxGraphicsView::setWindow(std::unique_ptr<KxWindow> window) {
  if (window != window_) window_ = std::move(window);
}

void KxGraphicsView::show(int command, const KxRect& rect) {
  if (!window_) setWindow(std::make_unique<KxWindow>(this));
  window_->show(command, rect);
  if (!window_) return;
  const KxSize client = window_->clientSize();
  if (kxIsEmpty(sceneRect_)) setSceneRect({0, 0, double(client.width), double(client.height)});
  if (kxIsEmpty(viewport_)) setViewport({0, 0, double(client.width), double(client.height)});
}

void KxGraphicsView::invalidateWindow(const KxRect& rect) {
  if (window_) window_->invalidate(rect);
}

void KxGraphicsView::setSceneRect(const KxRectF& rect) {
  if (kxFuzzyEqual(rect, sceneRect_)) return;
  sceneRect_ = rect;
  recomputeTransforms();
}

void KxGraphicsView::setViewport(const KxRectF& rect) {
  if (kxFuzzyEqual(rect, viewport_)) return;
  viewport_ = rect;
  recomputeTransforms();
}

void KxGraphicsView::setAspectMode(int mode) {
  if (mode == aspectMode_) return;
  aspectMode_ = mode;
  recomputeTransforms();
}

void KxGraphicsView::setWindowSize(int width, int height) { windowSize_ = {width, height}; }

void KxGraphicsView::recomputeTransforms() {
  if (kxIsEmpty(sceneRect_) || kxIsEmpty(viewport_)) return;
  flags_ &= ~(ViewToSceneIdentity | WindowToViewIdentity);
  double sx = sceneRect_.width / viewport_.width;
  double sy = sceneRect_.height / viewport_.height;
  if (aspectMode_ == KeepAspectFit) sx = sy = std::min(sx, sy);
  if (aspectMode_ == KeepAspectFill) sx = sy = std::max(sx, sy);
  viewToScene_ = KxTransform::fromScale(sx, sy) *
                 KxTransform::fromTranslate(sceneRect_.x, sceneRect_.y);
  windowToView_ = KxTransform::fromTranslate(-viewport_.x, -viewport_.y);
  // NOTE: painting must put a scene point exactly where the mouse road (window -> view ->
  // scene) finds it, so this is that road's inverse.
  sceneToWindow_ = (windowToView_ * viewToScene_).inverted();
}

KxPointF KxGraphicsView::mapToScene(const KxPointF& point) const {
  return (flags_ & ViewToSceneIdentity) ? point : viewToScene_.map(point);
}

KxPoint KxGraphicsView::mapToScene(const KxPoint& point) const {
  return (flags_ & ViewToSceneIdentity) ? point : viewToScene_.map(point);
}

KxPointF KxGraphicsView::mapFromScene(const KxPointF& point) const {
  return (flags_ & ViewToSceneIdentity) ? point : viewToScene_.inverted().map(point);
}

KxPoint KxGraphicsView::mapFromScene(const KxPoint& point) const {
  return (flags_ & ViewToSceneIdentity) ? point : viewToScene_.inverted().map(point);
}

KxPointF KxGraphicsView::mapWindowToView(const KxPointF& point) const {
  return (flags_ & WindowToViewIdentity) ? point : windowToView_.map(point);
}

KxPoint KxGraphicsView::mapWindowToView(const KxPoint& point) const {
  return (flags_ & WindowToViewIdentity) ? point : windowToView_.map(point);
}

KxRect KxGraphicsView::windowBounds() const {
  if (windowSize_.width > 0 && windowSize_.height > 0)
    return {0, 0, windowSize_.width - 1, windowSize_.height - 1};
  return kxToInclusiveRect(viewport_);
}

void KxGraphicsView::updateScene(const std::vector<KxRectF>& sceneRects) {
  if ((flags_ & FullRepaintPending) || updateMode_ == NoUpdate) return;
  const KxRect bounds = windowBounds();
  std::vector<KxRect> kept;
  for (const KxRectF& rect : sceneRects) {
    const KxRect window = kxToInclusiveRect(sceneToWindow_.mapRect(rect));
    if (kxIsNullRect(bounds) || kxIntersects(window, bounds)) kept.push_back(window);
    if (!kept.empty() && updateMode_ == FullUpdate) break;
  }
  if (kept.empty()) return;
  if (updateMode_ == FullUpdate) {
    flags_ |= FullRepaintPending;
    invalidateWindow(KxRect());
    return;
  }
  const bool bounding =
      updateMode_ == BoundingUpdate ||
      (updateMode_ == CollectOrBoundingUpdate &&
       int(updateRegion_.size() + kept.size()) > kMaxCollected);
  if (!bounding) {
    for (const KxRect& rect : kept) {
      updateRegion_.push_back(rect);
      invalidateWindow(rect);
    }
    return;
  }
  KxRect united = updateRect_;
  for (const KxRect& rect : updateRegion_) united = kxUnited(united, rect);
  for (const KxRect& rect : kept) united = kxUnited(united, rect);
  updateRegion_.clear();
  updateRect_ = united;
  invalidateWindow(united);
}

void KxGraphicsView::drawViewPort(KxPainter* painter, const KxRectF& exposedRect) {
  KxGraphicsScene* scene = this->scene();
  if (!scene || !painter) return;
  KxRectF exposed = kxIsEmpty(exposedRect) ? viewport_ : exposedRect;
  if (!kxIsNullRect(updateRect_) && kxIntersects(exposed, viewport_)) {
    const KxRect old = kxToInclusiveRect(exposed);
    if (kxContains(updateRect_, old) && !kxSameRect(updateRect_, old)) {
      kxDebugLine(L"KxGraphicsView::drawViewPort hi jack upateRect: " + kxRectText(old) +
                  L" to " + kxRectText(updateRect_));
      exposed = kxToRectF(updateRect_);
    }
  }
  updateRect_ = KxRect();
  updateRegion_.clear();
  flags_ &= ~FullRepaintPending;
  const bool clipped = kxIntersects(exposed, viewport_);
  if (clipped) {
    painter->save();
    painter->setClipRect(kxRounded(exposed));
  }
  if (background_.alpha != 0) painter->fillRect(exposed, background_);
  const bool identity =
      (flags_ & (ViewToSceneIdentity | WindowToViewIdentity)) ==
      (ViewToSceneIdentity | WindowToViewIdentity);
  const KxRectF sceneExposed =
      identity ? exposed : (windowToView_ * viewToScene_).mapRect(exposed);
  scene->drawItems(painter, identity ? nullptr : &sceneToWindow_, sceneExposed);
  if (clipped) painter->restore();
}

void KxGraphicsView::resizeView(double clientWidth, double clientHeight) {
  const bool scaled = !kxIsEmpty(viewport_) && !kxIsEmpty(sceneRect_);
  const double scaleX = scaled ? sceneRect_.width / viewport_.width : 1.0;
  const double scaleY = scaled ? sceneRect_.height / viewport_.height : 1.0;
  windowSize_ = {int(clientWidth), int(clientHeight)};
  viewport_ = {0, 0, clientWidth, clientHeight};
  sceneRect_ = {sceneRect_.x, sceneRect_.y, clientWidth * scaleX, clientHeight * scaleY};
  recomputeTransforms();
}
