#pragma once

#include "ui/core/object/KxWeakRef.h"

#include <vector>

class KxGraphicsView;
class KxGraphicsItem;

// The chain of items the mouse is over, outermost first, as one view saw it last. Entries are
// held weakly; an item leaving the scene is forgotten.
class KxHoverStack {
 public:
  // Makes hovered (null: nothing) the innermost entry. A = the common ancestor of hovered and
  // the current innermost entry, raised to the nearest one that accepts hover (none across two
  // top-level items); the entries above A get a leave, innermost first, and the chain from
  // hovered up to A an enter, outermost first, each sent through view. Only items that accept
  // hover are sent anything.
  void update(KxGraphicsView* view, KxGraphicsItem* hovered);
  // Sends every entry a leave, innermost first, and empties the stack.
  void leaveAll(KxGraphicsView* view);
  void forget(KxGraphicsItem* item);
  // The innermost entry still alive, or null.
  KxGraphicsItem* top();
  bool empty() { return top() == nullptr; }

 private:
  void prune();
  // Pops down to keep (null: everything), sending leaves.
  void popTo(KxGraphicsView* view, KxGraphicsItem* keep);

  std::vector<KxWeakRef> entries_;
};
