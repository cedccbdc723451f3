#include "setup/windows/ZeloMainWindow.h"

#include "setup/windows/FinishPage.h"
#include "setup/windows/InstallingPage.h"
#include "setup/windows/SetupSkinPieces.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloWindowCode.h"

#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/widget/KxClicks.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"

namespace installer {

KX_IMPLEMENT_CLASS_RECORD(ZeloMainWindow, KxFrameWindow, kZeloWindowCode,
                          KX_CLASS_FACTORY(ZeloMainWindow))

namespace {

const wchar_t kTitle[] = L"OrviZelo 安装";
constexpr int kWindowIcon = 102;
constexpr double kStepFontSize = 12;
constexpr KxColor kWhite{255, 255, 255, 255};
constexpr KxColor kBlack{0, 0, 0, 255};
constexpr KxColor kGreyText{187, 187, 187, 255};

KxGraphicsSimpleTextItem* whiteText(KxGraphicsItem* parent, const wchar_t* text) {
  auto* item = new KxGraphicsSimpleTextItem(parent);
  item->setColor(kWhite);
  item->setFontSize(kStepFontSize);
  item->setText(text);
  return item;
}

// left to after.right with margin 8, vertical centre to line's.
void followOnBar(KxGraphicsItem* item, KxGraphicsItem* after, KxGraphicsItem* line) {
  KxAnchors* a = KxAnchors::anchors(item);
  a->setLeftMargin(8);
  a->setLeft({after, KxAnchorRight});
  a->setVerticalCenter({line, KxAnchorVCenter});
}

}  // namespace

// NOTE: the order the items are made in is the order Tab walks them.
ZeloMainWindow::ZeloMainWindow() {
  setWindowIcon(kWindowIcon);
  setWindowTitle(kTitle);
  setCaptionMode(Caption);
  KxWidgetItem::background()->setFillColor({0, 0, 0, 0});
  background_ = named(new KxGraphicsPixmapItem(this), L"background");
  background_->setPixmap(setupImage("setup:setup_bk.png"));
  KxAnchors::anchors(background_)->setFill(this);
  setGeometry(0, 0, kWidth, kHeight);
  setAttribute(Resizable, false);
  setName(L"SetupMainWindow");
  buildTopArea();
  buildPages();
  buildButtons();
  welcome_ = std::make_unique<WelcomePage>(pages_[Welcome], this,
                                           [this](bool agreed) { onAgreementChanged(agreed); });
  finish_ = std::make_unique<FinishPage>(pages_[Finish]);
  listenToWindow();
  makeKeyboardReachable();
}

ZeloMainWindow::~ZeloMainWindow() = default;

void ZeloMainWindow::buildTopArea() {
  topArea_ = named(new KxGraphicsMarginsPixmapItem(background_), L"topArea");
  topArea_->setMargins({2, 0, 2, 0});
  KxAnchors* a = KxAnchors::anchors(topArea_);
  a->setTop({background_, KxAnchorTop});
  a->setLeft({background_, KxAnchorLeft});
  a->setRight({background_, KxAnchorRight});
  topArea_->setHeight(50);

  auto* logo = named(new KxGraphicsPixmapItem(topArea_), L"logo");
  logo->setPixmap(setupImage("setup:main.png"));
  a = KxAnchors::anchors(logo);
  a->setLeftMargin(10);
  a->setLeft({topArea_, KxAnchorLeft});
  a->setTopMargin(8);
  a->setTop({topArea_, KxAnchorTop});

  closeButton_ = named(new KxPushButton(background_), L"closeButton");
  skinCloseButton(closeButton_);
  a = KxAnchors::anchors(closeButton_);
  a->setTopMargin(2);
  a->setTop({background_, KxAnchorTop});
  a->setRight({background_, KxAnchorRight});
  kxOnClick(closeButton_, [this] { onFinishOrQuit(); });

  minimumButton_ = named(new KxPushButton(background_), L"minimumButton");
  minimumButton_->setStateImageAndSize(setupImage("setup:min_normal.png"));
  minimumButton_->setStateImage(2, setupImage("setup:min_press.png"));
  minimumButton_->setStateImage(1, setupImage("setup:min_hover.png"));
  a = KxAnchors::anchors(minimumButton_);
  a->setRightMargin(-4);
  a->setRight({closeButton_, KxAnchorLeft});
  a->setTopMargin(2);
  a->setTop({background_, KxAnchorTop});
  kxOnClick(minimumButton_, [this] { show(SW_SHOWMINIMIZED); });

  progressBar_ = named(new KxProgressBar(topArea_), L"progressBar");
  progressBar_->setInnerMargins(0, 0, 0, 0);
  const KxPixmap barBackground = setupImage("setup:progressbar_bk.png");
  progressBar_->background()->setStateImage(0, barBackground);
  progressBar_->setFillImage(KxUrl("setup:progressbar.png"));
  progressBar_->setHeight(barBackground.height());
  progressBar_->setValue(0);
  progressBar_->setCaptionMode(Caption);
  progressBar_->setFlag(ItemAcceptsHover, false);
  progressBar_->setFlag(ItemIsFocusable, false);
  progressBar_->setAcceptedMouseButtons(KxMouseEvent::LeftButton, false);
  a = KxAnchors::anchors(progressBar_);
  a->setTop({topArea_, KxAnchorBottom});
  a->setLeft({topArea_, KxAnchorLeft});
  a->setRight({topArea_, KxAnchorRight});

  steps_[0] = named(whiteText(progressBar_, L"欢迎使用OrviZelo"), L"wizardLable");
  a = KxAnchors::anchors(steps_[0]);
  a->setLeftMargin(18);
  a->setLeft({progressBar_, KxAnchorLeft});
  a->setVerticalCenterOffset(2);
  a->setVerticalCenter({progressBar_, KxAnchorVCenter});
  KxGraphicsItem* previous = steps_[0];
  for (int step = 1; step < 3; ++step) {
    auto* separator = whiteText(progressBar_, L">");
    followOnBar(separator, previous, steps_[0]);
    steps_[step] = whiteText(progressBar_, step == 1 ? L"正在安装" : L"完成");
    followOnBar(steps_[step], separator, steps_[0]);
    previous = steps_[step];
  }
  highlightStep(Welcome);
}

void ZeloMainWindow::buildPages() {
  pagesContainer_ = named(new KxGraphicsItem(background_), L"pages");
  KxAnchors* a = KxAnchors::anchors(pagesContainer_);
  a->setTopMargin(progressBar_->rect().height);
  a->setTop({topArea_, KxAnchorBottom});
  a->setLeft({background_, KxAnchorLeft});
  a->setRight({background_, KxAnchorRight});
  a->setBottom({background_, KxAnchorBottom});

  pages_[0] = new KxGraphicsPixmapItem(pagesContainer_);
  pages_[1] = new KxGraphicsPixmapItem(pagesContainer_);
  pages_[2] = new KxGraphicsMarginsPixmapItem(pagesContainer_);
  for (int index = 0; index < 3; ++index) {
    pages_[index]->setName(KxString(L"page") + KxString::number(index));
    KxAnchors::anchors(pages_[index])->setFill(pagesContainer_);
    pages_[index]->setVisible(index == 0);
  }
  installing_ = std::make_unique<InstallingPage>(pages_[Installing], progressBar_);
}

// NOTE: "安装" is made before "取消", its neighbour on the right, since keyboard focus moves
// through the window's items in the order they were made: reading order.
void ZeloMainWindow::buildButtons() {
  nextButton_ = named(new KxPushButton(this), L"nextButton");
  skinTextButton(nextButton_, L"安装");
  cancelButton_ = named(new KxPushButton(this), L"cancelButton");
  skinTextButton(cancelButton_, L"取消");
  KxAnchors* a = KxAnchors::anchors(cancelButton_);
  a->setRightMargin(18);
  a->setRight({this, KxAnchorRight});
  a->setBottomMargin(9);
  a->setBottom({this, KxAnchorBottom});
  a = KxAnchors::anchors(nextButton_);
  a->setRightMargin(8);
  a->setRight({cancelButton_, KxAnchorLeft});
  a->setVerticalCenter({cancelButton_, KxAnchorVCenter});
  kxOnClick(nextButton_, [this] { onNextClicked(); });
  kxOnClick(cancelButton_, [this] { onFinishOrQuit(); });
}

void ZeloMainWindow::listenToWindow() {
  auto* own = static_cast<KxItemEventHandler*>(handler());
  own->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* message = static_cast<KxWindowEvent*>(event);
    static_cast<ZeloMainWindow*>(item)->onMessage(message->message, message->wParam,
                                                  message->lParam);
    event->accept();
  });
  own->listen(KxResizeEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* resize = static_cast<KxResizeEvent*>(event);
    auto* window = static_cast<ZeloMainWindow*>(item);
    if (resize->kind == KxResizeEvent::Minimized) return;
    const KxRect& r = window->windowRect();
    if (r.right - r.left + 1 != kWidth || r.bottom - r.top + 1 != kHeight)
      window->setGeometry(r.left, r.top, kWidth, kHeight);
  });
}

void ZeloMainWindow::onCloseRequest() {
  if (currentPage_ == Welcome && !prompt()) showQuitPrompt(true);
}

void ZeloMainWindow::onAgreementChanged(bool checked) {
  nextButton_->setEnabled(checked);
  nextButton_->textItem()->setColor(checked ? kBlack : kGreyText);
}

void ZeloMainWindow::highlightStep(int step) {
  for (int index = 0; index < 3; ++index) {
    steps_[index]->setFontStyle(index == step ? 1 : 0);
    steps_[index]->setFontSize(kStepFontSize);
  }
}

}  // namespace installer
