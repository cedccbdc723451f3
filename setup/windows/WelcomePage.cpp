#include "setup/windows/WelcomePage.h"

#include "install/InstallPath.h"
#include "setup/InstallDataFolders.h"
#include "setup/windows/FolderDialog.h"
#include "setup/windows/LicencePanel.h"
#include "setup/windows/SetupSkinPieces.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxCheckBoxEvent.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxLineEdit.h"
#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextEditEvent.h"
#include "ui/widgets/widget/KxClicks.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/resource/KxCursor.h"
#include "ui/core/view/KxWindow.h"

namespace installer {

namespace {

constexpr KxColor kGrey{128, 128, 128, 255};
constexpr KxColor kFieldText{119, 119, 119, 255};
constexpr KxColor kLinkColor{255, 136, 17, 255};
constexpr KxColor kLinkFocus{255, 136, 17, 48};
constexpr int kPathWidth = 120;  // display units: a wide character counts two

std::wstring toWide(const KxString& text) { return std::wstring(text.constData(), text.length()); }

// The hand while the pointer is over item; the cursor before it comes back when it leaves.
void showHandOver(KxEventSignalDispatch* signals) {
  signals->listen(KxHoverEnterEvent::staticClassInfo(), [](KxRttiObject*, KxEvent*) {
    KxCursor::saveCurrent();
    KxCursor::apply(KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::PointingHand)));
  });
  signals->listen(KxHoverLeaveEvent::staticClassInfo(),
                  [](KxRttiObject*, KxEvent*) { KxCursor::restoreSaved(); });
}

}  // namespace

WelcomePage::WelcomePage(KxGraphicsItem* page, KxFrameWindow* window,
                         std::function<void(bool)> onAgreement)
    : window_(window), onAgreement_(std::move(onAgreement)) {
  root_ = named(new KxWidgetItem(page), L"welcomePage");
  root_->setCaptionMode(KxWidgetItem::Caption);
  root_->setAccessibleName(L"欢迎使用OrviZelo");
  KxAnchors::anchors(root_)->setFill(page);
  buildPathArea();
  buildAgreement();
  licence_ = std::make_unique<LicencePanel>(root_);
  makeKeyboardReachable();
  setArchiveBytes(0);
}

WelcomePage::~WelcomePage() = default;

void WelcomePage::buildPathArea() {
  KxWidgetItem* page = root_;
  auto* caption = named(new KxGraphicsSimpleTextItem(page), L"folderCaption");
  caption->setFontStyle(1);
  caption->setFontSize(14);
  caption->setColor(kGrey);
  caption->setText(L"安装目录");
  caption->setHeight(16);
  kxPin(caption).left(page, 40).top(page, 40);

  auto* frame = named(new KxGraphicsMarginsPixmapItem(page), L"editFrame");
  frame->setPixmap(setupImage("setup:edit_bk.png"));
  kxPin(frame).top(caption, KxAnchorBottom, 2).left(page, 35).right(page, 35);

  // The field is made before the browse button beside it: keyboard focus follows that order.
  pathEdit_ = named(new KxLineEdit(frame), L"setupPathEdit");
  pathEdit_->background()->setVisible(false);
  KxCharFormat* format = pathEdit_->document()->charFormat(0);
  KxTextStyle style = format->textStyle();
  style.family = KxString(L"Courier New");
  style.size = 14;
  style.color = kFieldText;
  format->setTextStyle(style);
  pathEdit_->document()->addValidator(new KxNumWidthDocValidater(kPathWidth));

  browseButton_ = named(new KxPushButton(frame), L"broswerButton");
  browseButton_->setSkin(
      setupSkin("setup:broswer_bk.png", "setup:broswer_hover.png", "setup:broswer_press.png"));
  kxPin(browseButton_).right(frame, 14).verticalCenter(frame);
  showHandOver(browseButton_->signals());
  kxOnClick(browseButton_, [this] { browseFolder(); });

  kxPin(pathEdit_).left(frame, 8).right(browseButton_, KxAnchorLeft, 12).verticalCenter(frame);

  requireLabel_ = named(new KxGraphicsSimpleTextItem(page), L"requireLabel");
  requireLabel_->setColor(kGrey);
  kxPin(requireLabel_).top(frame, KxAnchorBottom, 8).left(page, 40);

  freeLabel_ = named(new KxGraphicsSimpleTextItem(page), L"freeLabel");
  freeLabel_->setColor(kGrey);
  anchorFreeLabel();
}

// Anchors follow their targets, not the label's own size: a label whose text changed is placed
// afresh, so that it keeps its right edge and its centre line.
void WelcomePage::anchorFreeLabel() {
  KxAnchors::removeAnchors(freeLabel_);
  kxPin(freeLabel_).right(freeLabel_->parentItem(), 45).verticalCenter(requireLabel_);
}

void WelcomePage::buildAgreement() {
  KxWidgetItem* page = root_;
  agreementCheckbox_ = named(new KxCheckBox(page), L"agreementCheckbox");
  agreementCheckbox_->setText(L"我已阅读了");
  agreementCheckbox_->textItem()->setColor(kFieldText);
  KxAnchors::anchors(agreementCheckbox_->textItem())->setVerticalCenterOffset(2);
  agreementCheckbox_->signals()->listen(
      KxCheckBoxEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent* event) {
        if (onAgreement_) onAgreement_(static_cast<KxCheckBoxEvent*>(event)->checked != 0);
      });
  if (onAgreement_) onAgreement_(false);

  // NOTE: the link is a text button, so that it takes the keyboard and screen readers see it
  // as what it does; its text item keeps the link's look.
  agreementLabel_ = named(new KxPushButton(page), L"agreementLabel");
  agreementLabel_->background()->setVisible(false);
  agreementLabel_->centerText();
  agreementLabel_->textItem()->setFontStyle(4);
  agreementLabel_->textItem()->setColor(kLinkColor);
  agreementLabel_->setText(L"使用协议");
  const KxRectF text = agreementLabel_->textItem()->rect();
  agreementLabel_->setSize(text.width, text.height);
  showHandOver(agreementLabel_->signals());
  kxOnClick(agreementLabel_, [this] { licence_->area()->setVisible(!licence_->area()->isVisible()); });
  kxPin(agreementLabel_).right(page, 36).verticalCenter(agreementCheckbox_, 2);

  kxPin(agreementCheckbox_).right(agreementLabel_, KxAnchorLeft, 0).bottom(page, 56);
}

// NOTE: the items were made in reading order (field, browse button, check box, licence link),
// and Tab follows the order they were made in.
void WelcomePage::makeKeyboardReachable() {
  browseButton_->setStateImage(KxGraphicsFrameItem::FocusSlot,
                               setupImage("setup:broswer_hover.png"));
  // What a screen reader calls the controls that show no text of their own.
  pathEdit_->setAccessibleName(L"安装目录");
  browseButton_->setAccessibleName(L"浏览");

  // The licence link has no skin of its own: its focus shows as a tint behind its text.
  focusTint_ = named(new KxGraphicsRectItem(agreementLabel_), L"focusTint");
  focusTint_->setColor(kLinkFocus);
  focusTint_->setZValue(-1);
  focusTint_->setVisible(false);
  kxPin(focusTint_).fill(agreementLabel_, -2);
  agreementLabel_->signals()->listen(KxFocusInEvent::staticClassInfo(),
                                     [this](KxRttiObject*, KxEvent*) { focusTint_->setVisible(true); });
  agreementLabel_->signals()->listen(
      KxFocusOutEvent::staticClassInfo(),
      [this](KxRttiObject*, KxEvent*) { focusTint_->setVisible(false); });
}

std::vector<KxWidgetItem*> WelcomePage::tabStops() const {
  return {pathEdit_, browseButton_, agreementCheckbox_, agreementLabel_};
}

void WelcomePage::setSetupPath(const std::wstring& path) {
  fillField(path);
  if (followsField_) return;
  followsField_ = true;
  pathEdit_->signals()->listen(KxTextEditEvent::staticClassInfo(),
                               [this](KxRttiObject*, KxEvent*) {
                                 if (!fillingField_) onPathEdited();
                               });
}

// The field's text replaced at once: one update of the path and the labels, not one a unit.
void WelcomePage::fillField(const std::wstring& path) {
  fillingField_ = true;
  KxTextDocument* document = pathEdit_->document();
  document->clear();
  document->appendText(KxString(path.c_str()));
  fillingField_ = false;
  pathEdit_->update();
  onPathEdited();
}

void WelcomePage::setArchiveBytes(uint64_t bytes) {
  if (bytes == 0) bytes = archiveResourceBytes();
  requiredSpace_ = requiredSpaceMB(bytes);
  requireLabel_->setText(bytes ? KxString(requiredSpaceText(requiredSpace_).c_str())
                               : KxString(L"所需空间："));
}

void WelcomePage::onPathEdited() {
  setupPath_ = toWide(pathEdit_->document()->toText());
  refreshFreeLabel();
}

void WelcomePage::refreshFreeLabel() {
  freeLabel_->setText(KxString(freeSpaceText(freeSpace(setupPath_)).c_str()));
  anchorFreeLabel();
}

double WelcomePage::freeSpace(const std::wstring& path) const {
  return freeSpace_ ? freeSpace_(path) : freeSpaceMB(path);
}

InstallFolder WelcomePage::judgedFolder() const {
  InstallFolder folder(setupPath_, longestItem_);
  if (folder.accepted()) folder.requireSpace(requiredSpace_, freeSpace(folder.text()));
  return folder;
}

void WelcomePage::browseFolder() {
  KxWindow* native = window_ ? window_->nativeWindow() : nullptr;
  const std::wstring path = installPathInFolder(pickFolder(native ? native->handle() : nullptr));
  if (!path.empty()) fillField(path);
}

}  // namespace installer
