#pragma once

#include "ui/core/scene/KxGraphicsSceneIndex.h"

#include <vector>

// The plain index: a list of every item of the scene; its estimate is every top-level item.
class KxGraphicsSceneLinearIndex : public KxGraphicsSceneIndex {
  KX_CLASS(KxGraphicsSceneLinearIndex)

 public:
  explicit KxGraphicsSceneLinearIndex(KxGraphicsScene* scene) : KxGraphicsSceneIndex(scene) {}

  std::vector<KxGraphicsItem*> estimateTopLevelItems(const KxRectF& rect, int order) override;
  void addItem(KxGraphicsItem* item) override;
  void removeItem(KxGraphicsItem* item) override;
  void clear() override { items_.clear(); }
  const std::vector<KxGraphicsItem*>& items() const { return items_; }

 private:
  std::vector<KxGraphicsItem*> items_;
};
