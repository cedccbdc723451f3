#include "ui/core/event/KxEventPropagation.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxWeakRef.h"

#include <vector>

namespace {

int bubbling = 0;
int tunnelling = 0;

struct NestingCount {
  explicit NestingCount(int& count) : count(count) { ++count; }
  ~NestingCount() { --count; }
  int& count;
};

struct Step {
  KxWeakRef item;
  int depth;
};

// Offers the event to item by the rules in the header; true when it was handled there.
void offer(KxGraphicsItem* item, KxSceneEvent* event, int depth, bool up) {
  auto* handler = item->handler();
  if (!handler || !event->acceptsItem(item)) return;
  const int direction = up ? KxItemEventHandler::HandlesBubbling
                           : KxItemEventHandler::HandlesTunnelling;
  if (depth > 0 && !(handler->flags() & direction)) return;
  if (up)
    event->setBubbleDepth(depth);
  else
    event->setTunnelDepth(depth);
  event->mapToItem(item);
  handler->take(event);
}

}  // namespace

void KxEventPropagation::propagate(KxGraphicsItem* target, KxSceneEvent* event) {
  if (!target || !event) return;
  const bool up = !(event->flags() & KxEvent::PropagateToChildren);
  NestingCount nesting(up ? bubbling : tunnelling);
  std::vector<Step> pending{{KxWeakRef(target), 0}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    KxGraphicsItem* item = step.item.as<KxGraphicsItem>();
    if (!item || item->isBeingDestroyed()) {
      if (up) return;
      continue;
    }
    offer(item, event, step.depth, up);
    // NOTE: the handler may have deleted item, its ancestors or anything else.
    item = step.item.as<KxGraphicsItem>();
    if (item && item->isBeingDestroyed()) item = nullptr;
    if (event->isAccepted()) {
      event->setAcceptedBy(item);
      return;
    }
    if (!item) {
      if (up) return;
      continue;
    }
    if (up) {
      if (KxGraphicsItem* parent = item->parentItem())
        pending.push_back({KxWeakRef(parent), step.depth + 1});
    } else {
      // Pushed first to last, so the last (topmost) child comes off the stack first.
      for (KxGraphicsItem* child : item->childItems())
        pending.push_back({KxWeakRef(child), step.depth + 1});
    }
  }
}

int KxEventPropagation::bubbleNesting() { return bubbling; }

int KxEventPropagation::tunnelNesting() { return tunnelling; }
