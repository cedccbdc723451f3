/*
 * Computes where an item's anchor lines lie and decides whether one item may anchor to another.
 * kxLinePosition reads the item's geometry, so its lines are in the parent's coordinates.
 * kxAdjustedLinePosition reads the bounding rect, so left and top are 0. Both take their centres
 * from kxAnchorCentre.
 */
#include "ui/widgets/layout/KxAnchorGeometry.h"

#include "ui/widgets/layout/KxAnchorLine.h"

#include "ui/core/item/KxGraphicsItem.h"

namespace {

// Items of this system have no baseline of their own.
constexpr double kBaselineOffset = 0;

}  // namespace

double kxAnchorCentre(double extent) {
  // The parity test uses only the whole part: 7.5 truncates to 7, which is odd, giving 4.25. -3
  // gives (-3 + 1) / 2 = -1.
  const long long whole = static_cast<long long>(extent);  // truncated towards zero
  return whole % 2 == 0 ? extent / 2 : (extent + 1) / 2;
}

double kxLinePosition(KxGraphicsItem* item, int kind) {
  const KxRectF g = item->geometry();
  switch (kind) {
    case KxAnchorLeft: return g.x;
    case KxAnchorRight: return g.x + g.width;
    case KxAnchorTop: return g.y;
    case KxAnchorBottom: return g.y + g.height;
    case KxAnchorHCenter: return g.x + kxAnchorCentre(g.width);
    case KxAnchorVCenter: return g.y + kxAnchorCentre(g.height);
    // With an offset of 0, the baseline is the top.
    case KxAnchorBaseline: return g.y + kBaselineOffset;
    // KxAnchorNone and any combination of bits land here.
    default: return 0;
  }
}

double kxAdjustedLinePosition(KxGraphicsItem* item, int kind) {
  const KxRectF r = item->boundingRect();
  switch (kind) {
    case KxAnchorRight: return r.width;
    case KxAnchorBottom: return r.height;
    case KxAnchorHCenter: return kxAnchorCentre(r.width);
    case KxAnchorVCenter: return kxAnchorCentre(r.height);
    case KxAnchorBaseline: return kBaselineOffset;
    default: return 0;
  }
}

bool kxIsParentOrSibling(const KxGraphicsItem* owner, const KxGraphicsItem* target) {
  if (!owner || !target) return false;
  return target == owner->parentItem() || target->parentItem() == owner->parentItem();
}
