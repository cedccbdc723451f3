/*
 * Implements the scene item: a parent/child tree with a position, a local rectangle, a z value,
 * flags and listeners. Its cached scene transform, children bounds and child order are recomputed
 * lazily when dirty bits in state_ call for it. Geometry setters follow one order:
 * prepareGeometryChange repaints the old bounds once, the value is stored and dirty bits spread,
 * notifyGeometry tells listeners and itemChange/itemHasChanged, and update repaints. Every item is
 * entered in KxItemMap under its serial. Named properties go to the shared registry first and fall
 * back to the item's own store.
 */
#include "ui/core/item/KxGraphicsItem.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxFocusChain.h"
#include "ui/core/item/KxItemAttachment.h"
#include "ui/core/item/KxItemChangeListener.h"
#include "ui/core/item/KxItemMap.h"
#include "ui/core/item/KxItemOrder.h"
#include "ui/core/object/KxPropertyRegistry.h"
#include "ui/core/paint/KxRegion.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxGraphicsItem, KxRttiObject)

namespace {

// Points compare as zero-size rectangles, so each coordinate must match within kxFuzzyCompare's
// relative tolerance or both must be within 1e-12 of zero.
bool samePoint(const KxPointF& a, const KxPointF& b) {
  return kxFuzzyEqual(KxRectF{a.x, a.y, 0, 0}, KxRectF{b.x, b.y, 0, 0});
}

}  // namespace

KxGraphicsItem::KxGraphicsItem(KxGraphicsItem* parent, KxGraphicsScene* scene)
    : serial_(KxItemMap::nextSerial()) {
  // With a parent, the item joins the parent's scene through setParentItem; the scene argument is
  // used only for a parentless item.
  setParentItem(parent);
  if (scene && !parent) scene->addItem(this);
  KxItemMap::insert(serial_, this);
}

// NOTE: the order matters: listeners and proxies learn of the death while the tree is whole,
// children go before the item leaves its scene, and the scene clears every role naming them.
KxGraphicsItem::~KxGraphicsItem() {
  // Set first, so setParentItem, setPos, setRect and setGeometry become no-ops and hit tests skip
  // this item during teardown.
  state_ |= BeingDestroyed;
  // Items that use this one as focus proxy lose it, so none keeps a pointer to the dying item.
  for (KxGraphicsItem* item : proxiedBy_) item->focusProxy_ = nullptr;
  proxiedBy_.clear();
  notifyListeners(KxItemChangeListener::DestructionMask, KxVariant(this), KxVariant());
  while (!children_.empty()) {
    KxGraphicsItem* child = children_.back();
    delete child;
    // A child's teardown normally takes it out of children_. It is popped here only if it is still
    // at the back, so each pass shrinks the list.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  // Within a scene, the scene does the removal; outside one, the item unlinks from its parent
  // itself.
  if (scene_)
    scene_->removeItem(this);
  else
    detachFromParent();
  clipRegion_.reset();
  setFocusProxy(nullptr);
  std::vector<Listener> listeners;
  // The list is swapped out first, so forgetItem callbacks cannot change the list being walked.
  listeners.swap(listeners_);
  for (const Listener& l : listeners) l.listener->forgetItem(this);
  if (anchors_) anchors_->itemDestroyed(this);
  anchors_.reset();
  stopAnimations();
  // After this, findBySerial no longer returns the item.
  KxItemMap::remove(serial_);
  handler_.reset();
}

KxRectF KxGraphicsItem::clipRect() const {
  // A clip with no positive area means no clip, and the item's own rect is used.
  return clipRect_.width > 0 && clipRect_.height > 0 ? clipRect_ : rect_;
}

void KxGraphicsItem::setClipRect(const KxRectF& rect) {
  if (kxFuzzyEqual(rect, clipRect_)) return;
  prepareGeometryChange();
  clipRect_ = rect;
  update(rect);
}

void KxGraphicsItem::paint(KxPainter*, const KxStyleOption*) {}

KxString KxGraphicsItem::objectPath() const {
  // Names join with dots from the top-level item down, for example root.panel.button.
  if (!parent_) return name_;
  KxString path = parent_->objectPath();
  path.append(L".");
  path.append(name_);
  return path;
}

KxVariant KxGraphicsItem::itemChange(int, const KxVariant& value) { return value; }

void KxGraphicsItem::itemHasChanged(int change, const KxVariant& newValue,
                                    const KxVariant& oldValue) {
  if (scene_) scene_->itemChanged(this, change, newValue, oldValue);
}

KxGraphicsItem* KxGraphicsItem::topLevelItem() {
  KxGraphicsItem* item = this;
  while (item->parent_) item = item->parent_;
  return item;
}

KxGraphicsItem* KxGraphicsItem::nextInFocusChain() { return kxNextInTreeOrder(this); }

KxGraphicsItem* KxGraphicsItem::prevInFocusChain() { return kxPrevInTreeOrder(this); }

void KxGraphicsItem::registerProperties() {
  // The function-local flag makes registration happen once for all items.
  static bool registered = false;
  if (registered) return;
  registered = true;
  KxPropertyRegistry::instance().registerProperty(
      "opacity",
      [](const KxRttiObject* object) -> KxVariant {
        const KxGraphicsItem* item = kxCast<KxGraphicsItem>(object);
        // An object that is not an item reads as an empty variant.
        return item ? KxVariant(item->opacity()) : KxVariant();
      },
      [](KxRttiObject* object, const KxVariant& value) {
        if (KxGraphicsItem* item = kxCast<KxGraphicsItem>(object))
          item->setOpacity(value.toDouble());
      });
}

void KxGraphicsItem::setProperty(const std::string& name, const KxVariant& value) {
  registerProperties();
  // Registered names win over the per-item store, so setting opacity always goes through
  // setOpacity.
  if (const KxPropertyAccessor* accessor = KxPropertyRegistry::instance().find(name))
    accessor->setter(this, value);
  else
    properties_.set(name, value);
}

KxVariant KxGraphicsItem::property(const std::string& name) const {
  const_cast<KxGraphicsItem*>(this)->registerProperties();
  if (const KxPropertyAccessor* accessor = KxPropertyRegistry::instance().find(name))
    return accessor->getter(this);
  return properties_.value(name);
}

bool KxGraphicsItem::hasProperty(const std::string& name) const {
  const_cast<KxGraphicsItem*>(this)->registerProperties();
  return KxPropertyRegistry::instance().find(name) || properties_.contains(name);
}

void KxGraphicsItem::setParentItem(KxGraphicsItem* parent) {
  // Reparenting to the current parent, to the item itself, or while being destroyed does nothing.
  if (parent == parent_ || parent == this || isBeingDestroyed()) return;
  // NOTE: a descendant as parent would close a cycle, and every walk up the tree would loop.
  if (parent && isAncestorOf(parent)) return;
  // This is announced before the tree changes, so the old scene bounds are repainted.
  prepareGeometryChange();
  if (scene_) {
    // The scene's top-level list tracks whether the item has a parent.
    if (!parent_ && parent) scene_->setTopLevel(this, false);
    if (parent_ && !parent) scene_->setTopLevel(this, true);
  }
  KxGraphicsItem* old = parent_;
  if (parent_) parent_->removeChild(this);
  parent_ = parent;
  if (parent) {
    // The item follows its new parent's scene. Under a parent with no scene it leaves its own
    // scene; under a parent in another scene it is added there.
    if (!parent->scene_ && scene_)
      scene_->removeItem(this);
    else if (parent->scene_ && parent->scene_ != scene_)
      parent->scene_->addItem(this);
    parent->addChild(this);
  }
  // Cached scene transforms and stacking of the whole subtree are now stale.
  markSubtree(StackingOrderDirty | SceneTransformDirty);
  itemHasChanged(ParentChange, KxVariant(parent), KxVariant(old));
  update();
}

const std::vector<KxGraphicsItem*>& KxGraphicsItem::childItems() {
  // The sort runs only on read after a change, and sibling indices are rewritten as 0 to n - 1 in
  // sorted order.
  if (state_ & NeedsSort) {
    state_ &= ~NeedsSort;
    kxSortChildren(children_);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->siblingIndex_ = int(i);
  }
  return children_;
}

void KxGraphicsItem::addChild(KxGraphicsItem* child) {
  // This is a provisional index one past the current last child; the next childItems() sort
  // replaces it.
  child->siblingIndex_ = children_.empty() ? 0 : children_.back()->siblingIndex_ + 1;
  children_.push_back(child);
  itemChange(ChildAddedChange, KxVariant(child));
  itemHasChanged(ChildAddedChange, KxVariant(child), KxVariant());
  markChildrenChanged();
  child->markSubtree(SceneTransformDirty | StackingOrderDirty);
  state_ |= NeedsSort;
  // Ancestors are flagged too, so their next childItems() call also re-sorts.
  markAncestors(NeedsSort);
}

void KxGraphicsItem::removeChild(KxGraphicsItem* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  // A non-child is ignored, with no notifications.
  if (it == children_.end()) return;
  children_.erase(it);
  // -1 marks the child as being in no parent's list.
  child->siblingIndex_ = -1;
  itemChange(ChildRemovedChange, KxVariant(child));
  itemHasChanged(ChildRemovedChange, KxVariant(child), KxVariant());
  markChildrenChanged();
  child->markSubtree(SceneTransformDirty | StackingOrderDirty);
}

void KxGraphicsItem::detachFromParent() {
  if (!parent_) return;
  KxGraphicsItem* parent = parent_;
  // parent_ is cleared before removeChild, so its change notifications already see the child
  // without a parent.
  parent_ = nullptr;
  parent->removeChild(this);
}

void KxGraphicsItem::markChildrenChanged() {
  state_ |= ChildrenRectDirty;
  markAncestors(ChildrenRectDirty);
}

void KxGraphicsItem::markSubtree(uint32_t bits) {
  state_ |= bits;
  for (KxGraphicsItem* child : children_) child->markSubtree(bits);
}

void KxGraphicsItem::markAncestors(uint32_t bits) {
  for (KxGraphicsItem* item = parent_; item; item = item->parent_) item->state_ |= bits;
}

bool KxGraphicsItem::isAncestorOf(const KxGraphicsItem* item) const {
  if (!item) return false;
  // The walk starts at item's parent, so an item is not its own ancestor.
  for (const KxGraphicsItem* p = item->parent_; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

KxGraphicsItem* KxGraphicsItem::commonAncestor(KxGraphicsItem* a, KxGraphicsItem* b) {
  auto depth = [](const KxGraphicsItem* item) {
    int d = 0;
    for (; item && item->parent_; item = item->parent_) ++d;
    return d;
  };
  if (!a || !b) return nullptr;
  int da = depth(a), db = depth(b);
  // Both items are lifted to the same depth and then climbed together: with a at depth 3 and b at
  // depth 1, a goes up twice first. Items in different trees meet only at null.
  for (; da > db; --da) a = a->parent_;
  for (; db > da; --db) b = b->parent_;
  while (a && a != b) {
    a = a->parent_;
    b = b->parent_;
  }
  return a;
}

KxGraphicsItem* KxGraphicsItem::findBySerial(uint32_t serial) { return KxItemMap::find(serial); }

bool KxGraphicsItem::storePos(const KxPointF& pos) {
  // Positions are kept in whole units, rounded half up: (10.4, 2.5) is stored as (10, 3).
  const KxPointF rounded{double(kxRound(pos.x)), double(kxRound(pos.y))};
  // Returns false when rounding leaves the stored position as it was, which lets callers skip
  // notifications.
  if (samePoint(rounded, pos_)) return false;
  pos_ = rounded;
  // The position lives in the local transform as its translation.
  transform_.setTranslation(pos_.x, pos_.y);
  markSubtree(SceneTransformDirty);
  markAncestors(ChildrenRectDirty);
  return true;
}

void KxGraphicsItem::setPos(const KxPointF& pos) {
  // This test uses the unrounded value. A move from 10 to 10.3 passes it and announces the change,
  // then stops at storePos.
  if (isBeingDestroyed() || samePoint(pos, pos_)) return;
  prepareGeometryChange();
  const KxRectF oldGeometry = geometry();
  const KxPointF oldPos = pos_;
  if (!storePos(pos)) return;
  notifyGeometry(oldGeometry);
  notifyListeners(KxItemChangeListener::PositionMask, KxVariant(pos_), KxVariant(oldPos));
  itemHasChanged(PositionChange, KxVariant(pos_), KxVariant(oldPos));
  update();
}

void KxGraphicsItem::setX(double x) { setPos(KxPointF{x, pos_.y}); }
void KxGraphicsItem::setY(double y) { setPos(KxPointF{pos_.x, y}); }

void KxGraphicsItem::notifyGeometry(const KxRectF& oldGeometry) {
  // A reentrancy guard: geometry changes made by a listener or by itemChange during this pass are
  // not reported again from inside it.
  if (state_ & GeometryNotifying) return;
  state_ |= GeometryNotifying;
  const KxRectF now = geometry();
  notifyListeners(KxItemChangeListener::GeometryMask, KxVariant(now), KxVariant(oldGeometry));
  // itemChange's return value is not used here.
  itemChange(GeometryChange, KxVariant(now));
  itemHasChanged(GeometryChange, KxVariant(now), KxVariant(oldGeometry));
  state_ &= ~GeometryNotifying;
}

void KxGraphicsItem::setRect(const KxRectF& rect) {
  if (isBeingDestroyed() || kxFuzzyEqual(rect, rect_)) return;
  prepareGeometryChange();
  const KxRectF oldGeometry = geometry();
  rect_ = rect;
  markAncestors(ChildrenRectDirty);
  notifyGeometry(oldGeometry);
  update();
}

void KxGraphicsItem::setGeometry(double x, double y, double width, double height) {
  if (isBeingDestroyed()) return;
  // setGeometry places the local rect at origin 0, 0, unlike setRect, which keeps its x and y.
  const KxRectF wanted{0, 0, width, height};
  const bool rectChanges = !kxFuzzyEqual(wanted, rect_);
  const bool posChanges = !samePoint(KxPointF{x, y}, pos_);
  if (!rectChanges && !posChanges) return;
  prepareGeometryChange();
  const KxRectF oldGeometry = geometry();
  const KxPointF oldPos = pos_;
  const bool moved = storePos(KxPointF{x, y});
  if (rectChanges) {
    rect_ = wanted;
    markAncestors(ChildrenRectDirty);
  }
  // Reached when rounding absorbed the move and the size was unchanged.
  if (!moved && !rectChanges) return;
  notifyGeometry(oldGeometry);
  if (moved) {
    notifyListeners(KxItemChangeListener::PositionMask, KxVariant(pos_), KxVariant(oldPos));
    itemHasChanged(PositionChange, KxVariant(pos_), KxVariant(oldPos));
  }
  update();
}

void KxGraphicsItem::setWidth(double width) { setRect({rect_.x, rect_.y, width, rect_.height}); }
void KxGraphicsItem::setHeight(double height) {
  setRect({rect_.x, rect_.y, rect_.width, height});
}
void KxGraphicsItem::setSize(double width, double height) {
  setRect({rect_.x, rect_.y, width, height});
}

KxRectF KxGraphicsItem::geometry() const { return kxTranslated(rect_, pos_.x, pos_.y); }

const KxTransform& KxGraphicsItem::sceneTransform() {
  if (state_ & SceneTransformDirty) {
    // The local transform is followed by the parent's scene transform; the recursive call
    // refreshes any dirty ancestor first.
    sceneTransform_ = parent_ ? transform_ * parent_->sceneTransform() : transform_;
    state_ &= ~SceneTransformDirty;
  }
  return sceneTransform_;
}

KxRectF KxGraphicsItem::sceneBoundingRect() { return sceneTransform().mapRect(boundingRect()); }

KxRectF KxGraphicsItem::childrenBoundingRect() {
  if (state_ & ChildrenRectDirty) {
    childrenRect_ = KxRectF();
    for (KxGraphicsItem* child : children_) {
      // Each child's own bounds are united with its descendants' bounds, then mapped through the
      // child's transform into this item's coordinates.
      const KxRectF own = kxUnited(child->childrenBoundingRect(), child->boundingRect());
      childrenRect_ = kxUnited(childrenRect_, child->mapToParent(own));
    }
    state_ &= ~ChildrenRectDirty;
  }
  return childrenRect_;
}

KxPointF KxGraphicsItem::mapToScene(const KxPointF& p) { return sceneTransform().map(p); }
KxRectF KxGraphicsItem::mapToScene(const KxRectF& r) { return sceneTransform().mapRect(r); }
KxPointF KxGraphicsItem::mapFromScene(const KxPointF& p) {
  // The inverse is recomputed on every call. A singular transform yields the identity, so points
  // come back unchanged.
  return sceneTransform().inverted().map(p);
}
KxRectF KxGraphicsItem::mapFromScene(const KxRectF& r) {
  return sceneTransform().inverted().mapRect(r);
}
KxRectF KxGraphicsItem::mapToParent(const KxRectF& r) const { return transform_.mapRect(r); }

void KxGraphicsItem::setZValue(double z) {
  // An exact compare; any change re-stacks the subtree and flags the ancestors for a child
  // re-sort.
  if (z == z_) return;
  const double old = z_;
  z_ = z;
  markSubtree(StackingOrderDirty);
  markAncestors(NeedsSort);
  itemHasChanged(ZValueChange, KxVariant(z), KxVariant(old));
  update();
}

void KxGraphicsItem::setOpacity(double opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void KxGraphicsItem::setVisible(bool visible) {
  if (visible == isVisible()) return;
  state_ = visible ? (state_ | Visible) : (state_ & ~Visible);
  notifyListeners(KxItemChangeListener::VisibilityMask, KxVariant(visible), KxVariant(!visible));
  update();
}

bool KxGraphicsItem::isVisibleTo(const KxGraphicsItem* ancestor) const {
  // Checks this item and each ancestor below ancestor; a null ancestor, or one not in the chain,
  // means up to the root.
  for (const KxGraphicsItem* item = this; item && item != ancestor; item = item->parent_)
    if (!item->isVisible()) return false;
  return true;
}

void KxGraphicsItem::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  state_ = enabled ? (state_ | Enabled) : (state_ & ~Enabled);
  update();
}

void KxGraphicsItem::setClipRegion(const KxRegion* region) {
  if (region)
    clipRegion_.reset(new KxRegion(region->copy()));
  else
    clipRegion_.reset();
  update();
}

void KxGraphicsItem::setFlag(ItemFlag flag, bool on) {
  const uint32_t old = flags_;
  flags_ = on ? (flags_ | flag) : (flags_ & ~flag);
  // Listeners hear only of real changes; setting a bit that is already set is silent.
  if (flags_ != old) itemHasChanged(FlagsChange, KxVariant(flags_), KxVariant(old));
}

void KxGraphicsItem::setAcceptedMouseButtons(uint32_t buttons, bool on) {
  // Button bits outside kButtonMask are dropped before they are shifted into state_.
  const uint32_t bits = (buttons & kButtonMask) << kButtonShift;
  state_ = on ? (state_ | bits) : (state_ & ~bits);
}

void KxGraphicsItem::markDirtyOnce() {
  // While MarkedDirty is set, later calls do not reach the scene again.
  if (!scene_ || (state_ & MarkedDirty)) return;
  state_ |= MarkedDirty;
  scene_->markItemDirty(this, sceneBoundingRect());
}

void KxGraphicsItem::update(const KxRectF& rect) {
  if (!scene_) return;
  // A null rect (both sizes fuzzily zero) means the whole item: it is marked fully dirty and its
  // scene bounds are repainted.
  if (kxIsNull(rect)) {
    state_ |= FullUpdatePending;
    markDirtyOnce();
    scene_->update(sceneBoundingRect());
  } else {
    // Otherwise the rect is in item coordinates and is mapped to the scene before repainting.
    scene_->update(mapToScene(rect));
  }
}

void KxGraphicsItem::prepareGeometryChange() {
  // GeometryAnnounced limits this to once while the bit stays set.
  if (!scene_ || (state_ & GeometryAnnounced)) return;
  state_ |= GeometryAnnounced;
  markDirtyOnce();
  scene_->update(sceneBoundingRect());
}

void KxGraphicsItem::setFocusProxy(KxGraphicsItem* item) {
  if (item == focusProxy_ || item == this) return;
  if (item && item->scene_ != scene_) return;
  // Rejects a proxy whose own proxy chain leads back here, since that chain would loop.
  for (KxGraphicsItem* p = item; p; p = p->focusProxy_)
    if (p == this) return;
  if (focusProxy_) {
    auto& list = focusProxy_->proxiedBy_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  focusProxy_ = item;
  // The back-link lets the proxy's destructor clear this pointer.
  if (item) item->proxiedBy_.push_back(this);
}

bool KxGraphicsItem::hasFocus() const {
  if (!scene_) return false;
  const KxGraphicsItem* focus = scene_->activeFocusItem();
  // Focus on this item's proxy counts as focus on this item.
  return focus && (focus == this || focus == focusProxy_);
}

void KxGraphicsItem::setHandler(std::unique_ptr<KxItemEventHandler> handler) {
  if (handler != handler_) handler_ = std::move(handler);
}

void KxGraphicsItem::addChangeListener(KxItemChangeListener* listener, int mask) {
  for (Listener& l : listeners_) {
    // Adding a listener twice only replaces its mask.
    if (l.listener == listener) {
      l.mask = mask;
      return;
    }
  }
  listeners_.push_back({listener, mask});
}

void KxGraphicsItem::removeChangeListener(KxItemChangeListener* listener) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.listener == listener; }),
                   listeners_.end());
}

void KxGraphicsItem::notifyListeners(int bit, const KxVariant& newValue,
                                     const KxVariant& oldValue) {
  // A listener may remove itself or another one while it is told.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    // Listeners removed earlier in this pass are skipped; ones added during it are not told.
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [&](const Listener& x) { return x.listener == l.listener; });
    if (stillThere && (l.mask & bit)) l.listener->itemChanged(bit, this, newValue, oldValue);
  }
}

void KxGraphicsItem::setAnchors(std::unique_ptr<KxItemAttachment> anchors) {
  anchors_ = std::move(anchors);
}

void KxGraphicsItem::addAnimation(KxItemAttachment* animation) {
  if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
    animations_.push_back(animation);
}

void KxGraphicsItem::removeAnimation(KxItemAttachment* animation) {
  animations_.erase(std::remove(animations_.begin(), animations_.end(), animation),
                    animations_.end());
}

// An animation told to stop may start or delete others: the walk goes over the taken list.
void KxGraphicsItem::stopAnimations() {
  std::vector<KxItemAttachment*> animations;
  animations.swap(animations_);
  for (KxItemAttachment* animation : animations) animation->itemDestroyed(this);
}
