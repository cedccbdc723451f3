/*
 * Tracks one view's chain of hovered items, held weakly, and sends hover leaves and enters as that
 * chain changes. update pops every entry above the ancestor it keeps, sending leaves, then pushes
 * the new items outermost first, sending enters. Dead entries are pruned whenever the top is read,
 * so items a handler deletes drop out.
 */
#include "ui/core/event/KxHoverStack.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/item/KxGraphicsItem.h"

#include <algorithm>

namespace {

bool acceptsHover(KxGraphicsItem* item) {
  return item && !item->isBeingDestroyed() && item->hasFlag(KxGraphicsItem::ItemAcceptsHover);
}

}  // namespace

void KxHoverStack::prune() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const KxWeakRef& ref) { return ref.isNull(); }),
                 entries_.end());
}

KxGraphicsItem* KxHoverStack::top() {
  prune();
  return entries_.empty() ? nullptr : entries_.back().as<KxGraphicsItem>();
}

void KxHoverStack::forget(KxGraphicsItem* item) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const KxWeakRef& ref) { return ref.get() == item; }),
                 entries_.end());
}

void KxHoverStack::popTo(KxGraphicsView* view, KxGraphicsItem* keep) {
  // NOTE: a leave handler may delete items or change the stack: it is read anew each time.
  for (KxGraphicsItem* item = top(); item && item != keep; item = top()) {
    // Popped before the leave is sent, so a handler that reads the stack already sees the item
    // gone.
    entries_.pop_back();
    if (acceptsHover(item)) {
      KxHoverLeaveEvent leave;
      KxEventDispatch::sendEventToItem(view, item, &leave);
    }
  }
}

void KxHoverStack::update(KxGraphicsView* view, KxGraphicsItem* hovered) {
  KxGraphicsItem* current = top();
  KxGraphicsItem* keep = hovered && current ? KxGraphicsItem::commonAncestor(hovered, current)
                                            : nullptr;
  while (keep && !acceptsHover(keep)) keep = keep->parentItem();
  if (keep && keep->topLevelItem() != hovered->topLevelItem()) keep = nullptr;
  const bool keepIsEntry = std::any_of(entries_.begin(), entries_.end(),
                                       [&](const KxWeakRef& ref) { return ref.get() == keep; });
  // keep must be on the stack: otherwise popTo would pop everything while the enter chain below
  // stopped at keep, leaving keep and its ancestors neither entered nor stacked.
  if (!keepIsEntry) keep = nullptr;
  // Leave handlers may delete hovered or keep; if keep dies, the chain runs up to the root.
  KxWeakRef hoveredRef(hovered);
  KxWeakRef keepRef(keep);
  popTo(view, keep);
  hovered = hoveredRef.as<KxGraphicsItem>();
  keep = keepRef.as<KxGraphicsItem>();
  std::vector<KxWeakRef> chain;
  for (KxGraphicsItem* item = hovered; item && item != keep; item = item->parentItem())
    chain.push_back(KxWeakRef(item));
  // Outermost first, so the innermost ends on top; an item an earlier enter handler destroyed is
  // skipped.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto* item = it->as<KxGraphicsItem>();
    if (!item || item->isBeingDestroyed()) continue;
    entries_.push_back(*it);
    if (acceptsHover(item)) {
      KxHoverEnterEvent enter;
      KxEventDispatch::sendEventToItem(view, item, &enter);
    }
  }
}

void KxHoverStack::leaveAll(KxGraphicsView* view) { popTo(view, nullptr); }
