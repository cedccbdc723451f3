#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"
#include "ui/core/object/KxRttiObject.h"

#include <functional>
#include <vector>

class KxGraphicsItem;
class KxGraphicsScene;

// Spatial queries over a scene's items. Queries walk the top-level items topmost first and
// collect matches depth first, children (topmost first) before their parent; an invisible
// item and its subtree never match, and the children of an item that clips them are visited
// only when the item itself matches.
class KxGraphicsSceneIndex : public KxRttiObject {
  KX_CLASS(KxGraphicsSceneIndex)

 public:
  enum SelectionMode { ContainsItemShape = 0, IntersectsItemShape = 1 };
  enum SortOrder { AscendingOrder = 0, DescendingOrder = 1 };

  explicit KxGraphicsSceneIndex(KxGraphicsScene* scene) : scene_(scene) {}
  KxGraphicsScene* scene() const { return scene_; }

  // transform, when given, maps scene to device coordinates on top of each item's own.
  virtual std::vector<KxGraphicsItem*> itemsInRect(const KxRectF& rect, int mode, int order,
                                                   const KxTransform* transform);
  virtual std::vector<KxGraphicsItem*> itemsAtPoint(const KxPointF& point, int mode, int order,
                                                    const KxTransform* transform);
  // Top-level items that may meet rect, in the order asked for.
  virtual std::vector<KxGraphicsItem*> estimateTopLevelItems(const KxRectF& rect, int order) = 0;
  virtual void addItem(KxGraphicsItem* item) = 0;
  virtual void removeItem(KxGraphicsItem* item) = 0;
  virtual void removeItemBeingDestroyed(KxGraphicsItem* item) { removeItem(item); }
  virtual void clear() = 0;

 protected:
  KxGraphicsSceneIndex() = default;

 private:
  using Tester = std::function<bool(KxGraphicsItem*, const KxTransform&)>;
  std::vector<KxGraphicsItem*> collect(const Tester& tester, int order,
                                       const KxTransform* transform);
  void collectFrom(KxGraphicsItem* item, const Tester& tester, const KxTransform* transform,
                   std::vector<KxGraphicsItem*>& out);

  KxGraphicsScene* scene_ = nullptr;
};
