/*
 * Builds a message box: a hidden layer over its parent holding a 320 by 180 panel with rounded
 * clipping, a shadow border, a title strip, a button row and an icon-and-text content row. A click
 * on the layer starts a blink that animates the flash property, whose parity shows and hides the
 * border. Each of the three buttons calls answer, which walks up from the button to the box, hides
 * it, sends a KxMessageBoxEvent and defers its deletion. After that, answered_ turns show and any
 * further answer into no-ops.
 */
#include "ui/widgets/dialog/KxMessageBox.h"

#include "ui/widgets/animation/KxEasingCurve.h"
#include "ui/widgets/animation/KxPropertyAnimation.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/dialog/KxMessageBoxEvent.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxRowPositioner.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/object/KxPropertyRegistry.h"
#include "ui/core/paint/KxRegion.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <map>

KX_IMPLEMENT_CLASS(KxMessageBox, KxWidgetItem)

namespace {

constexpr double kPanelWidth = 320;
constexpr double kPanelHeight = 180;
constexpr int kPanelRadius = 6;
constexpr double kTitleHeight = 38;
constexpr double kButtonRowHeight = 40;
constexpr double kButtonGap = 20;

// The box's own properties, looked up before the item's.
const std::map<std::string, KxPropertyAccessor>& ownProperties() {
  // Built once on first use and shared by every box; the animation reaches flash by name through
  // it.
  static const std::map<std::string, KxPropertyAccessor> table = {
      {"flash",
       {[](const KxRttiObject* box) {
          return KxVariant(static_cast<const KxMessageBox*>(box)->flash());
        },
        [](KxRttiObject* box, const KxVariant& value) {
          static_cast<KxMessageBox*>(box)->setFlash(value.toInt());
        }}},
  };
  return table;
}

// Null for a name not in the table, which makes the callers fall back to the base class.
const KxPropertyAccessor* ownProperty(const std::string& name) {
  auto found = ownProperties().find(name);
  return found == ownProperties().end() ? nullptr : &found->second;
}

// The item's handler is dereferenced without a check, so each item passed here must have one.
void listenForClicks(KxGraphicsItem* item, KxItemEventHandler::Callback callback) {
  item->handler()->listen(KxMouseClickedEvent::staticClassInfo(), std::move(callback));
}

}  // namespace

KxMessageBox::KxMessageBox(KxGraphicsItem* parent) : KxWidgetItem(parent) {
  // Without a parent, the box gets no anchors and keeps its own geometry.
  if (parent) KxAnchors::anchors(this)->setFill(parent);
  setVisible(false);
  setZValue(10);
  setCaptionMode(AskParent);
  // Screen readers name every part that can take the focus, the box and its panel as well.
  setAccessibleName(L"msgBox");

  panel_ = new KxWidgetItem(this);
  panel_->setName(L"panel");
  panel_->setAccessibleName(L"msgBoxPanel");
  panel_->setSize(kPanelWidth, kPanelHeight);
  // The region rounds the panel's corners with radius 6, and the flag below cuts the children to
  // it.
  const KxRegion corners = KxRegion::roundRect(
      {0, 0, int(kPanelWidth) - 1, int(kPanelHeight) - 1}, kPanelRadius, kPanelRadius);
  panel_->setClipRegion(&corners);
  panel_->setFlag(ItemClipsChildrenToShape);
  KxAnchors::anchors(panel_)->setCenterIn(this);

  panelBackground_ = new KxGraphicsMarginsPixmapItem(panel_);
  KxAnchors::anchors(panelBackground_)->setFill(panel_);

  // The border is a child of the box, not the panel, so the panel's clip does not cut it. The -5
  // margins stretch it 5 units past the panel on every side.
  border_ = new KxGraphicsMarginsPixmapItem(this);
  border_->setName(L"border");
  border_->setPixmap(KxPixmap(KxUrl("kxgui:shadow.png")));
  border_->setMargins({12, 12, 12, 12});
  border_->setZValue(1);
  KxAnchors* borderAnchors = KxAnchors::anchors(border_);
  borderAnchors->setMargins(-5);
  borderAnchors->setFill(panel_);

  // The title and button strips are made first so that the content strip can anchor between them.
  // Of the panel's 180, title 38 and buttons 40 leave 102 for the content.
  KxGraphicsItem* title = addStrip(kTitleHeight, KxAnchorTop, {panel_, KxAnchorTop});
  buildTitle(title);
  KxGraphicsItem* buttons = addStrip(kButtonRowHeight, KxAnchorBottom, {panel_, KxAnchorBottom});
  buildButtons(buttons);
  KxGraphicsItem* content = addStrip(0, KxAnchorTop, {title, KxAnchorBottom});
  KxAnchors::anchors(content)->setBottom({buttons, KxAnchorTop});
  buildContent(content);

  // Starts the blink when the click reaches the box's own handler.
  listenForClicks(this, [](KxGraphicsItem* box, KxEvent*) {
    static_cast<KxMessageBox*>(box)->startFlash();
  });
}

// A plain item across the panel whose edge (top or bottom) is tied to line.
KxGraphicsItem* KxMessageBox::addStrip(double height, int edge, const KxAnchorLine& line) {
  auto* strip = new KxGraphicsItem(panel_);
  strip->setHeight(height);
  KxAnchors* anchors = KxAnchors::anchors(strip);
  anchors->setLeft({panel_, KxAnchorLeft});
  anchors->setRight({panel_, KxAnchorRight});
  anchors->setAnchorLine(edge, line);
  return strip;
}

void KxMessageBox::buildTitle(KxGraphicsItem* area) {
  titleIcon_ = new KxGraphicsPixmapItem(area);
  KxAnchors* iconAnchors = KxAnchors::anchors(titleIcon_);
  iconAnchors->setLeftMargin(8);
  iconAnchors->setLeft({area, KxAnchorLeft});
  iconAnchors->setVerticalCenter({area, KxAnchorVCenter});

  titleText_ = new KxGraphicsSimpleTextItem(area);
  KxAnchors* textAnchors = KxAnchors::anchors(titleText_);
  textAnchors->setLeft({titleIcon_, KxAnchorRight});
  textAnchors->setVerticalCenter({area, KxAnchorVCenter});

  close_ = new KxPushButton(area);
  close_->setStateImageAndSize(KxPixmap(KxUrl("kxgui:close_normal.png")));
  // Slots 1 and 2 take the hover and press images, sized by the normal image above.
  close_->setStateImage(1, KxPixmap(KxUrl("kxgui:close_hover.png")));
  close_->setStateImage(2, KxPixmap(KxUrl("kxgui:close_down.png")));
  close_->setName(L"closed");
  close_->setAccessibleName(L"msgBoxCloseBtn");
  KxAnchors* closeAnchors = KxAnchors::anchors(close_);
  closeAnchors->setTop({area, KxAnchorTop});
  closeAnchors->setRight({area, KxAnchorRight});
  listenForClicks(close_, [](KxGraphicsItem* button, KxEvent*) {
    answer(static_cast<KxPushButton*>(button));
  });
}

void KxMessageBox::buildButtons(KxGraphicsItem* area) {
  // Cancle is tied to the row's right edge and OK to Cancle's left, each 20 in, so OK sits left of
  // Cancle.
  cancel_ = addButton(area, L"Cancle", {area, KxAnchorRight});
  cancel_->setName(L"cancle");
  cancel_->setAccessibleName(L"msgBoxCancelBtn");
  ok_ = addButton(area, L"OK", {cancel_, KxAnchorLeft});
  ok_->setName(L"ok");
  ok_->setAccessibleName(L"msgBoxOkBtn");
}

// A centred-text button 20 units left of right, centred in the row.
KxPushButton* KxMessageBox::addButton(KxGraphicsItem* area, const wchar_t* text,
                                      const KxAnchorLine& right) {
  auto* button = new KxPushButton(area);
  button->centerText();
  button->setText(text);
  KxAnchors* anchors = KxAnchors::anchors(button);
  anchors->setRightMargin(kButtonGap);
  anchors->setRight(right);
  anchors->setVerticalCenter({area, KxAnchorVCenter});
  listenForClicks(button, [](KxGraphicsItem* clicked, KxEvent*) {
    answer(static_cast<KxPushButton*>(clicked));
  });
  return button;
}

void KxMessageBox::buildContent(KxGraphicsItem* area) {
  // The row lays the icon and the text side by side, 15 apart.
  row_ = new KxRowPositioner(area);
  row_->setSpacing(15);

  icon_ = new KxGraphicsPixmapItem(row_);
  icon_->setAccessibleName(L"msgBoxIcon");
  KxAnchors::anchors(icon_)->setVerticalCenter({row_, KxAnchorVCenter});

  text_ = new KxGraphicsSimpleTextItem(row_);
  text_->setAccessibleName(L"msgBoxText");
  KxAnchors::anchors(text_)->setVerticalCenter({row_, KxAnchorVCenter});
  centreRow();
}

void KxMessageBox::show() {
  // A box that has been answered stays hidden for good.
  if (answered_) return;
  setVisible(true);
  // Clears the scene's pressed-role item while the box appears.
  if (auto* scene = this->scene()) scene->setRole(KxGraphicsScene::PressedRole, nullptr);
}

void KxMessageBox::setTitle(const KxString& text) { titleText_->setText(text); }

void KxMessageBox::setText(const KxString& text) {
  text_->setText(text);
  centreRow();
}

void KxMessageBox::setIcon(const KxUrl& url) {
  icon_->setPixmap(KxPixmap(url));
  centreRow();
}

// Anchors follow the area, not the row's own size: a row that grew is centred afresh.
void KxMessageBox::centreRow() {
  KxGraphicsItem* area = row_->parentItem();
  KxAnchors::removeAnchors(row_);
  KxAnchors::anchors(row_)->setCenterIn(area);
}

void KxMessageBox::setButtonText(int which, const KxString& text) {
  if (KxPushButton* target = button(which)) target->setText(text);
}

// Returns null for an unknown id, which setButtonText then ignores.
KxPushButton* KxMessageBox::button(int which) const {
  switch (which) {
    case OkButton: return ok_;
    case CancelButton: return cancel_;
    case CloseButton: return close_;
    default: return nullptr;
  }
}

void KxMessageBox::setFlash(int value) {
  flash_ = value;
  // Even values show the border and odd ones hide it, so as the animation sweeps the integer, each
  // step flips it and the border blinks.
  border_->setVisible(value % 2 == 0);
}

void KxMessageBox::setProperty(const std::string& name, const KxVariant& value) {
  // The box's own table is consulted before the base, for reads, writes and lookups alike.
  if (const KxPropertyAccessor* own = ownProperty(name))
    own->setter(this, value);
  else
    KxWidgetItem::setProperty(name, value);
}

KxVariant KxMessageBox::property(const std::string& name) const {
  if (const KxPropertyAccessor* own = ownProperty(name)) return own->getter(this);
  return KxWidgetItem::property(name);
}

bool KxMessageBox::hasProperty(const std::string& name) const {
  return ownProperty(name) || KxWidgetItem::hasProperty(name);
}

void KxMessageBox::startFlash() {
  // The weak reference stays set while a blink runs. DeleteWhenStopped deletes the animation at
  // the end, which clears the reference so a later click can blink again.
  if (!flashAnimation_.isNull()) return;
  auto* blink = new KxPropertyAnimation;
  if (!blink) return;  // the pool is exhausted: no blink
  blink->setTarget(this);
  blink->setPropertyName("flash");
  blink->setStartValue(kFlashFrom);
  blink->setEndValue(kFlashTo);
  blink->setEasingCurve(KxEasingCurve(KxEasingCurve::Linear));
  blink->setDuration(kFlashMs);
  flashAnimation_ = KxWeakRef(blink);
  blink->start(KxAbstractAnimation::DeleteWhenStopped);
}

// Button, its row area, the panel, the box.
void KxMessageBox::answer(KxPushButton* button) {
  KxGraphicsItem* area = button->parentItem();
  KxGraphicsItem* panel = area ? area->parentItem() : nullptr;
  auto* box = kxCast<KxMessageBox>(panel ? panel->parentItem() : nullptr);
  // answered_ is set before hiding and dispatch, so a second click during dispatch, or a later
  // show, is ignored.
  if (!box || box->answered_) return;
  box->answered_ = true;
  box->setVisible(false);
  // NOTE: a subscriber may close the window and take the box with it; it is deleted later
  // only while it still exists.
  KxWeakRef alive(box);
  if (auto* scene = box->scene()) {
    KxMessageBoxEvent event;
    event.button = button;
    // The event goes to the box through its scene; a box outside any scene is hidden and deleted
    // without it.
    KxEventDispatch::sendToItemVia(scene, box, &event);
  }
  if (auto* still = alive.as<KxMessageBox>()) deleteLater(still);
}
