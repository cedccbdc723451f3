#include "setup/windows/ZeloCheckWindow.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/layout/KxAnchors.h"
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
#include "setup/windows/SetupPathData.h"
#include "setup/windows/SetupWindowParts.h"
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
  KxAssignLib::instance().assign(KxString(L"setup"), KxString(L"dll:///res"));
  setGeometry(0, 0, kWidth, kHeight);
  setCaptionMode(Caption);
  setAttribute(Resizable, false);
  buildBackground();
  buildTitleArea();
  buildLowerArea();
  static_cast<KxItemEventHandler*>(handler())->listen(
      KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
        auto* message = static_cast<KxWindowEvent*>(event);
        static_cast<ZeloCheckWindow*>(item)->onMessage(message->message, message->wParam,
                                                       message->lParam);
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
  KxAnchors* a = KxAnchors::anchors(topPart_);
  a->setTop({this, KxAnchorTop});
  a->setLeft({this, KxAnchorLeft});
  a->setRight({this, KxAnchorRight});
  topPart_->setHeight(34);

  auto* logo = named(new KxGraphicsPixmapItem(topPart_), L"zeloLogo");
  logo->setPixmap(setupImage("setup:app_logo.png"));
  a = KxAnchors::anchors(logo);
  a->setLeftMargin(15);
  a->setLeft({topPart_, KxAnchorLeft});
  a->setTopMargin(5);
  a->setTop({topPart_, KxAnchorTop});

  auto* caption = named(new KxGraphicsSimpleTextItem(topPart_), L"captionText");
  caption->setFontStyle(1);
  caption->setColor(kWhite);
  caption->setText(kCaption);
  a = KxAnchors::anchors(caption);
  a->setLeftMargin(5);
  a->setLeft({logo, KxAnchorRight});
  a->setVerticalCenterOffset(2);
  a->setVerticalCenter({logo, KxAnchorVCenter});

  auto* close = named(new KxPushButton(this), L"closeButton");
  skinCloseButton(close);
  close->setAccessibleName(L"关闭");  // as the wizard's
  a = KxAnchors::anchors(close);
  a->setTopMargin(2);
  a->setTop({this, KxAnchorTop});
  a->setRight({this, KxAnchorRight});
  kxOnClick(close, [this] { this->close(); });
}

void ZeloCheckWindow::buildLowerArea() {
  auto* bottom = named(new KxGraphicsMarginsPixmapItem(this), L"bottomPart");
  bottom->setMargins({0, 1, 1, 0});
  KxAnchors::anchors(bottom)->setTop({topPart_, KxAnchorBottom});
  bottom->setSize(kWidth, 152);

  auto* check = named(new KxGraphicsPixmapItem(bottom), L"checkImage");
  check->setPixmap(setupImage("setup:checking.png"));
  KxAnchors* a = KxAnchors::anchors(check);
  a->setLeftMargin(44);
  a->setLeft({bottom, KxAnchorLeft});
  a->setTopMargin(34);
  a->setTop({bottom, KxAnchorTop});

  statusLabel_ = named(new KxGraphicsSimpleTextItem(bottom), L"checkLabel");
  statusLabel_->setFontSize(kFontSize);
  statusLabel_->setColor(kStatusColor);
  statusLabel_->setText(kChecking);
  a = KxAnchors::anchors(statusLabel_);
  a->setLeftMargin(23);
  a->setLeft({check, KxAnchorRight});
  a->setTopMargin(60);
  a->setTop({bottom, KxAnchorTop});

  cancelButton_ = named(new KxPushButton(bottom), L"cancelButton");
  skinTextButton(cancelButton_, kCancel);
  a = KxAnchors::anchors(cancelButton_);
  a->setRightMargin(20);
  a->setRight({bottom, KxAnchorRight});
  a->setBottomMargin(20);
  a->setBottom({bottom, KxAnchorBottom});
  // Either button closes the window, whatever it shows.
  kxOnClick(cancelButton_, [this] { close(); });
}

void ZeloCheckWindow::onMessage(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case MSG_SETUP_INVALID: showNotice(kInvalidNotice); return;
    case MSG_SETUP_EXIST: showNotice(kRunningNotice); return;
    case MSG_SHOW_MAIN_UI: {
      std::unique_ptr<KxPostedData> data = kxTakePostedData(lParam);
      auto* path = static_cast<SetupPathData*>(data.get());
      if (path && ui_) ui_->showSetupMainUI(path->path);
      data.reset();
      close();
      return;
    }
    default: return;
  }
}

void ZeloCheckWindow::showNotice(const wchar_t* text) {
  cancelButton_->setText(kConfirm);
  statusLabel_->setText(text);
}
