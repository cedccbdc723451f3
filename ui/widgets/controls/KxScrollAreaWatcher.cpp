/*
 * Forwards only geometry changes of the watched items to the area's geometryChanged, and each
 * forgotten item to forgetContent.
 */
#include "ui/widgets/controls/KxScrollAreaWatcher.h"

#include "ui/widgets/controls/KxScrollArea.h"

void KxScrollAreaWatcher::itemChanged(int maskBit, KxGraphicsItem*, const KxVariant&,
                                      const KxVariant&) {
  if (maskBit == GeometryMask) area_->geometryChanged();
}

void KxScrollAreaWatcher::forgetItem(KxGraphicsItem* item) { area_->forgetContent(item); }
