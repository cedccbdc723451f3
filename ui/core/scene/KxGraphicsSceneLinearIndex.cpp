/*
 * Keeps every added item in a plain vector in the order added, while an area query ignores its
 * rectangle and answers with all top-level items, taken from the scene rather than from that
 * vector.
 */
#include "ui/core/scene/KxGraphicsSceneLinearIndex.h"

#include "ui/core/scene/KxGraphicsScene.h"

#include <algorithm>

KX_IMPLEMENT_CLASS_RECORD(KxGraphicsSceneLinearIndex, KxGraphicsSceneIndex,
                          KxClassCodes::KxGraphicsSceneLinearIndex, nullptr)

std::vector<KxGraphicsItem*> KxGraphicsSceneLinearIndex::estimateTopLevelItems(const KxRectF&,
                                                                               int order) {
  std::vector<KxGraphicsItem*> items = scene()->topLevelItems();
  // DescendingOrder only reverses the scene's list; any other order value returns the list as the
  // scene gives it.
  if (order == DescendingOrder) std::reverse(items.begin(), items.end());
  return items;
}

void KxGraphicsSceneLinearIndex::addItem(KxGraphicsItem* item) { items_.push_back(item); }

void KxGraphicsSceneLinearIndex::removeItem(KxGraphicsItem* item) {
  // Erase-remove drops every copy of item and keeps the others in order; an item that was never
  // added leaves the list unchanged.
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
}
