/*
 * Holds one item's anchors: the parent or sibling lines its edges follow, its fill and centerIn
 * targets, and a margin or offset for each line slot. Each request is checked first, and a refused
 * one only writes a warning. An accepted one records the target and counts it as a dependency, so
 * that the item listens to that target's changes. It then runs the matching update from
 * KxAnchorUpdates.cpp. Changes reported by dependencies arrive in itemChanged and pass through
 * dependencyUpdate, which reruns fill, centerIn and the axes that moved. The item owns its
 * KxAnchors as its anchor attachment, created on first request.
 */
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/widgets/layout/KxAnchorGeometry.h"
#include "ui/widgets/layout/KxAnchorMessages.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/item/KxGraphicsItem.h"

#include <memory>

namespace {

// Indexed by slot, this gives the kind, the inverse of kxAnchorSlot. forgetItem uses it to clear
// the used bit of a slot.
constexpr int kSlotKinds[7] = {KxAnchorLeft,    KxAnchorRight,   KxAnchorTop,     KxAnchorBottom,
                               KxAnchorVCenter, KxAnchorHCenter, KxAnchorBaseline};
constexpr int kHorizontalKinds = KxAnchorLeft | KxAnchorRight | KxAnchorHCenter;
// Unlike kKxVerticalAnchors, this leaves out the baseline.
constexpr int kVerticalEdges = KxAnchorTop | KxAnchorBottom | KxAnchorVCenter;

}  // namespace

// The first call creates the attachment and hands ownership to the item; later calls return that
// same object.
KxAnchors* KxAnchors::anchors(KxGraphicsItem* item) {
  if (!item) return nullptr;
  // The item's anchor attachment is only ever a KxAnchors.
  if (KxItemAttachment* existing = item->anchors()) return static_cast<KxAnchors*>(existing);
  auto created = std::make_unique<KxAnchors>(item);
  KxAnchors* anchors = created.get();
  item->setAnchors(std::move(created));
  return anchors;
}

void KxAnchors::removeAnchors(KxGraphicsItem* item) {
  if (!item || !item->anchors()) return;
  // Listeners are removed before the attachment is dropped, so no dependency keeps reporting to
  // it.
  static_cast<KxAnchors*>(item->anchors())->stopWatchingAll();
  item->setAnchors(nullptr);
}

KxAnchors::KxAnchors(KxGraphicsItem* owner) : owner_(owner) {}

KxAnchors::~KxAnchors() { stopWatchingAll(); }

KxAnchorLine KxAnchors::line(int kind) const {
  const int slot = kxAnchorSlot(kind);
  return slot < 0 ? KxAnchorLine() : lines_[slot];
}

// The order of the tests decides which single warning is written. Self comes last, because an item
// passes the parent-or-sibling test as its own sibling.
bool KxAnchors::checkTarget(int kind, const KxAnchorLine& line) const {
  const bool horizontal = (kind & kKxHorizontalAnchors) != 0;
  const wchar_t* refusal = nullptr;
  if (!line.item)
    refusal = KxAnchorMessages::kNullItem;
  else if (horizontal && (line.kind & kKxVerticalAnchors))
    refusal = KxAnchorMessages::kHorizontalToVertical;
  else if (!horizontal && (line.kind & kKxHorizontalAnchors))
    refusal = KxAnchorMessages::kVerticalToHorizontal;
  else if (!kxIsParentOrSibling(owner_, line.item))
    refusal = KxAnchorMessages::kNotParentOrSibling;
  else if (line.item == owner_)
    refusal = KxAnchorMessages::kSelf;
  if (refusal) kxAnchorWarning(owner_, refusal);
  return refusal == nullptr;
}

bool KxAnchors::checkHorizontalSet() const {
  // Refused only when all three horizontal kinds are used; any two are allowed.
  if ((used_ & kHorizontalKinds) != kHorizontalKinds) return true;
  kxAnchorWarning(owner_, KxAnchorMessages::kHorizontalSet);
  return false;
}

bool KxAnchors::checkVerticalSet() const {
  if ((used_ & kVerticalEdges) == kVerticalEdges) {
    kxAnchorWarning(owner_, KxAnchorMessages::kVerticalSet);
    return false;
  }
  if ((used_ & KxAnchorBaseline) && (used_ & kVerticalEdges)) {
    kxAnchorWarning(owner_, KxAnchorMessages::kBaselineSet);
    return false;
  }
  return true;
}

void KxAnchors::setAnchorLine(int kind, const KxAnchorLine& line) {
  const int slot = kxAnchorSlot(kind);
  // Setting a line that is already set returns early, without checks or updates.
  if (slot < 0 || lines_[slot] == line) return;
  const bool vertical = (kind & kKxVerticalAnchors) != 0;
  if (!checkTarget(kind, line)) return;
  // A vertical set that is already invalid is refused before the new bit is added.
  if (vertical && !checkVerticalSet()) return;
  const int before = used_;
  used_ |= kind;
  // The bit is added tentatively and restored on refusal. Example: with top and bottom used,
  // adding vcenter makes all three vertical edges, so the request is refused.
  if (!(vertical ? checkVerticalSet() : checkHorizontalSet())) {
    used_ = before;
    return;
  }
  // The old target is released before the new one is added. When both are the same item, the
  // listener is removed and then added back.
  if (lines_[slot].item) releaseDependency(lines_[slot].item);
  lines_[slot] = line;
  addDependency(line.item);
  if (vertical)
    updateVertical();
  else
    updateHorizontal();
}

void KxAnchors::setFill(KxGraphicsItem* target) {
  if (target == fill_) return;
  // Clearing fill releases the target but does not move or resize the item.
  if (!target) {
    releaseDependency(fill_);
    fill_ = nullptr;
    return;
  }
  if (!kxIsParentOrSibling(owner_, target)) {
    kxAnchorWarning(owner_, KxAnchorMessages::kNotParentOrSibling);
    return;
  }
  releaseDependency(fill_);
  fill_ = target;
  addDependency(target);
  updateFill();
}

void KxAnchors::setCenterIn(KxGraphicsItem* target) {
  if (target == centerIn_) return;
  if (!target) {
    releaseDependency(centerIn_);
    centerIn_ = nullptr;
    return;
  }
  if (!kxIsParentOrSibling(owner_, target)) {
    kxAnchorWarning(owner_, KxAnchorMessages::kNotParentOrSibling);
    return;
  }
  releaseDependency(centerIn_);
  centerIn_ = target;
  addDependency(target);
  updateCenterIn();
}

void KxAnchors::setOffset(int kind, double value) {
  const int slot = kxAnchorSlot(kind);
  if (slot < 0 || offsets_[slot] == value) return;
  offsets_[slot] = value;
  // A centre offset goes to centerIn when that is set. Any other offset except baseline goes to
  // fill when that is set. Otherwise the line's own axis is updated.
  if (kind == KxAnchorHCenter || kind == KxAnchorVCenter) {
    if (centerIn_) {
      updateCenterIn();
      return;
    }
  } else if (kind != KxAnchorBaseline && fill_) {
    updateFill();
    return;
  }
  if (kind & kKxHorizontalAnchors)
    updateHorizontal();
  else
    updateVertical();
}

// Only margins still at 0 or at the old common value follow the new value. Example: going from 0
// to 5 turns a right margin of 0 into 5 but leaves a left margin of 8 as it is.
void KxAnchors::setMargins(double value) {
  if (value == commonMargin_) return;
  const double old = commonMargin_;
  for (int kind : {KxAnchorRight, KxAnchorLeft, KxAnchorTop, KxAnchorBottom}) {
    const double current = offsets_[kxAnchorSlot(kind)];
    if (current == 0 || current == old) setOffset(kind, value);
  }
  commonMargin_ = value;
}

void KxAnchors::addDependency(KxGraphicsItem* item) {
  if (!item) return;
  // The listener is added only for the first reference. A target used by several lines is listened
  // to once.
  if (++dependencies_[item] == 1) item->addChangeListener(this, kListenerMask);
}

void KxAnchors::releaseDependency(KxGraphicsItem* item) {
  if (!item) return;
  auto found = dependencies_.find(item);
  if (found == dependencies_.end()) return;
  // The listener stays until the last reference is released.
  if (--found->second > 0) return;
  dependencies_.erase(found);
  item->removeChangeListener(this);
}

void KxAnchors::stopWatchingAll() {
  for (const auto& entry : dependencies_) entry.first->removeChangeListener(this);
  dependencies_.clear();
}

void KxAnchors::itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                            const KxVariant& oldValue) {
  const bool isParent = item == owner_->parentItem();
  // A parent's geometry matters only when its width or height changes.
  if (maskBit == GeometryMask) {
    const KxRectF now = newValue.toRectF();
    const KxRectF before = oldValue.toRectF();
    // A parent that only moves carries its children along: they need no new place.
    if (isParent && kxFuzzyCompare(now.width, before.width) &&
        kxFuzzyCompare(now.height, before.height))
      return;
    dependencyUpdate(now, before);
  } else if (maskBit == PositionMask && !isParent) {
    const KxPointF now = newValue.toPointF();
    const KxPointF before = oldValue.toPointF();
    const KxRectF size = item->boundingRect();
    dependencyUpdate({now.x, now.y, size.width, size.height},
                     {before.x, before.y, size.width, size.height});
  }
}

// Drops every reference to item and clears the used bits of the lines that named it. Its
// dependency count is discarded without removing a listener from it.
void KxAnchors::forgetItem(KxGraphicsItem* item) {
  if (fill_ == item) fill_ = nullptr;
  if (centerIn_ == item) centerIn_ = nullptr;
  for (int slot = 0; slot < 7; ++slot) {
    if (lines_[slot].item != item) continue;
    lines_[slot] = KxAnchorLine();
    used_ &= ~kSlotKinds[slot];
  }
  dependencies_.erase(item);
}

void KxAnchors::itemDestroyed(KxGraphicsItem*) { stopWatchingAll(); }

// Fill and centerIn return at once when they are unset. Each axis reruns only when its own
// coordinate or extent changed exactly.
void KxAnchors::dependencyUpdate(const KxRectF& now, const KxRectF& before) {
  updateFill();
  updateCenterIn();
  if (now.x != before.x || now.width != before.width) updateHorizontal();
  if (now.y != before.y || now.height != before.height) updateVertical();
}
