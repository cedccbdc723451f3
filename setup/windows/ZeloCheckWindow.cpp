/*
 * Builds the fixed-size checking window and turns the controller's posted outcome messages into
 * its final look. The constructor registers the embedded images and locale files and maps the
 * "setup" library before any image is loaded. It then builds the background, the title strip and
 * the lower area in that order, because the lower area hangs from the title strip's bottom. A
 * window-event listener passes each native message to onMessage. That method either rewrites the
 * status line and button text as a notice, or hands over to the wizard and closes.
 */
#include "setup/windows/ZeloCheckWindow.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/widget/KxClicks.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/resource/KxAssignLib.h"
#include "ui/core/resource/KxEmbeddedFiles.h"
#include "ui/core/resource/KxPixmap.h"

#include "setup/SetupMessages.h"
#include "setup/ZeloSetupSkin.h"
#include "setup/ZeloSetupUI.h"
#include "setup/windows/SetupSkinPieces.h"
#include "setup/windows/ZeloWindowCode.h"

KX_IMPLEMENT_CLASS_RECORD(ZeloCheckWindow, KxFrameWindow, kZeloWindowCode,
                          KX_CLASS_FACTORY(ZeloCheckWindow))

namespace {

const wchar_t kTitle[] = L"OrviZelo 安装";
const wchar_t kCaption[] = L"安装检测";
const wchar_t kChecking[] = L"正在检测安装环境，请稍等...";
const wchar_t kCancel[] = L"取消";
const wchar_t kConfirm[] = L"确定";
const wchar_t kInvalidNotice[] = L"你的OrviZelo安装程序存在风险，\n请到官网下载。";
const wchar_t kRunningNotice[] = L"OrviZelo安装程序已经在运行。";

constexpr int kWindowIcon = 102;
constexpr int kWidth = 372;
constexpr int kHeight = 186;
constexpr double kFontSize = 12;
constexpr KxColor kWhite{255, 255, 255, 255};
constexpr KxColor kStatusColor{62, 62, 62, 255};



}  // namespace

ZeloCheckWindow::ZeloCheckWindow() {
  registerEmbedded(zeloSetupImages);
  registerEmbedded(zeloSetupLocaleFiles);
  setWindowIcon(kWindowIcon);
  setWindowTitle(kTitle);
  setName(L"SetupCheckWindow");
  setDefaultFontSize(kFontSize);
  // Comes before the build steps: every "setup:..." image url loaded below is resolved through
  // this mapping.
  KxAssignLib::instance().assign(KxString(L"setup"), KxString(L"dll:///res"));
  setGeometry(0, 0, kWidth, kHeight);
  setCaptionMode(Caption);
  setAttribute(Resizable, false);
  buildBackground();
  buildTitleArea();
  buildLowerArea();
  // Every window event is accepted here whatever its number; onMessage itself drops numbers it
  // does not know.
  handler()->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* message = static_cast<KxWindowEvent*>(event);
    static_cast<ZeloCheckWindow*>(item)->onMessage(message->message);
    event->accept();
  });
}

void ZeloCheckWindow::buildBackground() {
  auto* background = named(new KxGraphicsMarginsPixmapItem(this), L"background");
  background->setPixmap(setupImage("setup:prompt_bk.png"));
  background->setMargins({1, 33, 1, 0});
  // The centre is the window's body: without it the body would be cut out of the window.
  background->setDrawCentre(true);
  KxAnchors::anchors(background)->setFill(this);
}

void ZeloCheckWindow::buildTitleArea() {
  topPart_ = named(new KxGraphicsMarginsPixmapItem(this), L"topPart");
  topPart_->setMargins({9, 0, 8, 0});
  // Pinned to the top, left and right with a fixed height of 34; the lower area anchors to this
  // strip's bottom.
  kxPin(topPart_).top(this).left(this).right(this);
  topPart_->setHeight(34);

  auto* logo = named(new KxGraphicsPixmapItem(topPart_), L"zeloLogo");
  logo->setPixmap(setupImage("setup:app_logo.png"));
  kxPin(logo).left(topPart_, 15).top(topPart_, 5);

  auto* caption = named(new KxGraphicsSimpleTextItem(topPart_), L"captionText");
  caption->setFontStyle(1);
  caption->setColor(kWhite);
  caption->setText(kCaption);
  // The caption sits 5 units right of the logo and is centred on the logo's line, offset by 2.
  kxPin(caption).left(logo, KxAnchorRight, 5).verticalCenter(logo, 2);

  auto* close = named(new KxPushButton(this), L"closeButton");
  close->setSkin(closeButtonSkin());
  close->setAccessibleName(L"关闭");  // as the wizard's
  kxPin(close).top(this, 2).right(this);
  // The title's close button closes the check window directly; nothing is asked first.
  kxOnClick(close, [this] { this->close(); });
}

void ZeloCheckWindow::buildLowerArea() {
  auto* bottom = named(new KxGraphicsMarginsPixmapItem(this), L"bottomPart");
  bottom->setMargins({0, 1, 1, 0});
  KxAnchors::anchors(bottom)->setTop({topPart_, KxAnchorBottom});
  // 152 plus the title strip's 34 gives kHeight 186, so the lower area reaches exactly to the
  // window's bottom edge.
  bottom->setSize(kWidth, 152);

  auto* check = named(new KxGraphicsPixmapItem(bottom), L"checkImage");
  check->setPixmap(setupImage("setup:checking.png"));
  kxPin(check).left(bottom, 44).top(bottom, 34);

  statusLabel_ = named(new KxGraphicsSimpleTextItem(bottom), L"checkLabel");
  statusLabel_->setFontSize(kFontSize);
  statusLabel_->setColor(kStatusColor);
  statusLabel_->setText(kChecking);
  // The status text starts 23 units right of the picture, at a fixed 60 from the lower area's top.
  kxPin(statusLabel_).left(check, KxAnchorRight, 23).top(bottom, 60);

  cancelButton_ = named(new KxPushButton(bottom), L"cancelButton");
  skinTextButton(cancelButton_, kCancel);
  kxPin(cancelButton_).right(bottom, 20).bottom(bottom, 20);
  // Either button closes the window, whatever it shows.
  kxOnClick(cancelButton_, [this] { close(); });
}

// Both notices leave the window open and only relabel it. Only MSG_SHOW_MAIN_UI closes it, after
// showing the wizard if setSetupUI gave a controller; without one the window just closes.
void ZeloCheckWindow::onMessage(UINT message) {
  switch (message) {
    case MSG_SETUP_INVALID: showNotice(kInvalidNotice); return;
    case MSG_SETUP_EXIST: showNotice(kRunningNotice); return;
    case MSG_SHOW_MAIN_UI:
      if (ui_) ui_->showSetupMainUI();
      close();
      return;
    default: return;
  }
}

// The button's click handler is left as it was, so after a notice "确定" still closes the window.
void ZeloCheckWindow::showNotice(const wchar_t* text) {
  cancelButton_->setText(kConfirm);
  statusLabel_->setText(text);
}
