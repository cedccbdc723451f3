/*
 * Walks an item tree depth first for Tab order. Children are read through childItems, so any
 * pending re-sort happens first.
 */
#include "ui/core/item/KxFocusChain.h"

#include "ui/core/item/KxGraphicsItem.h"

#include <algorithm>

KxGraphicsItem* kxNextInTreeOrder(KxGraphicsItem* item) {
  if (!item->childItems().empty()) return item->childItems().front();
  for (KxGraphicsItem* up = item; up->parentItem(); up = up->parentItem()) {
    const std::vector<KxGraphicsItem*>& siblings = up->parentItem()->childItems();
    auto it = std::find(siblings.begin(), siblings.end(), up);
    // With no later sibling here, the walk climbs and tries the parent's next sibling.
    if (it != siblings.end() && ++it != siblings.end()) return *it;
  }
  return item->topLevelItem();
}

KxGraphicsItem* kxPrevInTreeOrder(KxGraphicsItem* item) {
  KxGraphicsItem* parent = item->parentItem();
  if (!parent) return kxLastInTree(item);
  const std::vector<KxGraphicsItem*>& siblings = parent->childItems();
  auto it = std::find(siblings.begin(), siblings.end(), item);
  // A first child steps back to its parent; any other child steps to the deepest last item of the
  // previous sibling's subtree.
  if (it == siblings.begin() || it == siblings.end()) return parent;
  return kxLastInTree(*(it - 1));
}

KxGraphicsItem* kxLastInTree(KxGraphicsItem* item) {
  while (!item->childItems().empty()) item = item->childItems().back();
  return item;
}
