#pragma once

#include "ui/widgets/layout/KxAnchorLine.h"

class KxAnchors;
class KxGraphicsItem;

// A compact way to write an item's anchors: each call ties one line of the item to a line of
// another item, with its margin (or offset, for a centre), and returns the pin for the next.
//   kxPin(field).top(caption, KxAnchorBottom, 2).left(page, 35).right(page, 35);
// Without a line, an edge is tied to the same edge of the target. The margin is set before the
// line, as placement expects, and the anchors are the item's own (KxAnchors::anchors).
class KxPin {
 public:
  explicit KxPin(KxGraphicsItem* item);

  KxPin& left(KxGraphicsItem* target, double margin = 0) {
    return left(target, KxAnchorLeft, margin);
  }
  KxPin& left(KxGraphicsItem* target, int line, double margin);
  KxPin& right(KxGraphicsItem* target, double margin = 0) {
    return right(target, KxAnchorRight, margin);
  }
  KxPin& right(KxGraphicsItem* target, int line, double margin);
  KxPin& top(KxGraphicsItem* target, double margin = 0) { return top(target, KxAnchorTop, margin); }
  KxPin& top(KxGraphicsItem* target, int line, double margin);
  KxPin& bottom(KxGraphicsItem* target, double margin = 0) {
    return bottom(target, KxAnchorBottom, margin);
  }
  KxPin& bottom(KxGraphicsItem* target, int line, double margin);
  // The item's centre lines on target's, or on line of target, moved by offset.
  KxPin& verticalCenter(KxGraphicsItem* target, double offset = 0) {
    return verticalCenter(target, KxAnchorVCenter, offset);
  }
  KxPin& verticalCenter(KxGraphicsItem* target, int line, double offset);
  KxPin& horizontalCenter(KxGraphicsItem* target, double offset = 0);
  // The item fills target, inside margin on every side.
  KxPin& fill(KxGraphicsItem* target, double margin = 0);

  KxAnchors* anchors() const { return anchors_; }

 private:
  KxAnchors* anchors_;
};

inline KxPin kxPin(KxGraphicsItem* item) { return KxPin(item); }
