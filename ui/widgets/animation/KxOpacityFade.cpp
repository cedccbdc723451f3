/*
 * Builds a property animation on item's "opacity" from `from` to `to` over ms milliseconds with
 * the given curve. It starts the animation with DeleteWhenStopped, so the caller keeps no pointer
 * to it.
 */
#include "ui/widgets/animation/KxOpacityFade.h"

#include "ui/widgets/animation/KxPropertyAnimation.h"

bool kxFadeOpacity(KxGraphicsItem* item, double from, double to, int ms,
                   KxEasingCurve::Type curve) {
  auto* fade = new KxPropertyAnimation;
  if (!fade) return false;
  fade->setTarget(item);
  fade->setPropertyName("opacity");
  fade->setStartValue(from);
  fade->setEndValue(to);
  fade->setEasingCurve(KxEasingCurve(curve));
  fade->setDuration(ms);
  fade->start(KxAbstractAnimation::DeleteWhenStopped);
  return true;
}
