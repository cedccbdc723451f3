#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include <cstdint>

class KxGraphicsEditText;
class KxTextDocument;

// A single-line edit field: a skinned background with its five states and, 2 units inside it,
// the edit text item holding the document. Every unit entering or leaving the text reaches the
// edit's subscribers as a KxTextEditEvent.
class KxSimpleEdit : public KxWidgetItem {
  KX_CLASS(KxSimpleEdit)

 public:
  explicit KxSimpleEdit(KxGraphicsItem* parent = nullptr);

  // The child named "text"; the edit owns it.
  KxGraphicsEditText* editText() const { return text_; }
  // For appendText, clear, toText and addValidator.
  KxTextDocument* document() const;

 private:
  KxGraphicsEditText* text_;
  uint8_t reserved_ = 0;
};
