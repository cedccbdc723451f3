#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"

class KxGraphicsItem;
class KxPainter;

// Draws item trees for one exposed scene rectangle: opacity multiplies down the tree, an item
// that is translucent or disabled is painted into an offscreen layer first and composited with
// its opacity (and grey when disabled), and the clip flags limit an item's own painting and
// its descendants'.
class KxSceneDrawer {
 public:
  KxSceneDrawer(KxPainter* painter, const KxTransform& view, const KxRectF& exposed)
      : painter_(painter), view_(view), exposed_(exposed) {}

  // parentOpacity and parentEnabled are what the item inherits.
  void draw(KxGraphicsItem* item, double parentOpacity, bool parentEnabled);

 private:
  void clipTo(KxGraphicsItem* item);
  void paintItem(KxGraphicsItem* item, double opacity, bool enabled);

  KxPainter* painter_;
  KxTransform view_;
  KxRectF exposed_;
};
