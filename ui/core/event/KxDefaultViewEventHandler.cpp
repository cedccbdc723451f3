/*
 * Keeps a view's hover, click focus and Tab navigation in step with the scene it shows. It listens
 * to that scene, re-attaching on construction and on every event, and drops items about to be
 * removed from the hit list and the hover stack. Each mouse event empties the hit list, which
 * fillHitList refills at most once from the items at the event's scene position. runHoverUpdate
 * takes the first hover-accepting item from that list, and clickFocus walks the same list. Resize,
 * paint and update-hover events handle geometry, drawing and recomputing hover after a grab ends.
 */
#include "ui/core/event/KxDefaultViewEventHandler.h"

#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/event/KxEventSlots.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/event/KxViewEvents.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/paint/KxColor.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/runtime/KxElapsedTimer.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <algorithm>

KX_IMPLEMENT_ABSTRACT_CLASS(KxDefaultViewEventHandler, KxViewEventHandler)

namespace {

// The reason passed with every focus change this handler makes for a click.
constexpr int kMouseFocusReason = 0;

}  // namespace

KxDefaultViewEventHandler::KxDefaultViewEventHandler(KxGraphicsView* owner)
    : KxViewEventHandler(owner) {
  // Attached at once so that removals are heard before the first event arrives.
  attachToScene();
}

KxDefaultViewEventHandler::~KxDefaultViewEventHandler() {
  // The weak ref reads null once the scene is gone, and then there is nobody to unregister from.
  if (auto* scene = scene_.as<KxGraphicsScene>()) scene->removeListener(this);
}

void KxDefaultViewEventHandler::attachToScene() {
  KxGraphicsScene* scene = owner() ? owner()->scene() : nullptr;
  // Nothing changes while the view keeps its scene; a switch moves the registration from the old
  // scene to the new one, and a null scene only unregisters.
  if (scene == scene_.get()) return;
  if (auto* old = scene_.as<KxGraphicsScene>()) old->removeListener(this);
  scene_ = KxWeakRef(scene);
  if (scene) scene->addListener(this);
}

void KxDefaultViewEventHandler::sceneNotify(int notification, KxGraphicsItem* item) {
  // Only before-removal notices are acted on, while the item is still intact.
  if (notification != KxSceneListener::BeforeRemove) return;
  hits_.erase(std::remove_if(hits_.begin(), hits_.end(),
                             [&](const KxWeakRef& ref) { return ref.get() == item; }),
              hits_.end());
  hover_.forget(item);
}

void KxDefaultViewEventHandler::event(KxEvent* event) {
  using Self = KxDefaultViewEventHandler;
  using Slots = KxEventSlots<Self>;
  static const Slots slots = {
      Slots::slot<&Self::mouseMove>(),  Slots::slot<&Self::mouseDown>(),
      Slots::slot<&Self::mouseUp>(),    Slots::slot<&Self::keyDown>(),
      Slots::slot<&Self::keyUp>(),      Slots::slot<&Self::character>(),
      Slots::slot<&Self::hoverEnter>(), Slots::slot<&Self::hoverGain>(),
      Slots::slot<&Self::hoverLeave>(), Slots::slot<&Self::resize>(),
      Slots::slot<&Self::paint>(),      Slots::slot<&Self::updateHover>(),
  };
  if (!event || event->isAccepted()) return;
  // Re-attached on every event because the view may have been given another scene since the last
  // one.
  attachToScene();
  if (kxCast<KxMouseEvent>(event)) {
    // Any mouse event, including those no virtual receives, makes the previous hits stale; the
    // reset lets the next fillHitList query the scene again.
    hits_.clear();
    hitsFilled_ = false;
    if (auto* scene = scene_.as<KxGraphicsScene>())
      scene->setFlag(KxGraphicsScene::HitCacheValid, false);
  }
  slots.call(this, event);
}

void KxDefaultViewEventHandler::fillHitList(const KxMouseEvent* event) {
  // mouseDown fills the list for hover and then for focus; the second call reuses the first's
  // list.
  if (hitsFilled_) return;
  hitsFilled_ = true;
  hits_.clear();
  auto* scene = scene_.as<KxGraphicsScene>();
  if (!scene) return;
  for (KxGraphicsItem* item :
       scene->items(KxPointF{double(event->scenePos.x), double(event->scenePos.y)}))
    hits_.push_back(KxWeakRef(item));
}

void KxDefaultViewEventHandler::runHoverUpdate(const KxMouseEvent* event) {
  fillHitList(event);
  KxGraphicsItem* hovered = nullptr;
  for (const KxWeakRef& ref : hits_) {
    auto* item = ref.as<KxGraphicsItem>();
    // The first live item in hit order that accepts hover wins; when none does, hovered stays
    // null.
    if (item && !item->isBeingDestroyed() && item->hasFlag(KxGraphicsItem::ItemAcceptsHover)) {
      hovered = item;
      break;
    }
  }
  KxWeakRef self(this);
  hover_.update(owner(), hovered);
  // Hover enter and leave handlers may destroy this handler, after which no member may be touched.
  if (self.isNull()) return;
  hoverStarted_ = true;
  hoverTick_ = elapsedMs();
  if (auto* scene = scene_.as<KxGraphicsScene>())
    scene->setRole(KxGraphicsScene::HoverRole, hover_.top());
}

void KxDefaultViewEventHandler::mouseMove(KxMouseMoveEvent* event) {
  event->enterScene(owner());
  auto* scene = scene_.as<KxGraphicsScene>();
  // While an item holds the mouse grab, hover stays as it was.
  if (scene && !scene->mouseGrabber()) runHoverUpdate(event);
}

void KxDefaultViewEventHandler::mouseDown(KxMouseDownEvent* event) {
  event->enterScene(owner());
  auto* scene = scene_.as<KxGraphicsScene>();
  if (!scene) return;
  KxWeakRef self(this);
  if (!scene->mouseGrabber()) runHoverUpdate(event);
  if (self.isNull()) return;
  // A no-op when runHoverUpdate already filled the list; it fills the list when a grabber made
  // that step skip.
  fillHitList(event);
  clickFocus();
}

// The first item from the top that can take focus by click gets it; an item that stops click
// focus ends the search. Where nothing took it, the focus goes, unless the scene keeps it.
void KxDefaultViewEventHandler::clickFocus() {
  auto* scene = scene_.as<KxGraphicsScene>();
  if (!scene) return;
  // Copied because setFocus runs handlers that can remove items, and sceneNotify then edits hits_
  // during the loop.
  const std::vector<KxWeakRef> hits = hits_;
  for (const KxWeakRef& ref : hits) {
    auto* item = ref.as<KxGraphicsItem>();
    if (!item || item->isBeingDestroyed()) continue;
    if (item->hasFlag(KxGraphicsItem::ItemIsFocusable) && item->isEnabled() &&
        (item->focusPolicy() & KxGraphicsItem::ClickFocus)) {
      if (scene->focusItem() != item) scene->setFocus(item, kMouseFocusReason);
      return;
    }
    // A non-focusable item with this flag hides everything beneath it; the loop ends and falls
    // through to the empty-click path.
    if (item->hasFlag(KxGraphicsItem::ItemStopsClickFocus)) break;
  }
  if (!(scene->flags() & KxGraphicsScene::KeepFocusOnEmptyClick))
    scene->setFocusItem(nullptr, kMouseFocusReason);
}

void KxDefaultViewEventHandler::keyDown(KxKeyDownEvent* event) {
  auto* scene = scene_.as<KxGraphicsScene>();
  // Tab moves focus only when no keyboard grabber holds the keys and either nothing is focused or
  // the focused item has ItemTabFocus.
  if (!scene || scene->role(KxGraphicsScene::KeyboardGrabberRole)) return;
  KxGraphicsItem* focus = scene->focusItem();
  if (focus && !focus->hasFlag(KxGraphicsItem::ItemTabFocus)) return;
  if (event->virtualKey != kTabKey) return;
  if (event->modifiers & (KxKeyEvent::ControlModifier | KxKeyEvent::AltModifier)) return;
  // The argument is true without Shift and false with it; the event is accepted only when
  // focusNextPrev reports success.
  if (scene->focusNextPrev(!(event->modifiers & KxKeyEvent::ShiftModifier))) event->accept();
}

void KxDefaultViewEventHandler::resize(KxResizeEvent* event) {
  KxWeakRef self(this);
  owner()->resizeView(event->clientWidth, event->clientHeight);
  // Every hovered item is left after the view is resized, and those hover handlers may destroy
  // this handler.
  hover_.leaveAll(owner());
  if (self.isNull()) return;
  if (auto* scene = scene_.as<KxGraphicsScene>())
    scene->setRole(KxGraphicsScene::HoverRole, nullptr);
  hoverStarted_ = false;
  // Zero marks that hover has not been recomputed since the resize.
  hoverTick_ = 0;
}

void KxDefaultViewEventHandler::paint(KxPaintEvent* event) {
  owner()->drawViewPort(event->painter, event->updateRect);
  const KxRectF& r = event->updateRect;
  // The frame is inset by one unit on each side: an update rect of (0,0,100,50) draws (1,1,98,48).
  // A null painter or an empty rect draws no frame.
  if (debugFrame_ && event->painter && !kxIsEmpty(r))
    event->painter->drawRect({r.x + 1, r.y + 1, r.width - 2, r.height - 2},
                             KxColor(kFrameRed, kFrameGreen, kFrameBlue, kFrameAlpha));
  event->accept();
}

void KxDefaultViewEventHandler::updateHover(KxUpdateHoverEvent* event) {
  // Without a carried mouse event nothing is recomputed, but the event is still accepted.
  if (event->mouseEvent) {
    // The hits of this view's last mouse event are stale: the grab that ended may have moved
    // or removed items since.
    hitsFilled_ = false;
    if (auto* scene = scene_.as<KxGraphicsScene>())
      scene->setFlag(KxGraphicsScene::HitCacheValid, false);
    runHoverUpdate(event->mouseEvent);
  }
  event->accept();
}
