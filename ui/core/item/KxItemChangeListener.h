#pragma once

#include "ui/core/object/KxVariant.h"

class KxGraphicsItem;

// Told of an item's changes for the bits of its mask (anchors follow geometry this way). An
// item forgets its listeners when it dies, after telling them with forgetItem.
class KxItemChangeListener {
 public:
  enum Mask {
    GeometryMask = 1,  // rectangles in parent coordinates, new and old
    VisibilityMask = 4,
    DestructionMask = 16,
    PositionMask = 32,
  };

  virtual ~KxItemChangeListener() = default;
  virtual void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                           const KxVariant& oldValue) = 0;
  // The item is going away: drop every pointer to it.
  virtual void forgetItem(KxGraphicsItem* item) {}
};
