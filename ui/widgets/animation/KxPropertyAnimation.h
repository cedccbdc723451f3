#pragma once

#include "ui/widgets/animation/KxVariantAnimation.h"

#include "ui/core/object/KxWeakRef.h"

#include <string>

class KxGraphicsItem;

// Writes its value into a named property of a target item ("opacity" for fades) while the
// target lives; a dead target is skipped and the animation runs out its time.
class KxPropertyAnimation : public KxVariantAnimation {
  KX_CLASS(KxPropertyAnimation)

 public:
  KxPropertyAnimation() = default;

  // Binds the animation to the item and aims it there.
  void setTarget(KxGraphicsItem* item) { attachItem(item); }
  KxGraphicsItem* target() const;
  void setPropertyName(const std::string& name) { propertyName_ = name; }
  const std::string& propertyName() const { return propertyName_; }

  void attachItem(KxGraphicsItem* item) override;
  void detachItem(KxGraphicsItem* item) override;

 protected:
  void updateCurrentValue(const KxVariant& value) override;

 private:
  KxWeakRef target_;
  std::string propertyName_;
};
