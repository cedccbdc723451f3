#include "uninstall/windows/UninstallSkinPieces.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/layout/KxAnchors.h"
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
  if (url) item->setPixmap(KxPixmap(url));
  return item;
}

void addTitle(KxGraphicsItem* window) {
  KxAnchors* a = KxAnchors::anchors(picture(window, L"uninstall:title.png"));
  a->setLeftMargin(10);
  a->setLeft({window, KxAnchorLeft});
  a->setTopMargin(10);
  a->setTop({window, KxAnchorTop});
}

KxPushButton* imageButton(KxGraphicsItem* parent, const wchar_t* name, const wchar_t* normal,
                          const wchar_t* hover, const wchar_t* pressed) {
  auto* button = new KxPushButton(parent);
  button->setName(name);
  button->setStateImageAndSize(KxPixmap(normal));
  button->setStateImage(KxGraphicsFrameItem::HoverSlot, KxPixmap(hover));
  button->setStateImage(KxGraphicsFrameItem::PressedSlot, KxPixmap(pressed));
  return button;
}

KxPushButton* textButton(KxGraphicsItem* parent, const wchar_t* name, const KxString& text,
                         const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed) {
  auto* button = new KxPushButton(parent);
  button->setName(name);
  button->setText(text);
  button->centerText();
  button->textItem()->setColor(kWhite);
  button->setStateImage(KxGraphicsFrameItem::NormalSlot, KxPixmap(normal));
  button->setStateImage(KxGraphicsFrameItem::HoverSlot, KxPixmap(hover));
  button->setStateImage(KxGraphicsFrameItem::PressedSlot, KxPixmap(pressed));
  // The rounded ends stay whole; the middle stretches to the button's width.
  button->background()->setMargins({15, 0, 15, 0});
  button->setSize(kButtonWidth, kButtonHeight);
  return button;
}

KxPushButton* closeButton(KxGraphicsItem* parent) {
  KxPushButton* close = imageButton(parent, L"closeButton", L"uninstall:normal_close.png",
                                    L"uninstall:hover_close.png", L"uninstall:press_close.png");
  close->setAccessibleName(kCloseName);
  KxAnchors* a = KxAnchors::anchors(close);
  a->setTop({parent, KxAnchorTop});
  a->setRight({parent, KxAnchorRight});
  return close;
}

void keepSize(KxFrameWindow* window, int width, int height) {
  static_cast<KxItemEventHandler*>(window->handler())
      ->listen(KxResizeEvent::staticClassInfo(), [window, width, height](KxGraphicsItem*,
                                                                         KxEvent* event) {
        auto* resize = static_cast<KxResizeEvent*>(event);
        if (resize->kind == KxResizeEvent::Minimized) return;
        const KxRect& r = resize->windowRect;
        if (r.right - r.left + 1 == width && r.bottom - r.top + 1 == height) return;
        window->setGeometry(r.left, r.top, width, height);
      });
}

}  // namespace uninstallpieces
