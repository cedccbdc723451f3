// The frame item drawn by a real scene into a canvas while its hover slot fades.
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/FrameItemImages.h"
#include "ui/widgets/tests/SteppedClockTest.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/PixelNear.h"

#include <memory>

using KxFrameItemDrawingTest = SteppedClockTest;

// A 2 x 2 frame whose only image is the red hover image, over a transparent canvas: the pixel
// shows the slot's opacity (premultiplied) at each point of the fade in.
TEST_F(KxFrameItemDrawingTest, TheHoverSlotIsDrawnAtItsFadingOpacity) {
  KxCanvas canvas;
  canvas.resize(4, 4);
  ASSERT_TRUE(canvas.begin());
  {
    KxGraphicsScene scene;
    auto* frame = new KxGraphicsFrameItem;
    frame->setSize(2, 2);
    scene.addItem(frame);
    frame->setStateImage(KxGraphicsFrameItem::HoverSlot, stillImage());
    KxGraphicsMarginsPixmapItem* hover = frame->slotItem(KxGraphicsFrameItem::HoverSlot);
    // NOTE: the canvas keeps its pixels; each point is drawn over the one before, which it
    // covers (the fade only grows).
    const auto drawn = [&] {
      KxPainter painter(&canvas);
      scene.drawItems(&painter, nullptr, {0, 0, 4, 4});
      return canvas.pixel(1, 1);
    };
    EXPECT_EQ(drawn(), 0u) << "hidden until hovered";
    frame->setHover(true);
    EXPECT_EQ(drawn(), 0u) << "shown, but at opacity 0";
    ASSERT_TRUE(waitUntilRunning(1));
    const struct {
      int stepMs;
      uint32_t pixel;
    } points[] = {{75, 0x80800000u}, {75, 0xFFFF0000u}};
    for (const auto& point : points) {
      const double before = hover->opacity();
      step(point.stepMs);
      ASSERT_TRUE(zelotest::serveUntil([&] { return hover->opacity() != before; }));
      EXPECT_TRUE(pixelNear(drawn(), point.pixel)) << "opacity " << hover->opacity();
    }
    EXPECT_EQ(canvas.pixel(3, 3), 0u) << "nothing outside the frame";
    delete frame;
  }
  canvas.end();
}
