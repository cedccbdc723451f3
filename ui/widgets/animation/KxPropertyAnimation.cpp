/*
 * Points a KxVariantAnimation at a graphics item through a weak reference and writes each new
 * value into the item's named property. Once the item is gone, values are dropped.
 */
#include "ui/widgets/animation/KxPropertyAnimation.h"

#include "ui/core/item/KxGraphicsItem.h"

KX_IMPLEMENT_CLASS(KxPropertyAnimation, KxVariantAnimation)

KxGraphicsItem* KxPropertyAnimation::target() const { return target_.as<KxGraphicsItem>(); }

void KxPropertyAnimation::attachItem(KxGraphicsItem* item) {
  KxAbstractAnimation::attachItem(item);
  target_ = KxWeakRef(item);
}

// Clears the target only when it is the item being detached; detaching any other item leaves the
// target as it was.
void KxPropertyAnimation::detachItem(KxGraphicsItem* item) {
  if (target_.get() == item) target_.reset();
}

void KxPropertyAnimation::updateCurrentValue(const KxVariant& value) {
  // target() is null once the weak reference has died. In that case the value is computed but
  // written nowhere.
  if (KxGraphicsItem* item = target()) item->setProperty(propertyName_, value);
}
