#pragma once

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/paint/KxTextStyle.h"

#include "base/KxString.h"

// One line of text in a text style copied from the default at construction; the item takes
// the measured size of its text whenever the text, family or size changes.
class KxGraphicsSimpleTextItem : public KxGraphicsItem {
  KX_CLASS(KxGraphicsSimpleTextItem)

 public:
  explicit KxGraphicsSimpleTextItem(KxGraphicsItem* parent = nullptr);

  const KxString& text() const { return text_; }
  void setText(const KxString& text);
  const KxTextStyle& textStyle() const { return style_; }
  void setFontFamily(const KxString& family);
  void setFontSize(double size);
  // GDI+ font style bits: 1 bold, 2 italic, 4 underline.
  void setFontStyle(int style);
  // Only repaints: the size does not depend on the colour.
  void setColor(const KxColor& color);
  void paint(KxPainter* painter, const KxStyleOption* option) override;

 private:
  void measure();

  KxString text_;
  KxTextStyle style_;
};
