#pragma once

#include "ui/core/item/KxItemChangeListener.h"

class KxScrollArea;

// Watches the geometry of a scroll area and of its content for the area, which owns it.
class KxScrollAreaWatcher : public KxItemChangeListener {
 public:
  explicit KxScrollAreaWatcher(KxScrollArea* area) : area_(area) {}

  void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                   const KxVariant& oldValue) override;
  void forgetItem(KxGraphicsItem* item) override;

 private:
  KxScrollArea* area_;
};
