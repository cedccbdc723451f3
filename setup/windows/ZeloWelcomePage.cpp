// The wizard's welcome page: install folder with its space figures, the agreement and the
// fold-out licence.
#include "setup/windows/ZeloMainWindow.h"

#include "base/InstallPath.h"
#include "setup/InstallDataFolders.h"
#include "setup/windows/FolderDialog.h"
#include "setup/windows/SetupWindowParts.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxCheckBoxEvent.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxColumnPositioner.h"
#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxLineEdit.h"
#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextEditEvent.h"
#include "ui/widgets/widget/KxClicks.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxHoverEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/resource/KxCursor.h"
#include "ui/core/resource/KxResourceLib.h"
#include "ui/core/view/KxWindow.h"

namespace installer {

namespace {

constexpr KxColor kGrey{128, 128, 128, 255};
constexpr KxColor kFieldText{119, 119, 119, 255};
constexpr KxColor kLinkColor{255, 136, 17, 255};
constexpr KxColor kLicenceColor{49, 49, 49, 255};
constexpr KxColor kBlack{0, 0, 0, 255};
constexpr KxColor kGreyText{187, 187, 187, 255};
constexpr int kPathWidth = 120;  // display units: a wide character counts two

// Built from the pointer and the length, so it does not depend on a terminating null.
std::wstring toWide(const KxString& text) { return std::wstring(text.constData(), text.length()); }

// The hand while the pointer is over item; the cursor before it comes back when it leaves.
void showHandOver(KxEventSignalDispatch* signals) {
  signals->listen(KxHoverEnterEvent::staticClassInfo(), [](KxRttiObject*, KxEvent*) {
    // The cursor in use is saved before the hand is applied, so the leave handler can restore it.
    KxCursor::saveCurrent();
    KxCursor::apply(KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::PointingHand)));
  });
  signals->listen(KxHoverLeaveEvent::staticClassInfo(),
                  [](KxRttiObject*, KxEvent*) { KxCursor::restoreSaved(); });
}

}  // namespace

// The link built in buildAgreement toggles licenceArea_, which buildLicence sets afterwards. A
// click can only come after construction, so the member is set by then.
void ZeloMainWindow::buildWelcomePage() {
  auto* page = named(new KxWidgetItem(pages_[0]), L"welcomePage");
  page->setCaptionMode(Caption);
  KxAnchors::anchors(page)->setFill(pages_[0]);
  buildPathArea(page);
  buildAgreement(page);
  buildLicence(page);
}

void ZeloMainWindow::buildPathArea(KxWidgetItem* page) {
  auto* caption = named(new KxGraphicsSimpleTextItem(page), L"folderCaption");
  caption->setFontStyle(1);
  caption->setFontSize(14);
  caption->setColor(kGrey);
  caption->setText(L"安装目录");
  caption->setHeight(16);
  // The caption sits 40 units from the page's left and top edges.
  KxAnchors* a = KxAnchors::anchors(caption);
  a->setLeftMargin(40);
  a->setLeft({page, KxAnchorLeft});
  a->setTopMargin(40);
  a->setTop({page, KxAnchorTop});

  auto* frame = named(new KxGraphicsMarginsPixmapItem(page), L"editFrame");
  frame->setPixmap(setupImage("setup:edit_bk.png"));
  // The field's frame hangs 2 below the caption and is inset 35 from both page edges, so it
  // stretches with the page.
  a = KxAnchors::anchors(frame);
  a->setTopMargin(2);
  a->setTop({caption, KxAnchorBottom});
  a->setLeftMargin(35);
  a->setLeft({page, KxAnchorLeft});
  a->setRightMargin(35);
  a->setRight({page, KxAnchorRight});

  // The field is made before the browse button beside it: keyboard focus follows that order.
  pathEdit_ = named(new KxLineEdit(frame), L"setupPathEdit");
  // The field's own background is hidden, so the frame's edit_bk pixmap shows as the field.
  pathEdit_->background()->setVisible(false);
  // The style goes on the document's first character format, giving typed text size 14 in the
  // field grey.
  KxCharFormat* format = pathEdit_->document()->charFormat(0);
  KxTextStyle style = format->textStyle();
  style.family = KxString(L"Courier New");
  style.size = 14;
  style.color = kFieldText;
  format->setTextStyle(style);
  // Input is held to kPathWidth display units, where a wide character counts two, so at most 60
  // wide characters fit.
  pathEdit_->document()->addValidator(new KxNumWidthDocValidater(kPathWidth));

  browseButton_ = named(new KxPushButton(frame), L"broswerButton");
  browseButton_->setStateImageAndSize(setupImage("setup:broswer_bk.png"));
  browseButton_->setStateImage(1, setupImage("setup:broswer_hover.png"));
  browseButton_->setStateImage(2, setupImage("setup:broswer_press.png"));
  a = KxAnchors::anchors(browseButton_);
  a->setRightMargin(14);
  a->setRight({frame, KxAnchorRight});
  a->setVerticalCenter({frame, KxAnchorVCenter});
  showHandOver(browseButton_->signals());
  kxOnClick(browseButton_, [this] { browseFolder(); });

  // Anchored only now because its right edge hangs 12 left of the browse button. The field
  // stretches from 8 inside the frame's left edge to there.
  a = KxAnchors::anchors(pathEdit_);
  a->setLeftMargin(8);
  a->setLeft({frame, KxAnchorLeft});
  a->setRightMargin(12);
  a->setRight({browseButton_, KxAnchorLeft});
  a->setVerticalCenter({frame, KxAnchorVCenter});

  // Starts 40 from the page's left like the caption, 8 below the field's frame.
  requireLabel_ = named(new KxGraphicsSimpleTextItem(page), L"requireLabel");
  requireLabel_->setColor(kGrey);
  a = KxAnchors::anchors(requireLabel_);
  a->setTopMargin(8);
  a->setTop({frame, KxAnchorBottom});
  a->setLeftMargin(40);
  a->setLeft({page, KxAnchorLeft});

  freeLabel_ = named(new KxGraphicsSimpleTextItem(page), L"freeLabel");
  freeLabel_->setColor(kGrey);
  // The free label's right edge and centre line are set here and again after each text change.
  anchorFreeLabel();
}

// Anchors follow their targets, not the label's own size: a label whose text changed is placed
// afresh, so that it keeps its right edge and its centre line.
void ZeloMainWindow::anchorFreeLabel() {
  // The old anchors are dropped first, so the freshly set ones are the only ones placing the
  // label.
  KxAnchors::removeAnchors(freeLabel_);
  KxAnchors* a = KxAnchors::anchors(freeLabel_);
  a->setRightMargin(45);
  a->setRight({freeLabel_->parentItem(), KxAnchorRight});
  a->setVerticalCenter({requireLabel_, KxAnchorVCenter});
}

void ZeloMainWindow::buildAgreement(KxWidgetItem* page) {
  agreementCheckbox_ = named(new KxCheckBox(page), L"agreementCheckbox");
  agreementCheckbox_->setText(L"我已阅读了");
  agreementCheckbox_->textItem()->setColor(kFieldText);
  KxAnchors::anchors(agreementCheckbox_->textItem())->setVerticalCenterOffset(2);
  agreementCheckbox_->signals()->listen(
      KxCheckBoxEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent* event) {
        onAgreementChanged(static_cast<KxCheckBoxEvent*>(event)->checked != 0);
      });
  // The checkbox starts unchecked, so the next button starts disabled and grey before any click.
  onAgreementChanged(false);

  // NOTE: the link is a text button, so that it takes the keyboard and screen readers see it
  // as what it does; its text item keeps the link's look.
  agreementLabel_ = named(new KxPushButton(page), L"agreementLabel");
  agreementLabel_->background()->setVisible(false);
  agreementLabel_->centerText();
  agreementLabel_->textItem()->setFontStyle(4);
  agreementLabel_->textItem()->setColor(kLinkColor);
  agreementLabel_->setText(L"使用协议");
  // The button is sized to its text's measured rect, so only the link text itself is clickable.
  const KxRectF text = agreementLabel_->textItem()->rect();
  agreementLabel_->setSize(text.width, text.height);
  showHandOver(agreementLabel_->signals());
  // Each click flips the licence between shown and hidden.
  kxOnClick(agreementLabel_, [this] { licenceArea_->setVisible(!licenceArea_->isVisible()); });
  KxAnchors* a = KxAnchors::anchors(agreementLabel_);
  a->setRightMargin(36);
  a->setRight({page, KxAnchorRight});
  a->setVerticalCenterOffset(2);
  a->setVerticalCenter({agreementCheckbox_, KxAnchorVCenter});

  // The checkbox's right edge meets the link's left edge, so both read as one sentence; the row
  // sits 56 above the page bottom.
  a = KxAnchors::anchors(agreementCheckbox_);
  a->setRight({agreementLabel_, KxAnchorLeft});
  a->setBottomMargin(56);
  a->setBottom({page, KxAnchorBottom});
}

void ZeloMainWindow::buildLicence(KxWidgetItem* page) {
  licenceArea_ = named(new KxGraphicsMarginsPixmapItem(page), L"licenceArea");
  KxAnchors* a = KxAnchors::anchors(licenceArea_);
  // The licence fills the page except its bottom 70 units, where the agreement row sits at 56 from
  // the bottom.
  a->setBottomMargin(70);
  a->setFill(page);
  licenceArea_->setVisible(false);

  auto* frame = named(new KxGraphicsMarginsPixmapItem(licenceArea_), L"licenceFrame");
  frame->setPixmap(setupImage("setup:licence_bk.png"));
  frame->setMargins({6, 0, 100, 0});
  frame->setDrawCentre(true);
  a = KxAnchors::anchors(frame);
  a->setTop({licenceArea_, KxAnchorTop});
  a->setLeft({licenceArea_, KxAnchorLeft});
  a->setRight({licenceArea_, KxAnchorRight});

  auto* area = named(new KxScrollArea(frame), L"licenceScollArea");
  licenceScrollArea_ = area;
  area->background()->setVisible(false);
  a = KxAnchors::anchors(area);
  a->setBottomMargin(8);
  // The scroll area fills the licence frame, less 8 at the bottom.
  a->setFill(frame);

  auto* column = named(new KxColumnPositioner(area), L"licenceColumn");
  a = KxAnchors::anchors(column);
  // These 12 and 20 margins are the ones subtracted at the wrap width below. For example, a
  // 420-wide area wraps the text at 388.
  a->setLeftMargin(12);
  a->setLeft({area, KxAnchorLeft});
  a->setRightMargin(20);
  a->setRight({area, KxAnchorRight});
  auto* spacer = new KxGraphicsItem(column);
  spacer->setSize(1, 10);

  licenceText_ = named(new KxGraphicsSimpleTextItem(column), L"licenceText");
  licenceText_->setColor(kLicenceColor);
  // The licence comes from the resource library as UTF-8 bytes and is decoded to wide text.
  const KxByteArray bytes = KxResourceLib::instance().load(KxUrl("setup:licence_zh-CN.txt"));
  const KxString text = KxString::fromUtf8(bytes.constData(), bytes.size());
  licenceText_->setText(text);
  // Wrapped at the column's width, so that the area scrolls it.
  const double width = area->rect().width - 12 - 20;
  const KxRectF wrapped =
      KxTextMeasurer::instance().measure(text.constData(), text.length(), licenceText_->textStyle(), width);
  // The text item takes the wrapped height, so the column grows taller than the area and the area
  // scrolls.
  licenceText_->setSize(width, wrapped.height);
  // A wheel line is a line of the licence.
  area->setLineStep(
      KxTextMeasurer::instance().measure(L"\u534f", 1, licenceText_->textStyle(), width).height);
  area->setContent(column);
}

// The field is filled on every call, but the edit listener is hooked only on the first;
// followsField_ stops repeated calls from stacking listeners.
void ZeloMainWindow::setSetupPath(const std::wstring& path) {
  fillField(path);
  if (followsField_) return;
  followsField_ = true;
  pathEdit_->signals()->listen(KxTextEditEvent::staticClassInfo(),
                               [this](KxRttiObject*, KxEvent*) {
                                 // Edits made by fillField itself are skipped here; fillField
                                 // updates the path once afterwards.
                                 if (!fillingField_) onPathEdited();
                               });
}

// The field's text replaced at once: one update of the path and the labels, not one a unit.
void ZeloMainWindow::fillField(const std::wstring& path) {
  // While fillingField_ is set, the clear and append edits are ignored by the listener, so the
  // path and labels are worked out once, below.
  fillingField_ = true;
  KxTextDocument* document = pathEdit_->document();
  document->clear();
  document->appendText(KxString(path.c_str()));
  fillingField_ = false;
  pathEdit_->update();
  onPathEdited();
}

void ZeloMainWindow::setArchiveBytes(uint64_t bytes) {
  // 0 means the program's own archive. If that size is 0 too, the label shows only its bare
  // prefix, while requiredSpace_ still gets requiredSpaceMB(0).
  if (bytes == 0) bytes = archiveResourceBytes();
  requiredSpace_ = requiredSpaceMB(bytes);
  requireLabel_->setText(bytes ? KxString(requiredSpaceText(requiredSpace_).c_str())
                               : KxString(L"所需空间："));
}

void ZeloMainWindow::onPathEdited() {
  // setupPath_ is always taken from the field's text, so it holds what the user typed, not only
  // what was set.
  setupPath_ = toWide(pathEdit_->document()->toText());
  refreshFreeLabel();
}

void ZeloMainWindow::refreshFreeLabel() {
  // A probe set by setFreeSpaceProbe replaces freeSpaceMB.
  const double freeMB = freeSpace_ ? freeSpace_(setupPath_) : freeSpaceMB(setupPath_);
  freeLabel_->setText(KxString(freeSpaceText(freeMB).c_str()));
  // The new text changes the label's width, so it is anchored again to keep its right edge.
  anchorFreeLabel();
}

void ZeloMainWindow::onAgreementChanged(bool checked) {
  nextButton_->setEnabled(checked);
  nextButton_->textItem()->setColor(checked ? kBlack : kGreyText);
}

void ZeloMainWindow::browseFolder() {
  KxWindow* native = nativeWindow();
  // Without a native window the dialog gets a null owner. An empty result leaves the field and
  // labels as they were.
  const std::wstring path = installPathInFolder(pickFolder(native ? native->handle() : nullptr));
  if (!path.empty()) fillField(path);
}

}  // namespace installer
