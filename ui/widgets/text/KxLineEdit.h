#pragma once

#include "ui/widgets/text/KxSimpleEdit.h"

// The edit the windows use; it differs from the simple edit by its class alone.
class KxLineEdit : public KxSimpleEdit {
  KX_CLASS(KxLineEdit)

 public:
  explicit KxLineEdit(KxGraphicsItem* parent = nullptr) : KxSimpleEdit(parent) {}
};
