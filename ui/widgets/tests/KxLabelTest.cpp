/*
 * Both the label and the image widget take their content's size plus two units on every side and
 * place the content at (2, 2).
 */
#include "ui/widgets/controls/KxImageWidget.h"
#include "ui/widgets/controls/KxLabel.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

namespace {

using KxLabelTest = GdiplusTest;

TEST_F(KxLabelTest, ALabelIsFourLargerThanItsTextAndTakesNoInput) {
  KxLabel label;
  label.setText(L"OrviZelo 安装");
  const KxRectF text = label.textItem()->rect();
  ASSERT_GT(text.width, 0);
  EXPECT_EQ(rectText(label.rect()), rectText({0, 0, text.width + 4, text.height + 4}));
  const KxRectF placed = label.textItem()->geometry();
  EXPECT_DOUBLE_EQ(placed.x, 2);
  EXPECT_DOUBLE_EQ(placed.y, 2);
  // The label takes no mouse button, hover or input blocking, so input over it is not held back by
  // it.
  EXPECT_EQ(label.acceptedMouseButtons(), 0u);
  EXPECT_FALSE(label.hasFlag(KxGraphicsItem::ItemAcceptsHover));
  EXPECT_FALSE(label.hasFlag(KxGraphicsItem::ItemBlocksInput));
}

TEST_F(KxLabelTest, AnImageWidgetFitsItsImageWithMarginsOfTwo) {
  KxPixmap head(KxUrl("kxgui:head.png"));
  // The size check needs the image loaded from the kxgui resource first, so a failed load stops
  // the test.
  ASSERT_FALSE(head.isNull());
  KxImageWidget widget;
  widget.setImage(head);
  EXPECT_EQ(rectText(widget.rect()), rectText({0, 0, head.width() + 4.0, head.height() + 4.0}));
  const KxRectF image = widget.imageItem()->geometry();
  EXPECT_DOUBLE_EQ(image.x, 2);
  EXPECT_DOUBLE_EQ(image.y, 2);
}

}  // namespace
