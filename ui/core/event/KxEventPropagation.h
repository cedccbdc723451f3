#pragma once

class KxGraphicsItem;
class KxSceneEvent;

// How an event travels along the item tree from its target T. One loop does both directions:
//
// - Bubbling (the event's PropagateToChildren bit clear): T, then T's parent, and so on up.
// - Tunnelling (the bit set): T, then its descendants depth first, each item's children from
//   the last to the first (topmost first).
//
// An item I on the way is offered the event when all of these hold:
//   it is not being destroyed, it has a KxItemEventHandler, the event's acceptsItem(I) holds,
//   and I is T itself or its handler asks for events of that direction (HandlesBubbling,
//   HandlesTunnelling).
// The event's bubble (tunnel) depth is I's distance from T while I handles it.
//
// The journey stops when:
//   - a handler accepts: I becomes the event's acceptedBy;
//   - bubbling, the item just offered the event was destroyed meanwhile (its ancestors may
//     have gone with it); tunnelling skips the destroyed item's subtree and goes on;
//   - there is nowhere further to go.
// Items are held weakly across every handler call: a handler may delete its own item, an
// ancestor or any other item.
class KxEventPropagation {
 public:
  static void propagate(KxGraphicsItem* target, KxSceneEvent* event);

  // How deeply propagations are nested right now, for diagnostics.
  static int bubbleNesting();
  static int tunnelNesting();
};
