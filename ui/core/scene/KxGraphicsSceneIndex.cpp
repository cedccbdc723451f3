/*
 * Answers rectangle and point queries by walking each top-level item and its subtree with a test
 * function. Each test uses the item's scene transform combined with the optional device transform.
 * collect gathers matches topmost first and reverses them when ascending order is asked for.
 * Concrete indexes supply the top-level list and do the add, remove and clear bookkeeping.
 */
#include "ui/core/scene/KxGraphicsSceneIndex.h"

#include "ui/core/geometry/KxRectMath.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <algorithm>

KX_IMPLEMENT_ABSTRACT_CLASS(KxGraphicsSceneIndex, KxRttiObject)

namespace {

// The item's scene transform is applied first, then the device transform, as their product in that
// order.
KxTransform deviceTransform(KxGraphicsItem* item, const KxTransform* transform) {
  return transform ? item->sceneTransform() * *transform : item->sceneTransform();
}

}  // namespace

std::vector<KxGraphicsItem*> KxGraphicsSceneIndex::itemsInRect(const KxRectF& rect, int mode,
                                                               int order,
                                                               const KxTransform* transform) {
  return collect(
      [&](KxGraphicsItem* item, const KxTransform& device) {
        // Contains mode needs the whole mapped bounding rect inside rect; the other mode needs
        // only an overlap.
        const KxRectF itemRect = device.mapRect(item->boundingRect());
        return mode == ContainsItemShape ? kxContains(rect, itemRect)
                                         : kxIntersects(rect, itemRect);
      },
      order, transform);
}

// The selection mode is not used here: the point is mapped back into item coordinates through the
// inverted transform and tested against the bounding rect.
std::vector<KxGraphicsItem*> KxGraphicsSceneIndex::itemsAtPoint(const KxPointF& point, int,
                                                                int order,
                                                                const KxTransform* transform) {
  return collect(
      [&](KxGraphicsItem* item, const KxTransform& device) {
        return kxContains(item->boundingRect(), device.inverted().map(point));
      },
      order, transform);
}

std::vector<KxGraphicsItem*> KxGraphicsSceneIndex::collect(const Tester& tester, int order,
                                                           const KxTransform* transform) {
  std::vector<KxGraphicsItem*> out;
  // An empty rect is passed to get the top-level list from the concrete index, and every item it
  // returns is walked.
  for (KxGraphicsItem* top : estimateTopLevelItems(KxRectF(), DescendingOrder))
    collectFrom(top, tester, transform, out);
  if (order == AscendingOrder) std::reverse(out.begin(), out.end());
  return out;
}

void KxGraphicsSceneIndex::collectFrom(KxGraphicsItem* item, const Tester& tester,
                                       const KxTransform* transform,
                                       std::vector<KxGraphicsItem*>& out) {
  if (!item->isVisible()) return;
  const bool matches = tester(item, deviceTransform(item, transform));
  const bool clipsChildren = item->hasFlag(KxGraphicsItem::ItemClipsChildrenToShape);
  // Children are visited in reverse of childItems and pushed before their parent, so the list
  // comes out topmost first; a clipping item that misses prunes its whole subtree.
  if (!clipsChildren || matches) {
    const std::vector<KxGraphicsItem*>& children = item->childItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      collectFrom(*it, tester, transform, out);
  }
  if (matches) out.push_back(item);
}
