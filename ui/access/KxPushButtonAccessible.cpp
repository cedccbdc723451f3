/*
 * Gives push buttons the push-button role, names them by their label and makes their default
 * action a click.
 */
#include "ui/access/KxPushButtonAccessible.h"

#include "ui/widgets/controls/KxPushButton.h"

#include "ui/core/item/KxGraphicsSimpleTextItem.h"

KxPushButtonAccessible::KxPushButtonAccessible(KxPushButton* button)
    : KxAccessibleInterface(button, PushButtonRole) {}

// Null for any object that is not a push button.
KxAccessibleInterface* KxPushButtonAccessible::create(KxRttiObject* object) {
  auto* button = kxCast<KxPushButton>(object);
  return button ? new KxPushButtonAccessible(button) : nullptr;
}

// A missing text item or an empty label falls back to the base name.
KxString KxPushButtonAccessible::text(int kind) const {
  auto* button = kxCast<KxPushButton>(object());
  if (kind == Name && button && button->textItem() && !button->textItem()->text().isEmpty())
    return button->textItem()->text();
  return KxAccessibleInterface::text(kind);
}

KxString KxPushButtonAccessible::actionName() const { return KxString(L"Press"); }

// Refuses a button that is detached from a scene or disabled; otherwise it clicks once and reports
// success.
bool KxPushButtonAccessible::doAction() {
  auto* button = kxCast<KxPushButton>(object());
  if (!button || !button->scene() || !button->isEnabled()) return false;
  button->click();
  return true;
}
