#include "setup/windows/LicencePanel.h"

#include "setup/windows/SetupSkinPieces.h"

#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/layout/KxColumnPositioner.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/resource/KxResourceLib.h"

namespace installer {

namespace {

constexpr KxColor kLicenceColor{49, 49, 49, 255};

}  // namespace

LicencePanel::LicencePanel(KxGraphicsItem* page) {
  licenceArea_ = named(new KxGraphicsMarginsPixmapItem(page), L"licenceArea");
  KxAnchors* a = KxAnchors::anchors(licenceArea_);
  a->setBottomMargin(70);
  a->setFill(page);
  licenceArea_->setVisible(false);

  auto* frame = named(new KxGraphicsMarginsPixmapItem(licenceArea_), L"licenceFrame");
  frame->setPixmap(setupImage("setup:licence_bk.png"));
  frame->setMargins({6, 0, 100, 0});
  frame->setDrawCentre(true);
  kxPin(frame).top(licenceArea_).left(licenceArea_).right(licenceArea_);

  auto* area = named(new KxScrollArea(frame), L"licenceScollArea");
  licenceScrollArea_ = area;
  area->background()->setVisible(false);
  a = KxAnchors::anchors(area);
  a->setBottomMargin(8);
  a->setFill(frame);

  auto* column = named(new KxColumnPositioner(area), L"licenceColumn");
  kxPin(column).left(area, 12).right(area, 20);
  auto* spacer = new KxGraphicsItem(column);
  spacer->setSize(1, 10);

  licenceText_ = named(new KxGraphicsSimpleTextItem(column), L"licenceText");
  licenceText_->setColor(kLicenceColor);
  const KxByteArray bytes = KxResourceLib::instance().load(KxUrl("setup:licence_zh-CN.txt"));
  const KxString text = KxString::fromUtf8(bytes.constData(), bytes.size());
  licenceText_->setText(text);
  // Wrapped at the column's width, so that the area scrolls it.
  const double width = area->rect().width - 12 - 20;
  const KxRectF wrapped =
      KxTextMeasurer::instance().measure(text.constData(), text.length(), licenceText_->textStyle(), width);
  licenceText_->setSize(width, wrapped.height);
  // A wheel line is a line of the licence.
  area->setLineStep(
      KxTextMeasurer::instance().measure(L"\u534f", 1, licenceText_->textStyle(), width).height);
  area->setContent(column);
  area->setAccessibleName(L"协议内容");
}

}  // namespace installer
