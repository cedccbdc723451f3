/*
 * Builds the wizard's frame: a transparent window painted by a background pixmap, a top area with
 * logo, close and minimise buttons, and the progress bar carrying the three step labels. Below
 * these sit a container of three stacked pages and the install and cancel buttons. The
 * constructor's order matters. The pages exist before WelcomePage and FinishPage are attached to
 * them, and the buttons exist before WelcomePage reports the agreement's first state. Tab order
 * also follows the order items are made in. A window-event listener routes messages to onMessage,
 * and a resize listener snaps the window back to its fixed size.
 */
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
#include "ui/widgets/layout/KxPin.h"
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

// Makes a white text item at the step font size; callers name and place it.
KxGraphicsSimpleTextItem* whiteText(KxGraphicsItem* parent, const wchar_t* text) {
  auto* item = new KxGraphicsSimpleTextItem(parent);
  item->setColor(kWhite);
  item->setFontSize(kStepFontSize);
  item->setText(text);
  return item;
}

// left to after.right with margin 8, vertical centre to line's.
void followOnBar(KxGraphicsItem* item, KxGraphicsItem* after, KxGraphicsItem* line) {
  kxPin(item).left(after, KxAnchorRight, 8).verticalCenter(line);
}

}  // namespace

// NOTE: the order the items are made in is the order Tab walks them.
ZeloMainWindow::ZeloMainWindow() {
  setWindowIcon(kWindowIcon);
  setWindowTitle(kTitle);
  setCaptionMode(Caption);
  // The frame's own background goes transparent, so only background_'s pixmap paints the window.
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
  // Made after buildButtons: WelcomePage calls this callback at once with the agreement's state,
  // and onAgreementChanged touches nextButton_.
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
  kxPin(topArea_).top(background_).left(background_).right(background_);
  topArea_->setHeight(50);

  auto* logo = named(new KxGraphicsPixmapItem(topArea_), L"logo");
  logo->setPixmap(setupImage("setup:main.png"));
  kxPin(logo).left(topArea_, 10).top(topArea_, 8);

  closeButton_ = named(new KxPushButton(background_), L"closeButton");
  closeButton_->setSkin(closeButtonSkin());
  kxPin(closeButton_).top(background_, 2).right(background_);
  // The close button goes through onFinishOrQuit, not close(), so it finishes or asks exactly like
  // the cancel button.
  kxOnClick(closeButton_, [this] { onFinishOrQuit(); });

  minimumButton_ = named(new KxPushButton(background_), L"minimumButton");
  minimumButton_->setSkin(
      setupSkin("setup:min_normal.png", "setup:min_hover.png", "setup:min_press.png"));
  kxPin(minimumButton_).right(closeButton_, KxAnchorLeft, -4).top(background_, 2);
  kxOnClick(minimumButton_, [this] { show(SW_SHOWMINIMIZED); });

  progressBar_ = named(new KxProgressBar(topArea_), L"progressBar");
  // The bar is display only: it takes no focus and ignores hover and left clicks, so Tab never
  // stops on it.
  progressBar_->setInnerMargins(0, 0, 0, 0);
  const KxPixmap barBackground = setupImage("setup:progressbar_bk.png");
  progressBar_->background()->setStateImage(0, barBackground);
  progressBar_->setFillImage(KxUrl("setup:progressbar.png"));
  // The bar is as tall as its background image, so that image is not stretched vertically.
  progressBar_->setHeight(barBackground.height());
  progressBar_->setValue(0);
  progressBar_->setCaptionMode(Caption);
  progressBar_->setFlag(ItemAcceptsHover, false);
  progressBar_->setFlag(ItemIsFocusable, false);
  progressBar_->setAcceptedMouseButtons(KxMouseEvent::LeftButton, false);
  kxPin(progressBar_).top(topArea_, KxAnchorBottom, 0).left(topArea_).right(topArea_);

  steps_[0] = named(whiteText(progressBar_, L"欢迎使用OrviZelo"), L"wizardLable");
  kxPin(steps_[0]).left(progressBar_, 18).verticalCenter(progressBar_, 2);
  KxGraphicsItem* previous = steps_[0];
  // Steps 1 and 2 each get a ">" before them. Every item is chained 8 units right of the one
  // before and centred on steps_[0]'s line, giving "step0 > step1 > step2" across the bar.
  for (int step = 1; step < 3; ++step) {
    auto* separator = whiteText(progressBar_, L">");
    followOnBar(separator, previous, steps_[0]);
    steps_[step] = whiteText(progressBar_, step == 1 ? L"正在安装" : L"完成");
    followOnBar(steps_[step], separator, steps_[0]);
    previous = steps_[step];
  }
  // The welcome step starts bold, matching currentPage_ starting at Welcome.
  highlightStep(Welcome);
}

void ZeloMainWindow::buildPages() {
  pagesContainer_ = named(new KxGraphicsItem(background_), L"pages");
  // The pages start below the top area by the bar's height, because the bar hangs from the top
  // area's bottom. This needs progressBar_'s height already set in buildTopArea.
  kxPin(pagesContainer_)
      .top(topArea_, KxAnchorBottom, progressBar_->rect().height)
      .left(background_)
      .right(background_)
      .bottom(background_);

  pages_[0] = new KxGraphicsPixmapItem(pagesContainer_);
  pages_[1] = new KxGraphicsPixmapItem(pagesContainer_);
  // Only the finish page is a margins pixmap. The loop shows only page 0, so the visible page
  // matches currentPage_ from the start.
  pages_[2] = new KxGraphicsMarginsPixmapItem(pagesContainer_);
  for (int index = 0; index < 3; ++index) {
    pages_[index]->setName(KxString(L"page") + KxString::number(index));
    KxAnchors::anchors(pages_[index])->setFill(pagesContainer_);
    pages_[index]->setVisible(index == 0);
  }
  // The installing page drives the frame's progress bar; the bar belongs to the frame, not to the
  // page.
  installing_ = std::make_unique<InstallingPage>(pages_[Installing], progressBar_);
}

// NOTE: "安装" is made before "取消", its neighbour on the right, since keyboard focus moves
// through the window's items in the order they were made: reading order.
void ZeloMainWindow::buildButtons() {
  nextButton_ = named(new KxPushButton(this), L"nextButton");
  skinTextButton(nextButton_, L"安装");
  cancelButton_ = named(new KxPushButton(this), L"cancelButton");
  skinTextButton(cancelButton_, L"取消");
  // Cancel is pinned to the window's bottom right, and the next button sits 8 units left of it on
  // the same centre line.
  kxPin(cancelButton_).right(this, 18).bottom(this, 9);
  kxPin(nextButton_).right(cancelButton_, KxAnchorLeft, 8).verticalCenter(cancelButton_);
  kxOnClick(nextButton_, [this] { onNextClicked(); });
  kxOnClick(cancelButton_, [this] { onFinishOrQuit(); });
}

void ZeloMainWindow::listenToWindow() {
  auto* own = handler();
  // Each window event is handed to onMessage with its parameters and then accepted.
  own->listen(KxWindowEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* message = static_cast<KxWindowEvent*>(event);
    static_cast<ZeloMainWindow*>(item)->onMessage(message->message, message->wParam,
                                                  message->lParam);
    event->accept();
  });
  own->listen(KxResizeEvent::staticClassInfo(), [](KxGraphicsItem* item, KxEvent* event) {
    auto* resize = static_cast<KxResizeEvent*>(event);
    auto* window = static_cast<ZeloMainWindow*>(item);
    // A minimise is let through; any other resize is checked against the fixed size.
    if (resize->kind == KxResizeEvent::Minimized) return;
    const KxRect& r = window->windowRect();
    // The +1 treats right and bottom as inclusive: a rect from left 0 to right 489 counts as 490
    // wide, equal to kWidth, and is left alone.
    if (r.right - r.left + 1 != kWidth || r.bottom - r.top + 1 != kHeight)
      window->setGeometry(r.left, r.top, kWidth, kHeight);
  });
}

void ZeloMainWindow::onCloseRequest() {
  // The close request itself never closes the window. Only on the welcome page, with no prompt
  // already up, does it raise the quit prompt.
  if (currentPage_ == Welcome && !prompt()) showQuitPrompt(true);
}

void ZeloMainWindow::onAgreementChanged(bool checked) {
  // A disabled next button also gets grey text, black once the agreement is checked.
  nextButton_->setEnabled(checked);
  nextButton_->textItem()->setColor(checked ? kBlack : kGreyText);
}

void ZeloMainWindow::highlightStep(int step) {
  for (int index = 0; index < 3; ++index) {
    // Style 1 marks the current step and 0 the others; the size is set again on each label after
    // its style.
    steps_[index]->setFontStyle(index == step ? 1 : 0);
    steps_[index]->setFontSize(kStepFontSize);
  }
}

}  // namespace installer
