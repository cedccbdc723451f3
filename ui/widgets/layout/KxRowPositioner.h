#pragma once

#include "ui/widgets/layout/KxBasePositioner.h"

// Places its visible children left to right; it becomes as wide as they are with the spacing
// between them and as high as the highest. An empty row reports minus the spacing.
class KxRowPositioner : public KxBasePositioner {
  KX_CLASS(KxRowPositioner)

 public:
  explicit KxRowPositioner(KxGraphicsItem* parent = nullptr)
      : KxBasePositioner(Horizontal, parent) {}

  void checkChildAnchors() override;

 protected:
  void placeChildren(KxSizeF* content) override;
};
