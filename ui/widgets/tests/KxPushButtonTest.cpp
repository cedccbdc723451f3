/*
 * Tests the push button, which sizes itself to its normal state image and lays a text item, and
 * optionally an icon, over a frame item holding an image per state. Pointer events sent through
 * WidgetWorld drive the frame's hover and pressed states. Pressing shifts the text by one unit,
 * and hover fades an image in and out on the clock stepped by SteppedClockTest. State images are
 * decoded only when first painted, which is checked by drawing the world's scene onto a canvas.
 * Centring and fitting change where the icon and text sit and how wide the button is.
 */
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/SteppedClockTest.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/resource/KxEmbeddedFiles.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/resource/KxResourceLib.h"

#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KxPushButtonTest = GdiplusTest;

// Bounding rectangle in scene coordinates, so positions can be compared against the button's place
// in the world.
KxRectF sceneRectOf(KxGraphicsItem* item) { return item->sceneBoundingRect(); }

TEST_F(KxPushButtonTest, ADefaultButtonHasTheSizeOfItsNormalImage) {
  // The normal image is loaded on its own to get the size the button must take.
  KxPixmap normal(KxUrl("kxgui:btn_4word_normal.png"));
  ASSERT_FALSE(normal.isNull());
  KxPushButton button;
  EXPECT_EQ(rectText(button.rect()),
            rectText({0, 0, double(normal.width()), double(normal.height())}));
  EXPECT_EQ(button.name(), KxString(L"pushButton"));
  EXPECT_EQ(button.background()->margins().left, 3);
}

// A window's buttons carry an image for every state, set over the defaults a button starts
// with, and its first frame shows only the normal ones: an image is decoded when it first shows,
// and one replaced before that never is.
TEST_F(KxPushButtonTest, StateImagesAreDecodedWhenTheyFirstShow) {
  // Copies of the skin's images under names of this test, so that no other pixmap holds them.
  const wchar_t* skin[] = {L"kxgui:btn_4word_normal.png", L"kxgui:button_normal.png",
                           L"kxgui:button_pressdown.png"};
  // Static, so the byte storage whose pointers go to registerEmbedded lasts until the program
  // ends.
  static std::string bytes[3];
  std::wstring names[3];
  const wchar_t* namePointers[3];
  const unsigned char* data[3];
  int sizes[3];
  for (int i = 0; i < 3; ++i) {
    KxPixmap(KxUrl(skin[i]));  // the skin is registered with the first
    const KxByteArray png = KxResourceLib::instance().load(KxUrl(skin[i]));
    bytes[i].assign(png.constData(), png.size());
    // A unique name per image keeps these pixmaps from matching any already loaded, so the decode
    // state reflects this button alone.
    names[i] = L"test/" + zelotest::uniqueName(L"state") + L".png";
    namePointers[i] = names[i].c_str();
    data[i] = reinterpret_cast<const unsigned char*>(bytes[i].data());
    sizes[i] = int(bytes[i].size());
  }
  registerEmbedded(3, namePointers, data, sizes);
  auto pixmap = [&](int i) { return KxPixmap(KxString((L"dll:///" + names[i]).c_str())); };
  const KxPixmap replaced = pixmap(0), normal = pixmap(1), pressed = pixmap(2);

  WidgetWorld world;
  auto* button = world.add(new KxPushButton, 10, 10);
  // The first image is replaced by the second before any paint, so it must stay undecoded. The
  // pressed image is set for state 2 only.
  button->setStateImageAndSize(replaced);
  button->setStateImageAndSize(normal);
  button->setStateImage(2, pressed);
  KxCanvas canvas;
  canvas.resize(200, 100);
  ASSERT_TRUE(canvas.begin());
  // Draws the whole 200 by 100 scene onto the canvas, which decodes each image the frame shows.
  auto paint = [&] {
    KxPainter painter(&canvas);
    world.scene.drawItems(&painter, nullptr, {0, 0, 200, 100});
  };
  paint();
  EXPECT_FALSE(replaced.image()->isDecoded());
  EXPECT_TRUE(normal.image()->isDecoded());
  EXPECT_FALSE(pressed.image()->isDecoded());
  // Moving in first gives the hover state; the press then switches the frame to its pressed image
  // for the next paint.
  world.move(15, 15);
  world.press(15, 15);
  paint();
  EXPECT_TRUE(pressed.image()->isDecoded());
  // The release and end balance the earlier press and begin.
  world.release(15, 15);
  canvas.end();
}

TEST_F(KxPushButtonTest, TheTextSitsLeftAndCentredAndShiftsByOneWhilePressed) {
  WidgetWorld world;
  auto* button = world.add(new KxPushButton, 10, 10);
  button->setText(L"安装");
  KxGraphicsSimpleTextItem* text = button->textItem();
  const KxRectF rest = sceneRectOf(text);
  // The button sits at (10, 10), so a text left edge at 10 is flush with the button's left side.
  EXPECT_DOUBLE_EQ(rest.x, 10);
  EXPECT_DOUBLE_EQ(rest.y + rest.height / 2, 10 + button->rect().height / 2);

  world.move(15, 15);
  world.press(15, 15);
  EXPECT_TRUE(button->background()->isPressed());
  const KxRectF pressed = sceneRectOf(text);
  // While pressed, the text moves one unit right and one unit down; the release puts it back
  // exactly.
  EXPECT_DOUBLE_EQ(pressed.x, rest.x + 1);
  EXPECT_DOUBLE_EQ(pressed.y, rest.y + 1);

  world.release(15, 15);
  EXPECT_FALSE(button->background()->isPressed());
  EXPECT_EQ(rectText(sceneRectOf(text)), rectText(rest));
}

TEST_F(KxPushButtonTest, CentredTextDropsTheIcon) {
  KxPushButton button;
  button.setIcon(KxPixmap(KxUrl("kxgui:head.png")));
  button.setText(L"确定");
  // centerText removes the icon item. This leaves the text centred across the button, with its
  // centre about 2 units below the middle.
  button.centerText();
  EXPECT_EQ(button.iconItem(), nullptr);
  const KxRectF text = button.textItem()->geometry();
  EXPECT_NEAR(text.x + text.width / 2, button.rect().width / 2, 0.5);
  EXPECT_NEAR(text.y + text.height / 2, button.rect().height / 2 + 2, 0.5);
}

TEST_F(KxPushButtonTest, FittingNeedsIconAndTextAndAddsTheMargins) {
  KxPushButton button;
  const double before = button.rect().width;
  button.setText(L"abc");
  // With no icon, fitting changes nothing.
  button.fitToContent();
  EXPECT_DOUBLE_EQ(button.rect().width, before);
  button.setIcon(KxPixmap(KxUrl("kxgui:head.png")));
  button.setContentMargins(1, 2, 3);
  button.fitToContent();
  // The 6 is 1 + 2 + 3, the three margins given, added to the icon and text widths side by side.
  EXPECT_DOUBLE_EQ(button.rect().width,
                   button.iconItem()->rect().width + button.textItem()->rect().width + 6);
}

class KxPushButtonHoverTest : public SteppedClockTest {};

// Entering fades the hover image in over 150 ms, leaving fades it out over 380 ms.
TEST_F(KxPushButtonHoverTest, TheHoverImageFadesInAndOut) {
  WidgetWorld world;
  auto* button = world.add(new KxPushButton);
  KxGraphicsMarginsPixmapItem* hover =
      button->background()->slotItem(KxGraphicsFrameItem::HoverSlot);
  ASSERT_NE(hover, nullptr);
  world.move(5, 5);
  ASSERT_TRUE(button->background()->isHover());
  // Waiting for one running animation ensures the fade has started before the clock moves; 150
  // stepped ms then reach full opacity.
  ASSERT_TRUE(waitUntilRunning(1));
  step(150);
  ASSERT_TRUE(zelotest::serveUntil([&] { return hover->opacity() == 1.0; }));
  world.move(500, 500);
  ASSERT_FALSE(button->background()->isHover());
  ASSERT_TRUE(waitUntilRunning(1));
  // After 379 of the 380 ms the fade-out is under way but not done, and the last millisecond
  // brings it to 0.
  step(379);
  ASSERT_TRUE(zelotest::serveUntil([&] { return hover->opacity() < 1.0; }));
  EXPECT_GT(hover->opacity(), 0.0);
  step(1);
  EXPECT_TRUE(zelotest::serveUntil([&] { return hover->opacity() == 0.0; }));
}

}  // namespace
