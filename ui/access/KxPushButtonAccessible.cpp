#include "ui/access/KxPushButtonAccessible.h"

#include "ui/widgets/controls/KxPushButton.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

KxPushButtonAccessible::KxPushButtonAccessible(KxPushButton* button)
    : KxAccessibleInterface(button, PushButtonRole) {}

KxAccessibleInterface* KxPushButtonAccessible::create(KxRttiObject* object) {
  auto* button = kxCast<KxPushButton>(object);
  return button ? new KxPushButtonAccessible(button) : nullptr;
}

KxString KxPushButtonAccessible::text(int kind) const {
  auto* button = kxCast<KxPushButton>(object());
  if (kind == Name && button && button->textItem() && !button->textItem()->text().isEmpty())
    return button->textItem()->text();
  return KxAccessibleInterface::text(kind);
}

KxString KxPushButtonAccessible::actionName() const { return KxString(L"Press"); }

bool KxPushButtonAccessible::doAction() {
  auto* button = kxCast<KxPushButton>(object());
  auto* scene = button ? kxCast<KxGraphicsScene>(button->scene()) : nullptr;
  if (!scene || !button->isEnabled()) return false;
  KxMouseClickedEvent click(button);
  KxEventDispatch::sendToItemVia(scene, button, &click);
  return true;
}
