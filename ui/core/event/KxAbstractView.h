#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/scene/KxSceneUpdateTarget.h"

class KxGraphicsScene;
class KxPainter;
class KxViewEventHandler;

// A view as events and handlers see it: the receiver of sendEvent. The view lives in the layer
// above the events, so they reach it only through these operations; KxGraphicsView implements
// them.
class KxAbstractView : public KxRttiObject, public KxSceneUpdateTarget {
 public:
  virtual KxGraphicsScene* scene() const = 0;
  // Owned by the view; null: none.
  virtual KxViewEventHandler* handler() const = 0;
  // View coordinates to scene coordinates.
  virtual KxPointF mapToScene(const KxPointF& point) const = 0;
  // Paints the exposed window rectangle (empty: the whole viewport) with painter.
  virtual void drawViewPort(KxPainter* painter, const KxRectF& exposed) = 0;
  // The window's client area changed size.
  virtual void resizeView(double clientWidth, double clientHeight) = 0;

  // The view behind one of a scene's update targets, or null when it is not a view.
  static KxAbstractView* fromUpdateTarget(KxSceneUpdateTarget* target) {
    return dynamic_cast<KxAbstractView*>(target);
  }
};
