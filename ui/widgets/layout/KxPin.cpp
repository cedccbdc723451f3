/*
 * Each call goes to the item's own anchors, fetched or created once in the constructor; it sets
 * the offset before the line and returns the pin so that calls chain.
 */
#include "ui/widgets/layout/KxPin.h"

#include "ui/widgets/layout/KxAnchors.h"

KxPin::KxPin(KxGraphicsItem* item) : anchors_(KxAnchors::anchors(item)) {}

KxPin& KxPin::left(KxGraphicsItem* target, int line, double margin) {
  anchors_->setLeftMargin(margin);
  anchors_->setLeft({target, line});
  return *this;
}

KxPin& KxPin::right(KxGraphicsItem* target, int line, double margin) {
  anchors_->setRightMargin(margin);
  anchors_->setRight({target, line});
  return *this;
}

KxPin& KxPin::top(KxGraphicsItem* target, int line, double margin) {
  anchors_->setTopMargin(margin);
  anchors_->setTop({target, line});
  return *this;
}

KxPin& KxPin::bottom(KxGraphicsItem* target, int line, double margin) {
  anchors_->setBottomMargin(margin);
  anchors_->setBottom({target, line});
  return *this;
}

KxPin& KxPin::verticalCenter(KxGraphicsItem* target, int line, double offset) {
  anchors_->setVerticalCenterOffset(offset);
  anchors_->setVerticalCenter({target, line});
  return *this;
}

KxPin& KxPin::horizontalCenter(KxGraphicsItem* target, double offset) {
  anchors_->setHorizontalCenterOffset(offset);
  // There is no overload with a line: the item's centre always goes to the target's horizontal
  // centre.
  anchors_->setHorizontalCenter({target, KxAnchorHCenter});
  return *this;
}

KxPin& KxPin::fill(KxGraphicsItem* target, double margin) {
  // Margins set earlier keep their value: with left at 35 from left() and the rest at 0,
  // fill(target, 4) leaves left at 35 and sets the others to 4.
  anchors_->setMargins(margin);
  anchors_->setFill(target);
  return *this;
}
