#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxVariant.h"

class KxGraphicsItem;

// The scene as its items see it. The scene lives in the layer above the items, so items reach
// it only through these operations; KxGraphicsScene implements them.
class KxAbstractScene : public KxRttiObject {
 public:
  virtual void addItem(KxGraphicsItem* item) = 0;
  virtual void removeItem(KxGraphicsItem* item) = 0;
  // Scene rectangles to repaint.
  virtual void update(const KxRectF& sceneRect) = 0;
  virtual void markItemDirty(KxGraphicsItem* item, const KxRectF& sceneRect) = 0;
  // Called from every item's itemHasChanged.
  virtual void itemChanged(KxGraphicsItem* item, int change, const KxVariant& newValue,
                           const KxVariant& oldValue) = 0;
  // A scene item gained (false) or lost (true) its parent: keeps the top-level list in step.
  virtual void setTopLevel(KxGraphicsItem* item, bool topLevel) = 0;
  // The focus item while focus is active, else null.
  virtual KxGraphicsItem* activeFocusItem() const = 0;
};
