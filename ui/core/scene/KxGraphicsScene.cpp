/*
 * Keeps one scene's item trees and everything that refers to items by pointer: the top-level list,
 * roles, focus state, the mouse-grabber stack, the hit cache, dirty items and the update region.
 * addItem and removeItem walk a whole subtree and keep the index and the listeners informed.
 * Before an item leaves, removeItem clears every reference to it through forgetItem. update and
 * markItemDirty start a 16 ms KxTimer whose timeout hands the collected region to every view once
 * and then stops the timer. Focus changes go through setFocusItem, which sends focus-out before
 * focus-in through the handler.
 */
#include "ui/core/scene/KxGraphicsScene.h"

#include "ui/core/event/KxSceneEventHandler.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/scene/KxGraphicsSceneLinearIndex.h"
#include "ui/core/scene/KxSceneDrawer.h"
#include "ui/core/scene/KxSceneListener.h"
#include "ui/core/view/KxGraphicsView.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxGraphicsScene, KxRttiObject)

namespace {

// Removes every copy of value and keeps the order of the rest; when value is absent, nothing
// changes.
template <typename T>
void erase(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// The timer callback runs onUpdateTimer on this scene; the destructor stops timer_ before anything
// else is torn down.
KxGraphicsScene::KxGraphicsScene() : index_(new KxGraphicsSceneLinearIndex(this)) {
  timer_.onTimeout([this](KxTimer*) { onUpdateTimer(); });
}

KxGraphicsScene::~KxGraphicsScene() {
  timer_.stop();
  if (flags_ & OwnsTopLevelItems) {
    while (!topLevel_.empty()) {
      KxGraphicsItem* item = topLevel_.back();
      delete item;
      // The back is popped only if it is still the deleted item, so an item that its deletion
      // already took out of topLevel_ is not popped a second time.
      if (!topLevel_.empty() && topLevel_.back() == item) topLevel_.pop_back();
    }
  }
  // Items still left (all of them when the scene does not own them) are removed, not deleted; the
  // same check guards the pop.
  while (!topLevel_.empty()) {
    KxGraphicsItem* item = topLevel_.back();
    removeItem(item);
    if (!topLevel_.empty() && topLevel_.back() == item) topLevel_.pop_back();
  }
  // The index is cleared and freed before views, handler and listeners are dropped.
  index_->clear();
  index_.reset();
  views_.clear();
  handler_.reset();
  listeners_.clear();
}

void KxGraphicsScene::notify(int notification, KxGraphicsItem* item) {
  // Listeners are walked over a copy, so one may add or remove listeners while it is being
  // notified.
  const std::vector<KxSceneListener*> listeners = listeners_;
  for (KxSceneListener* listener : listeners) listener->sceneNotify(notification, item);
}

void KxGraphicsScene::addItem(KxGraphicsItem* item) {
  // An item already in this scene returns here, so no item is added twice; its children come in
  // through the recursion at the end.
  if (!item || item->scene() == this) return;
  notify(KxSceneListener::BeforeAdd, item);
  // Taking the item from its old scene runs that scene's removeItem, which also clears the item's
  // roles and grabs there.
  if (item->scene()) item->scene()->removeItem(item);
  // A parent in another scene stays there: the item comes alone, as a top-level item.
  KxGraphicsItem* parent = item->parentItem();
  if (parent && parent->scene() != this) item->detachFromParent();
  // Only a parentless item joins topLevel_, with the next stacking number; sorting waits until
  // topLevelItems is called.
  if (!item->parentItem()) {
    item->setStackingOrder(topLevelCount_++);
    topLevel_.push_back(item);
    flags_ |= TopLevelUnsorted;
  }
  item->setSceneDirect(this);
  index_->addItem(item);
  flags_ &= ~HitCacheValid;
  notify(KxSceneListener::AfterAdd, item);
  // The first focusable item added becomes the Tab chain head when none is set.
  if (!roles_[TabChainHeadRole] && item->hasFlag(KxGraphicsItem::ItemIsFocusable))
    roles_[TabChainHeadRole] = item;
  // The children are walked over a copy, so a listener that changes the child list does not
  // disturb the walk.
  const std::vector<KxGraphicsItem*> children = item->childItems();
  for (KxGraphicsItem* child : children) addItem(child);
}

// Everything that names the item forgets it, without telling it: it is leaving.
void KxGraphicsScene::forgetItem(KxGraphicsItem* item) {
  erase(hits_, item);
  // Only when the removed item was the current grabber is ImplicitGrab recomputed from the new
  // top; removing a grab lower on the stack leaves the flag alone.
  const bool wasTop = !grabbers_.empty() && grabbers_.back().item == item;
  grabbers_.erase(std::remove_if(grabbers_.begin(), grabbers_.end(),
                                 [&](const Grab& g) { return g.item == item; }),
                  grabbers_.end());
  if (wasTop) {
    flags_ &= ~ImplicitGrab;
    if (!grabbers_.empty() && grabbers_.back().implicit) flags_ |= ImplicitGrab;
  }
  if (lastGrabber_ == item) lastGrabber_ = nullptr;
  // The dirty bits are cleared here because onUpdateTimer, which normally clears them, will no
  // longer reach this item.
  if (std::find(dirty_.begin(), dirty_.end(), item) != dirty_.end()) {
    erase(dirty_, item);
    item->clearDirtyBits();
  }
  // Losing the focus item turns focus off before the role itself is nulled below.
  if (roles_[FocusRole] == item) flags_ &= ~FocusActive;
  for (KxGraphicsItem*& role : roles_)
    if (role == item) role = nullptr;
  // NOTE: Tab with no focus item gives focus back to the last one: it must not be freed memory.
  if (lastFocusItem_ == item) lastFocusItem_ = nullptr;
}

void KxGraphicsScene::removeItem(KxGraphicsItem* item) {
  if (!item || item->scene() != this) return;
  forgetItem(item);
  notify(KxSceneListener::BeforeRemove, item);
  // An item being destroyed goes to removeItemBeingDestroyed, and its children are not walked
  // here.
  if (item->isBeingDestroyed())
    index_->removeItemBeingDestroyed(item);
  else
    index_->removeItem(item);
  item->setSceneDirect(nullptr);
  notify(KxSceneListener::AfterRemove, item);
  if (!item->isBeingDestroyed()) {
    const std::vector<KxGraphicsItem*> children = item->childItems();
    for (KxGraphicsItem* child : children) removeItem(child);
  }
  // A top-level item leaves topLevel_, and a child whose parent stays in this scene is detached. A
  // child removed along with its parent keeps that parent, since the parent's scene is already
  // null by then, so the subtree stays intact.
  KxGraphicsItem* parent = item->parentItem();
  if (!parent)
    removeTopLevel(item);
  else if (parent->scene() == this)
    item->detachFromParent();
}

void KxGraphicsScene::removeTopLevel(KxGraphicsItem* item) { erase(topLevel_, item); }

// Both branches drop the hit cache; becoming top-level appends the item with the next stacking
// number and marks the list unsorted.
void KxGraphicsScene::setTopLevel(KxGraphicsItem* item, bool topLevel) {
  if (topLevel) {
    item->setStackingOrder(topLevelCount_++);
    topLevel_.push_back(item);
    flags_ |= TopLevelUnsorted;
    notify(KxSceneListener::BecameTopLevel, item);
  } else {
    removeTopLevel(item);
    notify(KxSceneListener::StoppedBeingTopLevel, item);
  }
  flags_ &= ~HitCacheValid;
}

KxGraphicsItem* KxGraphicsScene::activeFocusItem() const {
  return (flags_ & FocusActive) ? roles_[FocusRole] : nullptr;
}

KxGraphicsItem* KxGraphicsScene::role(int index) const {
  // Indexes outside 0..14 read as null, and writes to them are ignored.
  return index >= 0 && index < kRoleCount ? roles_[index] : nullptr;
}

void KxGraphicsScene::setRole(int index, KxGraphicsItem* item) {
  if (index >= 0 && index < kRoleCount) roles_[index] = item;
}

void KxGraphicsScene::setFlag(Flag flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }

// Sorts stably by stacking number, then renumbers the items 0..n-1 and resets the counter. For
// example, numbers 3, 7, 5 sort to 3, 5, 7 and are renumbered 0, 1, 2, and the next new item gets
// 3.
void KxGraphicsScene::sortTopLevelItems() {
  if (!(flags_ & TopLevelUnsorted)) return;
  flags_ &= ~TopLevelUnsorted;
  std::stable_sort(topLevel_.begin(), topLevel_.end(),
                   [](const KxGraphicsItem* a, const KxGraphicsItem* b) {
                     return a->stackingOrder() < b->stackingOrder();
                   });
  for (size_t i = 0; i < topLevel_.size(); ++i) topLevel_[i]->setStackingOrder(int(i));
  topLevelCount_ = int(topLevel_.size());
}

const std::vector<KxGraphicsItem*>& KxGraphicsScene::topLevelItems() {
  sortTopLevelItems();
  return topLevel_;
}

const std::vector<KxGraphicsItem*>& KxGraphicsScene::items(const KxPointF& point) {
  // The cache answers only while it is valid and the point matches the cached one under
  // kxFuzzyEqual, compared as zero-size rectangles. addItem, removeItem, setTopLevel, update and
  // markItemDirty all clear HitCacheValid.
  if ((flags_ & HitCacheValid) &&
      kxFuzzyEqual(KxRectF{point.x, point.y, 0, 0}, KxRectF{hitPoint_.x, hitPoint_.y, 0, 0}))
    return hits_;
  // Points are tested topmost first.
  hits_ = index_->itemsAtPoint(point, KxGraphicsSceneIndex::ContainsItemShape,
                               KxGraphicsSceneIndex::DescendingOrder, nullptr);
  hitPoint_ = point;
  flags_ |= HitCacheValid;
  return hits_;
}

std::vector<KxGraphicsItem*> KxGraphicsScene::itemsForInput(const KxPointF& point) {
  std::vector<KxGraphicsItem*> result;
  for (KxGraphicsItem* item : items(point)) {
    result.push_back(item);
    // The blocking item itself is included: for hits A, B (blocks), C, the result is A, B.
    if (item->hasFlag(KxGraphicsItem::ItemBlocksInput)) break;
  }
  return result;
}

// Each top-level item adds its own and its children's bounds, mapped to the scene; with no items,
// the result is a default KxRectF.
KxRectF KxGraphicsScene::itemsBoundingRect() {
  KxRectF bounds;
  for (KxGraphicsItem* item : topLevelItems()) {
    const KxRectF own = kxUnited(item->boundingRect(), item->childrenBoundingRect());
    bounds = kxUnited(bounds, item->mapToScene(own));
  }
  return bounds;
}

KxRectF KxGraphicsScene::sceneRect() {
  // Without setSceneRect, the rect is recomputed from the items on every call.
  return (flags_ & HasSceneRect) ? sceneRect_ : itemsBoundingRect();
}

void KxGraphicsScene::setSceneRect(const KxRectF& rect) {
  sceneRect_ = rect;
  flags_ |= HasSceneRect;
}

void KxGraphicsScene::startTimer() {
  if (!timer_.isActive()) timer_.start(kUpdateIntervalMs);
}

void KxGraphicsScene::update(const KxRectF& rect) {
  // Something changes on the screen: what lies under a point may have changed too.
  flags_ &= ~HitCacheValid;
  // Empty rects add nothing, and once the whole scene is dirty further rects are dropped, since
  // the next cycle repaints the whole scene rect anyway.
  if (kxIsEmpty(rect) || (flags_ & WholeSceneDirty)) return;
  // A rect covering the scene rect is not appended; onUpdateTimer replaces the whole region with
  // the scene rect.
  if (kxContains(rect, sceneRect())) {
    flags_ |= WholeSceneDirty;
    // NOTE: without the timer nothing would clear the flag, and every later update would be
    // ignored.
    startTimer();
    return;
  }
  region_.push_back(rect);
  startTimer();
}

// Queues the item so that the next cycle clears its dirty bits.
void KxGraphicsScene::markItemDirty(KxGraphicsItem* item, const KxRectF&) {
  dirty_.push_back(item);
  flags_ &= ~HitCacheValid;
  startTimer();
}

void KxGraphicsScene::onUpdateTimer() {
  // WholeSceneDirty replaces whatever rects were collected with the single scene rect.
  if (flags_ & WholeSceneDirty) {
    region_.assign(1, sceneRect());
    flags_ &= ~WholeSceneDirty;
  }
  // The timer stops on every cycle, and the next update or dirty mark starts it again.
  timer_.stop();
  for (KxGraphicsItem* item : dirty_) item->clearDirtyBits();
  dirty_.clear();
  if (region_.empty()) return;
  // The region is swapped out before the views run, so any update a view causes goes into a fresh
  // region for the next cycle.
  std::vector<KxRectF> region;
  region.swap(region_);
  const std::vector<KxGraphicsView*> views = views_;
  for (KxGraphicsView* view : views) view->updateScene(region);
}

void KxGraphicsScene::setFocusItem(KxGraphicsItem* item, int reason) {
  // Asking for the current active focus item does nothing, and an item that cannot take focus
  // becomes null, which only clears the focus.
  if (item && item == activeFocusItem()) return;
  if (item && (!item->hasFlag(KxGraphicsItem::ItemIsFocusable) || !item->isVisibleTo(nullptr) ||
               !item->isEnabled()))
    item = nullptr;
  // The old item loses focus first and becomes lastFocusItem_, which Tab and activate fall back to
  // later.
  if (KxGraphicsItem* old = roles_[FocusRole]) {
    flags_ &= ~FocusActive;
    roles_[FocusRole] = nullptr;
    lastFocusItem_ = old;
    sendFocusEvent(old, false, reason);
  }
  // An item of another scene only clears the current focus.
  if (item && item->scene() == this) {
    flags_ |= FocusActive;
    roles_[FocusRole] = item;
    sendFocusEvent(item, true, reason);
  }
}

void KxGraphicsScene::setFocus(KxGraphicsItem* item, int reason) {
  while (item && item->focusProxy()) item = item->focusProxy();
  setFocusItem(item, reason);
}

bool KxGraphicsScene::canTakeTabFocus(KxGraphicsItem* candidate, KxGraphicsItem* focus) const {
  return candidate->scene() == this && candidate->hasFlag(KxGraphicsItem::ItemIsFocusable) &&
         candidate->isEnabled() && candidate->isVisibleTo(nullptr) &&
         (candidate->focusPolicy() & KxGraphicsItem::TabFocus) &&
         (!focus || candidate->topLevelItem() == focus->topLevelItem());
}

// The chain is the tree order of the focus item's top-level item, so the search stays in one
// window. It wraps where a forward step comes back to the top-level item, or a backward step
// leaves it for its last descendant; the search gives up there.
bool KxGraphicsScene::focusNextPrev(bool forward) {
  const int reason = forward ? TabReason : BacktabReason;
  KxGraphicsItem* focus = roles_[FocusRole];
  // With no focus item but an earlier one, Tab goes straight back to it and returns true, even
  // when setFocusItem then refuses that item.
  if (!focus && lastFocusItem_) {
    setFocusItem(lastFocusItem_, reason);
    return true;
  }
  KxGraphicsItem* head = roles_[TabChainHeadRole];
  if (!head) return false;
  // The item after from, or null where the chain wraps around.
  auto step = [forward](KxGraphicsItem* from) -> KxGraphicsItem* {
    KxGraphicsItem* root = from->topLevelItem();
    if (!forward) return from == root ? nullptr : from->prevInFocusChain();
    KxGraphicsItem* next = from->nextInFocusChain();
    return next == root ? nullptr : next;
  };
  // With no focus, forward starts at the head and backward one step before it. For example, if the
  // head is also the top-level item, a backward step from it wraps to null, so the call returns
  // false.
  KxGraphicsItem* start = focus ? step(focus) : (forward ? head : step(head));
  // start equal to focus means the chain came straight back to the focus item.
  if (!start || start == focus) return false;
  KxGraphicsItem* candidate = start;
  // The search ends at the wrap or on coming back to start, so each item is tested at most once.
  while (!canTakeTabFocus(candidate, focus)) {
    candidate = step(candidate);
    if (!candidate || candidate == start) return false;
  }
  setFocusItem(candidate, reason);
  return true;
}

void KxGraphicsScene::activate(int reason) {
  if (activeFocusItem()) return;
  // A Tab activation searches the chain, and any other reason restores the last focus item.
  if (reason == TabReason || reason == BacktabReason)
    focusNextPrev(reason == TabReason);
  else if (lastFocusItem_)
    setFocusItem(lastFocusItem_, reason);
}

void KxGraphicsScene::deactivate() {
  if (activeFocusItem()) setFocusItem(nullptr, ActiveWindowReason);
}

bool KxGraphicsScene::isGrabbing(const KxGraphicsItem* item) const {
  return std::any_of(grabbers_.begin(), grabbers_.end(),
                     [&](const Grab& g) { return g.item == item; });
}

void KxGraphicsScene::grabMouse(KxGraphicsItem* item, bool implicit) {
  if (!item) return;
  if (!isGrabbing(item)) {
    // Pushing over an implicit grab tells that item it lost the grab; the item stays on the stack
    // below the new one.
    if (!grabbers_.empty() && grabbers_.back().implicit) sendUngrabEvent(grabbers_.back().item);
    grabbers_.push_back({item, implicit});
    flags_ = implicit ? flags_ | ImplicitGrab : flags_ & ~ImplicitGrab;
  } else if (grabbers_.back().item == item && !implicit) {
    grabbers_.back().implicit = false;
    flags_ &= ~ImplicitGrab;
  }
}

void KxGraphicsScene::ungrabMouse(KxGraphicsItem* item) {
  if (!isGrabbing(item)) return;
  while (grabbers_.back().item != item) ungrabMouse(grabbers_.back().item);
  popGrab();
  flags_ &= ~ImplicitGrab;
}

void KxGraphicsScene::popGrab() {
  if (grabbers_.empty()) return;
  // lastGrabber_ becomes the item that will be on top after the pop, or null when the stack
  // empties; a new top whose grab is implicit is sent an ungrab event.
  lastGrabber_ = grabbers_.size() > 1 ? grabbers_[grabbers_.size() - 2].item : nullptr;
  grabbers_.pop_back();
  if (!grabbers_.empty() && grabbers_.back().implicit) sendUngrabEvent(grabbers_.back().item);
}

KxGraphicsItem* KxGraphicsScene::mouseGrabber() const {
  return grabbers_.empty() ? nullptr : grabbers_.back().item;
}

bool KxGraphicsScene::isImplicitGrab(const KxGraphicsItem* item) const {
  return std::any_of(grabbers_.begin(), grabbers_.end(),
                     [&](const Grab& g) { return g.item == item && g.implicit; });
}

void KxGraphicsScene::addListener(KxSceneListener* listener) {
  // A listener already registered is not added again; views are handled the same way.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void KxGraphicsScene::removeListener(KxSceneListener* listener) { erase(listeners_, listener); }

void KxGraphicsScene::addView(KxGraphicsView* view) {
  if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void KxGraphicsScene::removeView(KxGraphicsView* view) { erase(views_, view); }

void KxGraphicsScene::setHandler(std::unique_ptr<KxSceneEventHandler> handler) {
  if (handler != handler_) handler_ = std::move(handler);
}

void KxGraphicsScene::sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason) {
  if (handler_) handler_->sendFocusEvent(item, focusIn, reason);
}

void KxGraphicsScene::drawItems(KxPainter* painter, const KxTransform* viewTransform,
                                const KxRectF& exposed) {
  // Top-level items come in ascending order, so later items paint over earlier ones; the painter
  // state is saved and restored around the drawing.
  const std::vector<KxGraphicsItem*> items =
      index_->estimateTopLevelItems(exposed, KxGraphicsSceneIndex::AscendingOrder);
  if (items.empty()) return;
  const KxTransform view = viewTransform ? *viewTransform : KxTransform();
  painter->save();
  KxSceneDrawer drawer(painter, view, exposed);
  // A disabled top-level item is not painted at all: its opacity factor is 0.
  for (KxGraphicsItem* item : items) drawer.draw(item, item->isEnabled() ? 1.0 : 0.0, true);
  painter->restore();
}
