#include "setup/windows/SetupPrompt.h"

#include "setup/windows/SetupSkinPieces.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"

namespace {

constexpr KxColor kWhite{255, 255, 255, 255};

}  // namespace

KxMessageBox* makeSetupPrompt(KxGraphicsItem* window) {
  auto* box = new KxMessageBox(window);
  KxGraphicsMarginsPixmapItem* panel = box->panelBackground();
  panel->setPixmap(setupImage("setup:prompt_bk.png"));
  panel->setMargins({0, 33, 1, 0});
  // The stretched centre is the panel's body.
  panel->setDrawCentre(true);
  // Setting the image gave the item the image's size: it fills the panel afresh.
  KxAnchors::removeAnchors(panel);
  KxAnchors::anchors(panel)->setFill(box->panel());
  box->setIcon(KxUrl("setup:checking.png"));
  box->setTitle(L"OrviZelo");
  box->titleTextItem()->setColor(kWhite);
  // Centred on the skin's 33-pixel title bar rather than on the box's taller title row.
  KxAnchors::anchors(box->titleTextItem())->setVerticalCenterOffset(-3);

  // NOTE: anchors follow their targets, not the item's own size: each button is sized first and
  // anchored afresh.
  KxPushButton* close = box->button(KxMessageBox::CloseButton);
  close->setSkin(closeButtonSkin());
  KxGraphicsItem* title = close->parentItem();
  KxAnchors::removeAnchors(close);
  kxPin(close).top(title, 2).right(title);

  KxPushButton* cancel = box->button(KxMessageBox::CancelButton);
  KxPushButton* ok = box->button(KxMessageBox::OkButton);
  KxGraphicsItem* row = cancel->parentItem();
  cancel->setSkin(textButtonSkin(), false);
  ok->setSkin(textButtonSkin(), false);
  cancel->setSize(70, 28);
  // The same size as its neighbour: the box gives its buttons no size of their own.
  ok->setSize(70, 28);
  KxAnchors::removeAnchors(cancel);
  kxPin(cancel).right(row, 13).verticalCenter(row);
  KxAnchors::removeAnchors(ok);
  kxPin(ok).right(cancel, KxAnchorLeft, 8).verticalCenter(row);
  return box;
}
