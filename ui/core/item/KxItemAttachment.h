#pragma once

class KxGraphicsItem;

// Something bound to an item from a layer above the core (its anchor set, a running
// animation), so that the core can tell it when the item dies without knowing its kind.
class KxItemAttachment {
 public:
  virtual ~KxItemAttachment() = default;
  // The item is being destroyed, or stops its animations: stop and drop every pointer to it.
  virtual void itemDestroyed(KxGraphicsItem* item) = 0;
};
