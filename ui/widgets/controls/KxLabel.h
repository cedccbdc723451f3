#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include "base/KxString.h"

class KxGraphicsSimpleTextItem;

// A passive text: it takes no input and fits itself to its text with inner margins of 2.
class KxLabel : public KxWidgetItem {
  KX_CLASS(KxLabel)

 public:
  explicit KxLabel(KxGraphicsItem* parent = nullptr);

  // Sets the text and refits the label around it.
  void setText(const KxString& text);
  KxGraphicsSimpleTextItem* textItem() const { return text_; }

 private:
  KxGraphicsSimpleTextItem* text_;
  KxMargins margins_{2, 2, 2, 2};
};
