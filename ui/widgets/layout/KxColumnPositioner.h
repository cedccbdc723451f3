#pragma once

#include "ui/widgets/layout/KxBasePositioner.h"

// Places its visible children top to bottom; it becomes as high as they are with the spacing
// between them and as wide as the widest. An empty column reports minus the spacing.
class KxColumnPositioner : public KxBasePositioner {
  KX_CLASS(KxColumnPositioner)

 public:
  explicit KxColumnPositioner(KxGraphicsItem* parent = nullptr)
      : KxBasePositioner(Vertical, parent) {}

  void checkChildAnchors() override;

 protected:
  void placeChildren(KxSizeF* content) override;
};
