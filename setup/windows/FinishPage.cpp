#include "setup/windows/FinishPage.h"

#include "setup/windows/SetupSkinPieces.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/layout/KxColumnPositioner.h"

#include "ui/core/item/KxGraphicsSimpleTextItem.h"

namespace installer {

namespace {

constexpr KxColor kGrey{128, 128, 128, 255};

}  // namespace

FinishPage::FinishPage(KxGraphicsItem* page) {
  root_ = named(new KxWidgetItem(page), L"finishPage");
  root_->setCaptionMode(KxWidgetItem::Caption);
  root_->setAccessibleName(L"安装已完成！");
  KxAnchors::anchors(root_)->setFill(page);

  auto* label = named(new KxGraphicsSimpleTextItem(root_), L"finishLabel");
  label->setFontSize(14);
  label->setFontStyle(1);
  label->setColor(kGrey);
  label->setText(L"安装已完成！");
  kxPin(label).left(root_, 45).top(root_, 20);

  auto* column = named(new KxColumnPositioner(root_), L"choices");
  column->setSpacing(12);
  kxPin(column).top(label, KxAnchorBottom, 18).left(label, KxAnchorRight, -78);

  runCheckbox_ = named(new KxCheckBox(column), L"runZeloCheckbox");
  runCheckbox_->setText(L"立即运行OrviZelo");
  runCheckbox_->textItem()->setColor(kGrey);
  runCheckbox_->setChecked(true);
  autoRunCheckbox_ = named(new KxCheckBox(column), L"autoRunCheckbox");
  autoRunCheckbox_->setText(L"开机启动OrviZelo");
  autoRunCheckbox_->textItem()->setColor(kGrey);
  autoRunCheckbox_->setVisible(false);
}

}  // namespace installer
