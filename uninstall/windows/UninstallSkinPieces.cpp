/*
 * Builds the pieces both uninstaller windows share. registerSkin makes "uninstall:" URLs resolve
 * to embedded images, and picture and skin turn such URLs into pixmap items and state images. The
 * button helpers combine state images into named push buttons, and keepSize holds a frame window's
 * size by answering its resize events. The windows call registerSkin before building any item that
 * loads these URLs.
 */
#include "uninstall/windows/UninstallSkinPieces.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/resource/KxAssignLib.h"
#include "ui/core/resource/KxPixmap.h"

#include "uninstall/ZeloUninstallSkin.h"

namespace uninstallpieces {

namespace {

constexpr KxColor kWhite{255, 255, 255, 255};
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 30;

}  // namespace

void registerSkin() {
  registerEmbedded(zeloUninstallImages);
  KxAssignLib::instance().assign(KxString(L"uninstall"), KxString(L"dll:///res"));
}

KxGraphicsPixmapItem* picture(KxGraphicsItem* parent, const wchar_t* url) {
  auto* item = new KxGraphicsPixmapItem(parent);
  // A null url leaves the item without a pixmap; the prompt's pages use such an item as a plain
  // container.
  if (url) item->setPixmap(KxPixmap(url));
  return item;
}

void addTitle(KxGraphicsItem* window) {
  kxPin(picture(window, L"uninstall:title.png")).left(window, 10).top(window, 10);
}

KxStateImages skin(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                   const wchar_t* disabled, const wchar_t* focus) {
  // Each null URL becomes an empty KxPixmap, so all five slots are filled, in the order normal,
  // hover, pressed, disabled, focus.
  const auto image = [](const wchar_t* url) { return url ? KxPixmap(url) : KxPixmap(); };
  return {image(normal), image(hover), image(pressed), image(disabled), image(focus)};
}

// The focused answer shows as hovered.
KxStateImages answerSkin() {
  return skin(L"uninstall:button_normal.png", L"uninstall:button_hover.png",
              L"uninstall:button_click.png", L"uninstall:button_disable.png",
              L"uninstall:button_hover.png");
}

KxStateImages cancelSkin() {
  // No disabled image: a disabled cancel button gets an empty pixmap for that state.
  return skin(L"uninstall:cancel_normal.png", L"uninstall:cancel_hover.png",
              L"uninstall:cancel_down.png", nullptr, L"uninstall:cancel_hover.png");
}

KxStateImages minimiseSkin() {
  // Only three states are given; disabled and focus fall to the header's null defaults and come
  // out empty.
  return skin(L"uninstall:min_normal.png", L"uninstall:min_hover.png", L"uninstall:min_press.png");
}

KxPushButton* imageButton(KxGraphicsItem* parent, const wchar_t* name,
                          const KxStateImages& images) {
  auto* button = new KxPushButton(parent);
  button->setName(name);
  button->setSkin(images);
  return button;
}

KxPushButton* textButton(KxGraphicsItem* parent, const wchar_t* name, const KxString& text,
                         const KxStateImages& images) {
  auto* button = new KxPushButton(parent);
  button->setName(name);
  button->setText(text);
  button->centerText();
  button->textItem()->setColor(kWhite);
  button->setSkin(images, false);
  // The rounded ends stay whole; the middle stretches to the button's width.
  button->background()->setMargins({15, 0, 15, 0});
  // Every text button is 90 x 30, whatever the length of its text.
  button->setSize(kButtonWidth, kButtonHeight);
  return button;
}

KxPushButton* closeButton(KxGraphicsItem* parent) {
  KxPushButton* close =
      imageButton(parent, L"closeButton",
                  skin(L"uninstall:normal_close.png", L"uninstall:hover_close.png",
                       L"uninstall:press_close.png"));
  close->setAccessibleName(kCloseName);
  // Pinned with no offsets, so its top right corner meets the parent's.
  kxPin(close).top(parent).right(parent);
  return close;
}

void keepSize(KxFrameWindow* window, int width, int height) {
  // The lambda captures window, width and height by value, and every resize event of window passes
  // through it.
  window->handler()->listen(KxResizeEvent::staticClassInfo(),
                            [window, width, height](KxGraphicsItem*, KxEvent* event) {
                              auto* resize = static_cast<KxResizeEvent*>(event);
                              // A minimise is left alone, so the window can still be minimised.
                              if (resize->kind == KxResizeEvent::Minimized) return;
                              const KxRect& r = resize->windowRect;
                              // The rect is inclusive: left 0 to right 537 is 538 wide,
                              // ZeloMainWindow's kWidth, and returns here. A resize already at the
                              // size stops here, such as one that follows the setGeometry below.
                              if (r.right - r.left + 1 == width && r.bottom - r.top + 1 == height)
                                return;
                              // Any other size is replaced by width x height at the rect's top
                              // left, so the window keeps its new position.
                              window->setGeometry(r.left, r.top, width, height);
                            });
}

}  // namespace uninstallpieces
