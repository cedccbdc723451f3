/*
 * Keeps a list of child records in sibling order and lays the children out through the virtual
 * placeChildren. layoutChildren rebuilds the list, subscribes to each child it has not seen before
 * and places the children. It then stores the content size as the implicit size and resizes the
 * positioner where the follow bits ask for it. Child additions and removals arrive through
 * itemChange, and a child's geometry, visibility or destruction through itemChanged; both lead
 * back to layoutChildren.
 */
#include "ui/widgets/layout/KxBasePositioner.h"

#include "ui/widgets/layout/KxAnchorMessages.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/geometry/KxNumeric.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxBasePositioner, KxGraphicsItem)

KxBasePositioner::KxBasePositioner(Type type, KxGraphicsItem* parent)
    : KxGraphicsItem(parent), type_(type) {
  setFlag(ItemHasNoContents);
}

// NOTE: the children die in the item's destructor, after this part is gone: they must not
// call back into it.
KxBasePositioner::~KxBasePositioner() {
  for (const KxPositionedItem& record : positioned_) record.item->removeChangeListener(this);
  positioned_.clear();
}

void KxBasePositioner::setSpacing(double spacing) {
  spacing_ = spacing;
  layoutChildren();
}

// A visible child with a fuzzy-zero width or height, say 10 x 0, stays in the list but is not
// placed.
bool KxBasePositioner::takesPart(KxGraphicsItem* child) const {
  const KxRectF r = child->boundingRect();
  return child->isVisible() && !kxFuzzyIsNull(r.width) && !kxFuzzyIsNull(r.height);
}

void KxBasePositioner::layoutChildren() {
  // Placing a child moves it, which notifies itemChanged and calls back here; this bit drops that
  // nested call.
  if (state_ & LayoutInProgress) return;
  state_ |= LayoutInProgress;
  std::vector<KxGraphicsItem*> children = childItems();
  // The sort is stable, so children with the same sibling index keep their childItems order.
  if (children.size() > 1)
    std::stable_sort(children.begin(), children.end(),
                     [](const KxGraphicsItem* a, const KxGraphicsItem* b) {
                       return a->siblingIndex() < b->siblingIndex();
                     });
  std::vector<KxPositionedItem> old;
  // Records of children still present are moved back out of old; whatever is left in old is
  // dropped on return.
  old.swap(positioned_);
  for (KxGraphicsItem* child : children) {
    if (!child) continue;
    auto found = std::find_if(old.begin(), old.end(),
                              [&](const KxPositionedItem& r) { return r.item == child; });
    if (found == old.end()) {
      child->addChangeListener(this, kListenerMask);
      positioned_.push_back({child, 1, uint8_t(takesPart(child) ? 1 : 0)});
      continue;
    }
    KxPositionedItem record = *found;
    old.erase(found);
    // A child that stops taking part keeps its isNew flag; one that comes back is marked new
    // again, and one that stays visible is no longer new.
    if (!takesPart(child)) {
      record.isVisible = 0;
    } else if (record.isVisible) {
      record.isNew = 0;
    } else {
      record.isVisible = 1;
      record.isNew = 1;
    }
    positioned_.push_back(record);
  }
  KxSizeF content;
  placeChildren(&content);
  // The bit is cleared before the positioner resizes itself; width and height each follow the
  // content only when their own bit is set.
  state_ &= ~LayoutInProgress;
  implicitHeight_ = content.height;
  if (state_ & HeightFollowsContent) setHeight(content.height);
  implicitWidth_ = content.width;
  if (state_ & WidthFollowsContent) setWidth(content.width);
}

void KxBasePositioner::stopWatching(KxGraphicsItem* child) {
  child->removeChangeListener(this);
  positioned_.erase(std::remove_if(positioned_.begin(), positioned_.end(),
                                   [&](const KxPositionedItem& r) { return r.item == child; }),
                    positioned_.end());
}

KxVariant KxBasePositioner::itemChange(int change, const KxVariant& value) {
  if (change == ChildAddedChange) {
    layoutChildren();
  } else if (change == ChildRemovedChange) {
    // The removed child comes in value; when it is not a graphics item, only the layout runs.
    if (auto* child = kxCast<KxGraphicsItem>(value.toObject())) stopWatching(child);
    layoutChildren();
  }
  return KxGraphicsItem::itemChange(change, value);
}

void KxBasePositioner::itemChanged(int maskBit, KxGraphicsItem*, const KxVariant&,
                                   const KxVariant&) {
  if (maskBit & kListenerMask) layoutChildren();
}

void KxBasePositioner::forgetItem(KxGraphicsItem* item) {
  positioned_.erase(std::remove_if(positioned_.begin(), positioned_.end(),
                                   [&](const KxPositionedItem& r) { return r.item == item; }),
                    positioned_.end());
}

void KxBasePositioner::reportAnchorConflict(int axisMask, const wchar_t* message) {
  for (const KxPositionedItem& record : positioned_) {
    KxGraphicsItem* child = record.item;
    // Asking the child first keeps KxAnchors::anchors from creating anchors on a child that has
    // none.
    if (!child || !child->anchors()) continue;
    const KxAnchors* anchors = KxAnchors::anchors(child);
    if ((anchors->usedAnchors() & axisMask) || anchors->fill() || anchors->centerIn()) {
      // Only the first conflicting child is reported, so one call writes at most one warning.
      state_ |= AnchorConflict;
      kxAnchorWarning(this, message);
      return;
    }
  }
}
