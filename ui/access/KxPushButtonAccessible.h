#pragma once

#include "ui/access/KxAccessibleInterface.h"

class KxPushButton;

// A push button: named by its label, and its default action presses it.
class KxPushButtonAccessible : public KxAccessibleInterface {
 public:
  explicit KxPushButtonAccessible(KxPushButton* button);

  // The factory the application registers for push buttons.
  static KxAccessibleInterface* create(KxRttiObject* object);

  // The label when the button shows one, else the usual name.
  KxString text(int kind) const override;
  KxString actionName() const override;
  // The click the button would get from the mouse; false for a disabled button.
  bool doAction() override;
};
