// The placing half of KxAnchors: the updates that move and resize the anchored item.
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/widgets/layout/KxAnchorGeometry.h"
#include "ui/widgets/layout/KxAnchorMessages.h"

#include "ui/core/item/KxGraphicsItem.h"

namespace {

// Counts one level of re-entry for the lifetime of the guard.
class DepthGuard {
 public:
  // Raises the counter at once and lowers it when the scope ends, including on early return. An
  // update can therefore test the counter against kMaxDepth before it nests again.
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

// Unlike kxIsParentOrSibling, this excludes the parent itself and returns false for null. The
// owner still counts as its own sibling.
bool isSibling(const KxGraphicsItem* owner, const KxGraphicsItem* item) {
  return item && item != owner->parentItem() && item->parentItem() == owner->parentItem();
}

}  // namespace

// The parent's lines are read in the item's own coordinates, a sibling's in the parent's.
bool KxAnchors::lineAt(const KxAnchorLine& line, double* position) const {
  if (!line.item) return false;
  // The parent holds the owner, so its lines are taken relative to itself: its left is 0 and its
  // right is its width.
  if (line.item == owner_->parentItem()) {
    *position = kxAdjustedLinePosition(line.item, line.kind);
    return true;
  }
  // Lines on any other item cannot be placed, and the caller then leaves the coordinate as it is.
  if (!isSibling(owner_, line.item)) return false;
  *position = kxLinePosition(line.item, line.kind);
  return true;
}

// Gives the signed distance from edge1 plus offset1 to edge2 plus offset2, in the owner's parent
// coordinates. kind is the parent line that converts a parent line when the two edges sit on
// different items. Example: the parent is at x 100 and 200 wide, and edge1 is a sibling's right at
// 80 with offset 5. edge2 is the parent's right at 300 with offset -10. The result is 300 - 10 -
// (100 + 80 + 5) = 105.
bool KxAnchors::stretch(const KxAnchorLine& edge1, const KxAnchorLine& edge2, double offset1,
                        double offset2, int kind, double* result) const {
  KxGraphicsItem* parent = owner_->parentItem();
  const bool onParent1 = parent && edge1.item == parent;
  const bool onParent2 = parent && edge2.item == parent;
  const bool onSibling1 = isSibling(owner_, edge1.item);
  const bool onSibling2 = isSibling(owner_, edge2.item);
  const double p1 = onParent1 || onSibling1 ? kxLinePosition(edge1.item, edge1.kind) : 0;
  const double p2 = onParent2 || onSibling2 ? kxLinePosition(edge2.item, edge2.kind) : 0;
  if ((onParent1 && onParent2) || (onSibling1 && onSibling2))
    *result = p2 + offset2 - (p1 + offset1);
  else if (onParent2 && onSibling1)
    *result = p2 + offset2 - (kxLinePosition(parent, kind) + p1 + offset1);
  else if (onSibling2 && onParent1)
    *result = kxLinePosition(parent, kind) + p2 + offset2 - (p1 + offset1);
  else
    return false;
  // Any other pairing, such as a null edge or an item that is neither parent nor sibling, returns
  // false and leaves result untouched.
  return true;
}

void KxAnchors::updateHorizontal() {
  // While fill or centerIn is set, those own the owner's place, and the axis updates do nothing.
  if (fill_ || centerIn_) return;
  // Moving the owner notifies every item anchored to it, and a loop of anchors can bring the call
  // back here. Past kMaxDepth nested calls it warns and stops instead of recursing further.
  if (horizontalDepth_ >= kMaxDepth) {
    kxAnchorWarning(owner_, KxAnchorMessages::kHorizontalLoop);
    return;
  }
  DepthGuard guard(horizontalDepth_);
  updateAxis({KxAnchorLeft, KxAnchorRight, KxAnchorHCenter, true});
}

void KxAnchors::updateVertical() {
  if (fill_ || centerIn_) return;
  if (verticalDepth_ >= kMaxDepth) {
    kxAnchorWarning(owner_, KxAnchorMessages::kVerticalLoop);
    return;
  }
  DepthGuard guard(verticalDepth_);
  updateAxis({KxAnchorTop, KxAnchorBottom, KxAnchorVCenter, false});
}

// Extent is settled before position, because the end and centre cases read the new extent when
// placing the item.
void KxAnchors::updateAxis(const Axis& axis) {
  const KxAnchorLine& start = lines_[kxAnchorSlot(axis.start)];
  const KxAnchorLine& end = lines_[kxAnchorSlot(axis.end)];
  const KxAnchorLine& centre = lines_[kxAnchorSlot(axis.centre)];
  const double startMargin = offsets_[kxAnchorSlot(axis.start)];
  const double endMargin = offsets_[kxAnchorSlot(axis.end)];
  const double centreOffset = offsets_[kxAnchorSlot(axis.centre)];
  const auto extent = [&] {
    const KxRectF r = owner_->boundingRect();
    return axis.horizontal ? r.width : r.height;
  };
  const auto setExtent = [&](double v) {
    if (axis.horizontal)
      owner_->setWidth(v);
    else
      owner_->setHeight(v);
  };
  const auto setCoordinate = [&](double v) {
    if (axis.horizontal)
      owner_->setX(v);
    else
      owner_->setY(v);
  };
  double size = 0;
  double at = 0;
  if (used_ & axis.start) {
    if (used_ & axis.end) {
      // The end margin is negated so that it pulls the end line inward. Example: left at 10 and
      // right at 210 with both margins 5 give a width of 190.
      if (stretch(start, end, startMargin, -endMargin, axis.start, &size)) setExtent(size);
    } else if (used_ & axis.centre) {
      // With the start and the centre known, size is half the extent. A left at 10 and an hcenter
      // at 60 give a width of 100.
      if (stretch(start, centre, startMargin, centreOffset, axis.start, &size)) setExtent(2 * size);
    }
    if (lineAt(start, &at)) setCoordinate(at + startMargin);
  } else if (used_ & axis.end) {
    if ((used_ & axis.centre) &&
        stretch(centre, end, centreOffset, -endMargin, axis.start, &size))
      setExtent(2 * size);
    // Example: a right line at 300, a width of 100 and a margin of 10 put the start at 190.
    if (lineAt(end, &at)) setCoordinate(at - extent() - endMargin);
  } else if (used_ & axis.centre) {
    // Example: a centre line at 150 with a width of 7 puts the start at 150 - 4 = 146, plus the
    // offset.
    if (lineAt(centre, &at)) setCoordinate(at - kxAnchorCentre(extent()) + centreOffset);
  } else if (!axis.horizontal && (used_ & KxAnchorBaseline)) {
    const int slot = kxAnchorSlot(KxAnchorBaseline);
    // The item's own baseline offset is 0 in this system.
    if (lineAt(lines_[slot], &at)) setCoordinate(at + offsets_[slot]);
  }
}

void KxAnchors::updateFill() {
  if (!fill_) return;
  if (fillDepth_ >= kMaxDepth) {
    kxAnchorWarning(owner_, KxAnchorMessages::kFillLoop);
    return;
  }
  DepthGuard guard(fillDepth_);
  KxGraphicsItem* target = fill_;
  // For a target that is neither the parent nor a sibling, the position stays where it is, but the
  // size below is still applied.
  if (target == owner_->parentItem())
    owner_->setPos(leftMargin(), topMargin());
  else if (isSibling(owner_, target))
    owner_->setPos(kxLinePosition(target, KxAnchorLeft) + leftMargin(),
                   kxLinePosition(target, KxAnchorTop) + topMargin());
  const KxRectF size = target->boundingRect();
  const KxRectF own = owner_->rect();
  // The size comes from the target minus the margins, and the rect keeps its origin. A 200 x 100
  // target with margins of 10 gives 180 x 80.
  owner_->setRect({own.x, own.y, size.width - leftMargin() - rightMargin(),
                   size.height - topMargin() - bottomMargin()});
}

void KxAnchors::updateCenterIn() {
  // Fill wins over centerIn when both are set.
  if (!centerIn_ || fill_) return;
  if (centerInDepth_ >= kMaxDepth) {
    kxAnchorWarning(owner_, KxAnchorMessages::kCenterInLoop);
    return;
  }
  DepthGuard guard(centerInDepth_);
  KxGraphicsItem* target = centerIn_;
  const KxRectF own = owner_->boundingRect();
  const KxRectF size = target->boundingRect();
  // Example: a target 200 wide has its centre at 100, and an owner 51 wide has its centre at 26,
  // so dx is 74 plus the horizontal centre offset.
  const double dx = kxAnchorCentre(size.width) - kxAnchorCentre(own.width) + horizontalCenterOffset();
  const double dy =
      kxAnchorCentre(size.height) - kxAnchorCentre(own.height) + verticalCenterOffset();
  if (target == owner_->parentItem())
    owner_->setPos(dx, dy);
  else if (isSibling(owner_, target))
    owner_->setPos(kxLinePosition(target, KxAnchorLeft) + dx,
                   kxLinePosition(target, KxAnchorTop) + dy);
}
