/*
 * Tests KxPainter on a 40 x 30 window canvas, which the fixture begins before each test and ends
 * after it, and on layer canvases made with KxCanvas::createLayer. Pixels are read back with
 * pixel(): the window canvas holds premultiplied ARGB, a layer holds straight ARGB, and pixelNear
 * allows small rounding differences. expectAsGdiplusDrawsIt runs one drawing on both kinds of
 * canvas and compares them pixel by pixel, so any shortcut the window canvas takes must match GDI+
 * under every transform, clip and scale tried. Other tests cover clearing, nine patches, text
 * keeping and measuring, default text styles, layers and regions.
 */
#include "ui/core/tests/GdiplusSession.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxFontFactory.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxRegion.h"
#include "ui/core/paint/KxTextRunCache.h"
#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/resource/KxPixmap.h"

#include "ui/core/tests/PixelNear.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {


class KxPainterTest : public GdiplusTest {
 protected:
  void SetUp() override {
    // The tests' coordinates, such as pixel(39, 29), rely on this fixed 40 x 30 size.
    canvas_.resize(40, 30);
    // A failed begin stops the test before its body runs.
    ASSERT_TRUE(canvas_.begin());
  }
  void TearDown() override { canvas_.end(); }

  // Draws on the window canvas, where the painter may blend kept pixels into the buffer itself,
  // and on a layer, which GDI+ always draws: the two must look the same.
  // Both canvases have the given scale (device pixels a unit).
  void expectAsGdiplusDrawsIt(const char* name, const std::function<void(KxPainter&)>& draw,
                              double scale = 1) {
    // The transform and clip a case sets end with its painter, which saved the state first.
    auto drawOn = [&](KxCanvas* canvas) {
      KxPainter painter(canvas);
      painter.save();
      draw(painter);
    };
    // The window canvas is wiped at scale 1 with the whole-canvas rectangle {0, 0, -1, -1}, so
    // earlier cases leave nothing behind; only the drawing itself runs at the case's scale.
    canvas_.setScale(1);
    KxPainter(&canvas_).clearRect({0, 0, -1, -1});
    canvas_.setScale(scale);
    drawOn(&canvas_);
    canvas_.setScale(1);
    // The layer takes the window canvas's width and height, read at scale 1, so the two compare
    // pixel for pixel.
    std::unique_ptr<KxCanvas> layer = KxCanvas::createLayer(canvas_.width(), canvas_.height());
    ASSERT_TRUE(layer);
    layer->setScale(scale);
    drawOn(layer.get());
    int wrong = 0;
    for (int y = 0; y < canvas_.height(); ++y)
      for (int x = 0; x < canvas_.width(); ++x) {
        // The layer stores straight alpha, so each colour channel is premultiplied with rounding
        // before comparing: blue 255 at alpha 128 gives (255 * 128 + 127) / 255 = 128.
        const uint32_t straight = layer->pixel(x, y), alpha = straight >> 24;
        uint32_t premultiplied = alpha << 24;
        for (int shift : {16, 8, 0})
          premultiplied |= ((((straight >> shift) & 0xFF) * alpha + 127) / 255) << shift;
        // Every mismatch is counted, but only the first three are reported, so one broken case
        // does not flood the output.
        if (!pixelNear(canvas_.pixel(x, y), premultiplied) && wrong++ < 3)
          ADD_FAILURE() << name << ": at " << x << ", " << y << ": "
                        << pixelNear(canvas_.pixel(x, y), premultiplied).message();
      }
    EXPECT_EQ(wrong, 0) << name;
  }

  KxCanvas canvas_;
};

}  // namespace

// A fresh window canvas is transparent, opaque red is stored as it is, and the area past both
// fills stays 0.
TEST_F(KxPainterTest, WindowCanvasStartsTransparentAndKeepsAlpha) {
  EXPECT_EQ(canvas_.pixel(0, 0), 0u);
  EXPECT_EQ(canvas_.pixel(39, 29), 0u);
  KxPainter painter(&canvas_);
  painter.fillRect({0, 0, 10, 10}, KxColor(255, 0, 0, 255));
  painter.fillRect({10, 0, 10, 10}, KxColor(0, 0, 255, 128));
  EXPECT_TRUE(pixelNear(canvas_.pixel(5, 5), 0xFFFF0000));
  // Premultiplied: half-alpha blue is stored as blue 128.
  EXPECT_TRUE(pixelNear(canvas_.pixel(15, 5), 0x80000080));
  EXPECT_EQ(canvas_.pixel(25, 5), 0u);
  EXPECT_EQ(painter.lastStatus(), 0);
}

// A fill along y 0 must read back at row 0 and leave row 29 empty, so pixel() accounts for the
// bottom-up row order.
TEST_F(KxPainterTest, RowsAreStoredBottomUpInTheDib) {
  KxPainter painter(&canvas_);
  painter.fillRect({0, 0, 40, 1}, KxColor(0, 255, 0, 255));
  EXPECT_TRUE(pixelNear(canvas_.pixel(3, 0), 0xFF00FF00));
  EXPECT_EQ(canvas_.pixel(3, 29), 0u);
}

// 0xFF0A141E is the fill's 10, 20, 30 at full alpha. Ending and beginning again keeps it, resize
// to the same 40 x 30 keeps it, and only the new size 41 x 30 clears it.
TEST_F(KxPainterTest, BeginKeepsThePixelsAndResizeClears) {
  KxPainter(&canvas_).fillRect({0, 0, 5, 5}, KxColor(10, 20, 30, 255));
  canvas_.end();
  ASSERT_TRUE(canvas_.begin());
  EXPECT_TRUE(pixelNear(canvas_.pixel(2, 2), 0xFF0A141E)) << "a partial repaint keeps the rest";
  canvas_.end();
  canvas_.resize(40, 30);
  ASSERT_TRUE(canvas_.begin());
  EXPECT_TRUE(pixelNear(canvas_.pixel(2, 2), 0xFF0A141E)) << "the same size is no resize";
  canvas_.end();
  canvas_.resize(41, 30);
  ASSERT_TRUE(canvas_.begin());
  EXPECT_EQ(canvas_.pixel(2, 2), 0u);
}

TEST_F(KxPainterTest, ClearRectMakesItsAreaTransparent) {
  KxPainter painter(&canvas_);
  painter.fillRect({0, 0, 40, 30}, KxColor(200, 100, 50, 255));
  // KxRect is inclusive, so {2, 3, 5, 6} clears columns 2 to 5 and rows 3 to 6: (5, 6) is cleared,
  // while (6, 6) and (1, 3) keep the 200, 100, 50 fill.
  painter.clearRect(KxRect{2, 3, 5, 6});
  EXPECT_EQ(canvas_.pixel(2, 3), 0u);
  EXPECT_EQ(canvas_.pixel(5, 6), 0u);
  EXPECT_TRUE(pixelNear(canvas_.pixel(6, 6), 0xFFC86432));
  EXPECT_TRUE(pixelNear(canvas_.pixel(1, 3), 0xFFC86432));
  // Source-over again afterwards: a half-transparent fill blends.
  painter.fillRect({0, 0, 1, 1}, KxColor(0, 0, 0, 0));
  EXPECT_TRUE(pixelNear(canvas_.pixel(0, 0), 0xFFC86432));
  // The rectangle {0, 0, -1, -1} clears the whole canvas, as (20, 20), far outside those corners,
  // shows.
  painter.clearRect(KxRect{0, 0, -1, -1});
  EXPECT_EQ(canvas_.pixel(20, 20), 0u);
}

// The window canvas persists between paints, and a paint may leave a transform and a clip on
// it: clearing an invalidated area through them cleared the wrong pixels.
TEST_F(KxPainterTest, ClearAreaIgnoresTheTransformAndClipAPaintLeft) {
  {
    KxPainter painter(&canvas_);
    painter.fillRect({0, 0, 40, 30}, KxColor(200, 100, 50, 255));
    painter.setTransform(KxTransform::fromTranslate(10, 10));
    painter.setClipRect({0, 0, 3, 3});
  }
  // clearArea works in device pixels. Had the leftover (10, 10) translation applied, the clear
  // would have landed at (12, 13), which keeps its colour.
  canvas_.clearArea(KxRect{2, 3, 5, 6});
  EXPECT_EQ(canvas_.pixel(2, 3), 0u);
  EXPECT_EQ(canvas_.pixel(5, 6), 0u);
  EXPECT_TRUE(pixelNear(canvas_.pixel(6, 6), 0xFFC86432));
  EXPECT_TRUE(pixelNear(canvas_.pixel(12, 13), 0xFFC86432)) << "not moved by the transform";
  // A rectangle reaching past the canvas is cut to it, not refused: the corner (39, 29) is still
  // cleared.
  canvas_.clearArea(KxRect{30, 20, 60, 60});
  EXPECT_EQ(canvas_.pixel(39, 29), 0u) << "clipped to the canvas";
  canvas_.clearArea(KxRect{0, 0, -1, -1});
  EXPECT_EQ(canvas_.pixel(20, 10), 0u);
}

// Under a (20, 10) translation, the clip {0, 0, 4, 4} intersected with {2, 2, 10, 10} leaves {2,
// 2, 2, 2}. The fill therefore lands only on device columns 22 to 23 and rows 12 to 13; (21, 11)
// and (25, 15) fall outside.
TEST_F(KxPainterTest, TransformAndClipApply) {
  KxPainter painter(&canvas_);
  painter.save();
  painter.setTransform(KxTransform::fromTranslate(20, 10));
  painter.setClipRect({0, 0, 4, 4}, KxPainter::ReplaceClip);
  painter.setClipRect({2, 2, 10, 10}, KxPainter::IntersectClip);
  painter.fillRect({0, 0, 10, 10}, KxColor(255, 255, 255, 255));
  painter.restore();
  EXPECT_EQ(canvas_.pixel(21, 11), 0u) << "outside the intersected clip";
  EXPECT_TRUE(pixelNear(canvas_.pixel(23, 13), 0xFFFFFFFF));
  EXPECT_EQ(canvas_.pixel(25, 15), 0u);
  // restore dropped both the transform and the clip set since save(), so this fill lands at the
  // origin.
  painter.fillRect({0, 0, 1, 1}, KxColor(255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(canvas_.pixel(0, 0), 0xFFFFFFFF)) << "restore dropped clip and transform";
}

TEST_F(KxPainterTest, RoundRegionClipsTheCorners) {
  // roundRect takes an inclusive rectangle, 20 x 20 here, and 10 by 10 corners; the point (0.5,
  // 0.5) falls outside the rounding.
  KxRegion region = KxRegion::roundRect(KxRect{0, 0, 19, 19}, 10, 10);
  ASSERT_FALSE(region.isNull());
  EXPECT_FALSE(region.contains(0.5, 0.5));
  EXPECT_TRUE(region.contains(10, 10));
  // Windows leaves out the last column and row of a rounded region: with right + 2 and
  // bottom + 2 it covers the inclusive rectangle exactly.
  EXPECT_TRUE(region.contains(19, 10));
  EXPECT_FALSE(region.contains(20, 10));
  EXPECT_TRUE(region.contains(10, 19));
  EXPECT_FALSE(region.contains(10, 20));
  KxPainter painter(&canvas_);
  // Filling the whole canvas under the region shows the same shape in pixels: the cut corner stays
  // transparent, column 19 is filled and column 20 is not.
  painter.setClipRegion(region);
  painter.fillRect({0, 0, 40, 30}, KxColor(0, 0, 0, 255));
  EXPECT_EQ(canvas_.pixel(0, 0), 0u);
  EXPECT_TRUE(pixelNear(canvas_.pixel(10, 10), 0xFF000000));
  EXPECT_TRUE(pixelNear(canvas_.pixel(19, 10), 0xFF000000));
  EXPECT_EQ(canvas_.pixel(20, 10), 0u);
}

TEST_F(KxPainterTest, NinePatchDrawsTheBordersAndLeavesTheCentre) {
  // The edit frame: a 22 x 22 box with a 1-pixel border, drawn into 30 x 20 with margins 6.
  KxPixmap frame(L"kxgui:edit_normal.png");
  ASSERT_FALSE(frame.isNull());
  KxPainter painter(&canvas_);
  // The inclusive target {5, 5, 34, 24} is 30 x 20. With margins 6 the borders cover columns 5 to
  // 10 and 29 to 34 and rows 5 to 10 and 19 to 24, leaving (20, 15) in the undrawn centre.
  painter.drawNinePatch(KxRect{5, 5, 34, 24}, frame, KxMargins{6, 6, 6, 6});
  // The border colour is read from the tiled left edge and then expected on the three other edges.
  const uint32_t border = canvas_.pixel(5, 15);
  const uint32_t inside = canvas_.pixel(7, 15);
  EXPECT_EQ(border >> 24, 0xFFu) << "left edge, tiled";
  EXPECT_TRUE(pixelNear(inside, 0xFFFFFFFF)) << "white inside the border";
  EXPECT_EQ(canvas_.pixel(20, 15), 0u) << "the centre is not drawn";
  EXPECT_EQ(canvas_.pixel(4, 15), 0u) << "nothing outside the target";
  EXPECT_TRUE(pixelNear(canvas_.pixel(20, 5), border)) << "top edge matches the left edge";
  EXPECT_TRUE(pixelNear(canvas_.pixel(34, 15), border)) << "right edge";
  EXPECT_TRUE(pixelNear(canvas_.pixel(20, 24), border)) << "bottom edge";
  EXPECT_EQ(canvas_.pixel(35, 15), 0u);
}

TEST_F(KxPainterTest, PixmapsDrawScaledAndByPart) {
  KxPixmap frame(L"kxgui:edit_normal.png");
  KxPainter painter(&canvas_);
  // The 22 x 22 frame is shrunk into 11 x 11, and its middle stays white.
  painter.drawPixmap(0, 0, 11, 11, frame);
  EXPECT_TRUE(pixelNear(canvas_.pixel(5, 5), 0xFFFFFFFF));
  // The source {9, 9, 4, 4} lies in the white part, so the 4 x 4 target from x 20 is white up to
  // column 23, and column 25 stays empty.
  painter.drawPixmap(KxRectF{20, 0, 4, 4}, frame, KxRectF{9, 9, 4, 4});
  EXPECT_TRUE(pixelNear(canvas_.pixel(21, 1), 0xFFFFFFFF));
  EXPECT_EQ(canvas_.pixel(25, 1), 0u);
  painter.drawPixmap(30, 0, 5, 5, KxPixmap());
  EXPECT_EQ(canvas_.pixel(31, 1), 0u) << "a null pixmap draws nothing";
}

TEST_F(KxPainterTest, MagnifiedPiecesCoverTheirWholeTarget) {
  // Magnified under a clip (as every item is painted), a part's first row and column map onto
  // the source rectangle's very edge; they must not be lost to rounding (a transparent seam
  // along every stretched nine-patch centre). Sides 2 and 3 give the factors that lost them.
  KxPixmap frame(L"kxgui:edit_normal.png");
  KxPainter painter(&canvas_);
  // Each side length is magnified into a 30 x 20 target from the source corner (3, 3). Every side
  // up to 16 is expected to stay in the frame's white.
  for (double side : {1.0, 2.0, 3.0, 4.0, 16.0}) {
    painter.clearRect({0, 0, 40, 30});
    painter.save();
    painter.setClipRect({0, 0, 40, 30}, KxPainter::ReplaceClip);
    painter.drawPixmap(KxRectF{2, 2, 30, 20}, frame, KxRectF{3, 3, side, side});
    painter.restore();
    // The target {2, 2, 30, 20} covers columns 2 to 31 and rows 2 to 21. These points sit on its
    // first and last columns and rows and in its middle, and the four checks after them sit one
    // pixel outside.
    for (auto [x, y] : {std::pair{2, 12}, {31, 12}, {16, 2}, {16, 21}, {16, 12}})
      EXPECT_TRUE(pixelNear(canvas_.pixel(x, y), 0xFFFFFFFF)) << side << ": " << x << ", " << y;
    EXPECT_EQ(canvas_.pixel(1, 12), 0u) << side;
    EXPECT_EQ(canvas_.pixel(16, 1), 0u) << side;
    EXPECT_EQ(canvas_.pixel(32, 12), 0u) << side;
    EXPECT_EQ(canvas_.pixel(16, 22), 0u) << side;
  }
}

// Image parts are blended into a window canvas's buffer without GDI+ where the painter knows the
// transform and the clip; a layer canvas always draws through GDI+. Both must give the same
// pixels, whatever transform and clip the painter set, saved or restored.
TEST_F(KxPainterTest, ImagesCopiedIntoTheBufferLookAsGdiplusDrawsThem) {
  const KxPixmap shadow(L"kxgui:shadow.png");  // translucent
  const KxPixmap edit(L"kxgui:edit_normal.png");
  ASSERT_FALSE(shadow.isNull());
  ASSERT_FALSE(edit.isNull());
  const KxColor ground(30, 60, 90, 255);
  // The cases cover translations, image parts, and clips that are replaced, intersected, united,
  // restored or round. Several reach past the 40 x 30 canvas.
  const struct {
    const char* name;
    std::function<void(KxPainter&)> draw;
  } cases[] = {
      {"over a colour, moved, reaching past the canvas",
       [&](KxPainter& p) {
         p.fillRect({0, 0, 40, 30}, ground);
         p.setTransform(KxTransform::fromTranslate(3, 4));
         // With the (3, 4) translation the 60 x 60 target runs from (-17, -21) to (43, 39), so it
         // is cut on all four sides.
         p.drawPixmap(KxRectF{-20, -25, 60, 60}, shadow, KxRectF{0, 0, 60, 60});
       }},
      {"a part under a clip intersected with another",
       [&](KxPainter& p) {
         p.setTransform(KxTransform::fromTranslate(5, 5));
         p.setClipRect({0, 0, 20, 10});
         // The two clips meet in {10, 2, 10, 8}, which the (5, 5) translation puts on device
         // columns 15 to 24 and rows 7 to 14.
         p.setClipRect({10, 2, 20, 20}, KxPainter::IntersectClip);
         p.drawPixmap(KxRectF{0, 0, 30, 20}, shadow, KxRectF{0, 0, 30, 20});
       }},
      {"a clip restored away clips no more",
       [&](KxPainter& p) {
         p.save();
         p.setClipRect({0, 0, 5, 5});
         // A clip that is set and then restored before drawing must not reach the drawing on
         // either canvas.
         p.restore();
         p.drawPixmap(KxRectF{4, 4, 22, 22}, edit, KxRectF{0, 0, 22, 22});
       }},
      {"a one-colour part stretched, under a clip",
       [&](KxPainter& p) {
         p.fillRect({0, 0, 40, 30}, ground);
         p.setClipRect({0, 0, 25, 30});
         // The source {6, 6, 9, 9} of the edit frame is stretched to 30 x 20 and cut at column 25
         // by the clip.
         p.drawPixmap(KxRectF{2, 3, 30, 20}, edit, KxRectF{6, 6, 9, 9});
       }},
      {"a part of several colours stretched",
       [&](KxPainter& p) { p.drawPixmap(KxRectF{0, 0, 40, 30}, shadow, KxRectF{0, 0, 20, 20}); }},
      {"a scaling transform",
       [&](KxPainter& p) {
         p.setTransform(KxTransform::fromScale(2, 2));
         // Under a scale of 2 the 22 x 22 target covers device pixels 2 to 45, past the canvas.
         p.drawPixmap(KxRectF{1, 1, 22, 22}, edit, KxRectF{0, 0, 22, 22});
       }},
      {"half a pixel's translation",
       [&](KxPainter& p) {
         // Half a pixel's translation puts every image edge between device pixels.
         p.setTransform(KxTransform::fromTranslate(0.5, 0));
         p.drawPixmap(KxRectF{1, 1, 22, 22}, edit, KxRectF{0, 0, 22, 22});
       }},
      {"a round region clip",
       [&](KxPainter& p) {
         p.setClipRegion(KxRegion::roundRect(KxRect{0, 0, 30, 25}, 16, 16));
         p.drawPixmap(KxRectF{0, 0, 40, 30}, shadow, KxRectF{10, 10, 40, 30});
       }},
      {"a round region under a translation, cut by a rectangle",
       [&](KxPainter& p) {
         p.setTransform(KxTransform::fromTranslate(4, 3));
         p.setClipRect({0, 0, 30, 24});
         // The round region is intersected with the rectangle clip, both under the (4, 3)
         // translation, and two images are drawn through the result.
         p.setClipRegion(KxRegion::roundRect(KxRect{-2, -2, 28, 20}, 12, 12),
                         KxPainter::IntersectClip);
         p.drawPixmap(KxRectF{-4, -3, 40, 30}, shadow, KxRectF{10, 10, 40, 30});
         p.drawPixmap(KxRectF{0, 0, 40, 30}, edit, KxRectF{6, 6, 9, 9});
       }},
      {"a clip united with another",
       [&](KxPainter& p) {
         p.setClipRect({0, 0, 10, 10});
         // UniteClip adds the second rectangle, so two separate squares let the shadow through.
         p.setClipRect({20, 20, 10, 10}, KxPainter::UniteClip);
         p.drawPixmap(KxRectF{0, 0, 40, 30}, shadow, KxRectF{10, 10, 40, 30});
       }},
  };
  // Each case runs at the helper's default scale of 1.
  for (const auto& c : cases) expectAsGdiplusDrawsIt(c.name, c.draw);
}

// Text is drawn once into kept pixels and blended from there onto a window canvas; it must look
// as GDI+ draws it, at any place within a pixel and under any clip.
TEST_F(KxPainterTest, KeptTextLooksAsGdiplusDrawsIt) {
  // Two styles are used: opaque black in the default family, and blue at alpha 160 in another
  // family and size.
  KxTextStyle black = defaultTextStyle();
  black.color = KxColor(0, 0, 0, 255);
  KxTextStyle blue = defaultTextStyle();
  blue.family = KxString(L"Microsoft YaHei");
  blue.size = 12;
  blue.color = KxColor(0, 80, 200, 160);
  const KxColor ground(250, 250, 240, 255);
  // The path is wider than the canvas, so its runs are cut at the canvas edges.
  const KxString path(L"C:\\Program Files\\OrviZelo");
  const struct {
    const char* name;
    std::function<void(KxPainter&)> draw;
  } cases[] = {
      {"opaque text over a colour, between pixels",
       [&](KxPainter& p) {
         p.fillRect({0, 0, 40, 30}, ground);
         // The box starts at x -20.25 and y 3.5, so the text sits a quarter and a half pixel off
         // the grid.
         p.drawText({-20.25, 3.5, 70, 20}, path, black);
       }},
      {"translucent Chinese text on nothing, moved",
       [&](KxPainter& p) {
         p.setTransform(KxTransform::fromTranslate(-3, 2));
         // The -3 translation and the 1.75 start put the text at -1.25, past the left edge and off
         // the pixel grid.
         p.drawText({1.75, 0, 60, 20}, KxString(L"正在检测"), blue);
       }},
      {"wrapped into a narrow rectangle under a clip",
       [&](KxPainter& p) {
         p.setClipRect({2, 2, 30, 20});
         // In a 24-unit-wide box the three words wrap onto several lines, and the clip from (2, 2)
         // cuts them.
         p.drawText({0, 0, 24, 30}, KxString(L"one two three"), black);
       }},
      {"under a round region",
       [&](KxPainter& p) {
         p.fillRect({0, 0, 40, 30}, ground);
         p.setClipRegion(KxRegion::roundRect(KxRect{0, 0, 30, 25}, 16, 16));
         // Full blocks carry ink right up to the round region's curved corners.
         p.drawText({0, 5, 40, 20}, KxString(L"\x2588\x2588\x2588"), black);  // full blocks
       }},
      {"too large to keep",
       [&](KxPainter& p) { p.drawText({0, 0, 400, 300}, path, black); }},
  };
  for (const auto& c : cases) expectAsGdiplusDrawsIt(c.name, c.draw);
}

// At 200 % whole units land on whole pixels too, so fills and one-colour parts go straight into
// the buffer there, scaled and clipped in device pixels as GDI+ would.
TEST_F(KxPainterTest, AtTwiceTheScaleTheBufferStillLooksAsGdiplusDrawsIt) {
  const KxPixmap edit(L"kxgui:edit_normal.png");
  const KxPixmap shadow(L"kxgui:shadow.png");
  ASSERT_FALSE(edit.isNull());
  ASSERT_FALSE(shadow.isNull());
  KxTextStyle black = defaultTextStyle();
  black.color = KxColor(0, 0, 0, 255);
  const KxColor ground(30, 60, 90, 255), tint(200, 40, 40, 128);
  const struct {
    const char* name;
    std::function<void(KxPainter&)> draw;
  } cases[] = {
      {"fills moved by whole units under a clip",
       [&](KxPainter& p) {
         // At scale 2 the (1, 2) translation moves by (2, 4) device pixels. The tint fill from (3,
         // 1) therefore starts at device (8, 6), and the clip ends at device (26, 20).
         p.fillRect({0, 0, 20, 15}, ground);
         p.setTransform(KxTransform::fromTranslate(1, 2));
         p.setClipRect({0, 0, 12, 8});
         p.fillRect({3, 1, 14, 10}, tint);
       }},
      {"a one-colour part stretched, under a round region",
       [&](KxPainter& p) {
         p.setClipRegion(KxRegion::roundRect(KxRect{0, 0, 16, 12}, 8, 8));
         // A part of one colour is stretched under a round region, both at twice the scale.
         p.drawPixmap(KxRectF{1, 1, 18, 13}, edit, KxRectF{6, 6, 9, 9});
       }},
      {"an image magnified, which GDI+ draws",
       [&](KxPainter& p) {
         p.drawPixmap(KxRectF{-2, -3, 20, 20}, shadow, KxRectF{0, 0, 20, 20});
       }},
      {"text between pixels over a colour",
       [&](KxPainter& p) {
         p.fillRect({0, 0, 20, 15}, ground);
         p.drawText({-4.25, 1.5, 40, 12}, KxString(L"OrviZelo"), black);
       }},
  };
  // runsDrawn counts runs rendered into the text cache. It is read before the loop and must be
  // unchanged after all four cases.
  const int drawnBefore = KxTextRunCache::instance().runsDrawn();
  // Every case here is drawn at scale 2, two device pixels per unit.
  for (const auto& c : cases) expectAsGdiplusDrawsIt(c.name, c.draw, 2);
  EXPECT_EQ(KxTextRunCache::instance().runsDrawn(), drawnBefore)
      << "text reaching past its box is drawn on the device, not kept";
}

TEST_F(KxPainterTest, TextIsKeptByTextStyleColourSizeAndPlace) {
  KxTextRunCache& cache = KxTextRunCache::instance();
  KxTextStyle style = defaultTextStyle();
  const KxString text(L"OrviZelo");
  KxPainter painter(&canvas_);
  // The first drawing may render the run, and drawn is read after it. The next two calls must then
  // reuse it: one at the same place, and one moved by the whole pixels (5, 3).
  painter.drawText({2, 2, 30, 20}, text, style);
  const int drawn = cache.runsDrawn();
  painter.drawText({2, 2, 30, 20}, text, style);
  painter.drawText({7, 5, 30, 20}, text, style);
  EXPECT_EQ(cache.runsDrawn(), drawn) << "the same run at another whole pixel";

  KxTextStyle red = style;
  red.color = KxColor(255, 0, 0, 255);
  KxTextStyle bigger = style;
  bigger.size += 1;
  // Each row changes exactly one thing from the first call (text, colour, size, layout width or
  // the fraction of a pixel), so each must render exactly one new run.
  const struct {
    const char* what;
    KxRectF rect;
    KxString text;
    KxTextStyle style;
  } rows[] = {
      {"another text", {2, 2, 30, 20}, KxString(L"OrviZelx"), style},
      {"another colour", {2, 2, 30, 20}, text, red},
      {"another size", {2, 2, 30, 20}, text, bigger},
      {"another layout width", {2, 2, 31, 20}, text, style},
      {"another place within the pixel", {2.5, 2, 30, 20}, text, style},
  };
  for (const auto& row : rows) {
    const int before = cache.runsDrawn();
    painter.drawText(row.rect, row.text, row.style);
    EXPECT_EQ(cache.runsDrawn(), before + 1) << row.what;
  }
  // More runs than are kept push the first one out.
  for (int i = 0; i < KxTextRunCache::kRunsKept; ++i)
    painter.drawText({2, 2, 30, 20}, KxString(std::to_wstring(i).c_str()), style);
  const int before = cache.runsDrawn();
  painter.drawText({2, 2, 30, 20}, text, style);
  EXPECT_EQ(cache.runsDrawn(), before + 1);
}

TEST_F(KxPainterTest, LinesAndOutlines) {
  // Integer coordinates are pixel centres: a 1-pixel pen at y = 20 covers row 20.
  KxPainter painter(&canvas_);
  painter.drawLine({0, 20}, {40, 20}, KxColor(0, 0, 0, 255));
  // drawRect only outlines {5, 5, 10, 10}: its top edge runs through row 5, and (10, 10) inside it
  // stays empty.
  painter.drawRect({5, 5, 10, 10}, KxColor(255, 0, 0, 255));
  // pixelChannel takes a bit shift: 24 reads alpha and 16 reads red.
  EXPECT_EQ(pixelChannel(canvas_.pixel(30, 20), 24), 0xFF);
  EXPECT_EQ(pixelChannel(canvas_.pixel(10, 5), 16), 0xFF) << "top of the outline";
  EXPECT_EQ(canvas_.pixel(10, 10), 0u) << "an outline is not filled";
}

TEST_F(KxPainterTest, OpaqueTextIsDrawnWithAlpha254) {
  KxTextStyle style = defaultTextStyle();
  style.size = 20;
  style.color = KxColor(0, 0, 0, 255);
  KxPainter painter(&canvas_);
  // Two full blocks at size 20 leave fully inked pixels, and the highest alpha found anywhere must
  // be within 1 of 254.
  painter.drawText({0, 0, 40, 30}, KxString(L"\x2588\x2588"), style);  // full blocks
  int maxAlpha = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) maxAlpha = std::max(maxAlpha, pixelChannel(canvas_.pixel(x, y), 24));
  EXPECT_NEAR(maxAlpha, 254, 1) << "text is never quite opaque";
  EXPECT_EQ(painter.lastStatus(), 0);
}

TEST_F(KxPainterTest, ChineseTextMeasuresAndDrawsInEveryDefaultFamily) {
  // The third family does not exist, so it must fall back to a font that still measures the text.
  for (const wchar_t* family : {L"SimSun", L"Microsoft YaHei", L"No Such Family 7"}) {
    KxTextStyle style = defaultTextStyle();
    style.family = KxString(family);
    style.size = 12;
    // The eight characters must measure more than 8 units each, 64 in all, with one line between
    // 10 and 40 units high.
    const KxRectF box = KxPainter::measureText(KxString(L"正在检测安装环境"), style);
    EXPECT_GT(box.width, 8 * 8) << family;
    EXPECT_GT(box.height, 10) << family;
    EXPECT_LT(box.height, 40) << family;
  }
  EXPECT_TRUE(kxFontFamilyExists(KxString(L"SimSun")));
  EXPECT_FALSE(kxFontFamilyExists(KxString(L"No Such Family 7")));
}

TEST_F(KxPainterTest, MeasureTextFallsBackLikeDrawText) {
  KxTextStyle missing = defaultTextStyle();
  missing.family = KxString(L"No Such Family 7");
  // The two trailing spaces must widen the measured box compared with the same text without them.
  const KxRectF box = KxPainter::measureText(KxString(L"OrviZelo  "), missing);
  EXPECT_GT(box.width, 0) << "a missing family used to measure empty";
  const KxRectF trimmed = KxPainter::measureText(KxString(L"OrviZelo"), missing);
  EXPECT_GT(box.width, trimmed.width) << "trailing spaces count";
  KxPainter painter(&canvas_);
  painter.drawText({0, 0, 40, 30}, KxString(L"OrviZelo"), missing);
  bool inked = false;
  // The scan stops at the first non-zero pixel.
  for (int y = 0; y < 30 && !inked; ++y)
    for (int x = 0; x < 40 && !inked; ++x) inked = canvas_.pixel(x, y) != 0;
  EXPECT_TRUE(inked);
}

TEST_F(KxPainterTest, DefaultTextStyleChangesBySetters) {
  // The default style is global, so the test keeps the starting style and sets its size and family
  // back at the end. Other tests here start from defaultTextStyle().
  const KxTextStyle saved = defaultTextStyle();
  EXPECT_TRUE(saved.family == L"SimSun");
  EXPECT_EQ(saved.style, 0);
  EXPECT_EQ(saved.color, KxColor(0, 0, 0, 255));
  setDefaultFontSize(12);
  setDefaultFontFamily(KxString(L"Microsoft YaHei"));
  EXPECT_EQ(defaultTextStyle().size, 12);
  EXPECT_TRUE(defaultTextStyle().family == L"Microsoft YaHei");
  // Failed EXPECT checks do not return, so these restoring calls run even when a check above
  // fails.
  setDefaultFontSize(saved.size);
  setDefaultFontFamily(saved.family);
}

TEST_F(KxPainterTest, LayersCompositeWithOpacityAndTheDisabledLook) {
  struct Case {
    const char* name;
    bool enabled;
    double opacity;
    KxColor color;
    uint32_t want;  // premultiplied, as the window canvas stores it
  } cases[] = {
      {"enabled, opaque", true, 1.0, KxColor(200, 40, 0, 255), 0xFFC82800},
      {"enabled, half", true, 0.5, KxColor(200, 40, 0, 255), 0x80641400},
      // grey = 0.3 * 200 + 0.59 * 40 + 0.11 * 0 = 83.6, at half alpha stored as 42.
      {"disabled, half", false, 0.5, KxColor(200, 40, 0, 255), 0x802A2A2A},
  };
  // Each case fills 8 pixels from its own x, 12 apart, so cases on the shared window canvas do not
  // overlap and x + 9 stays empty.
  int x = 0;
  for (const Case& c : cases) {
    std::unique_ptr<KxCanvas> layer = KxCanvas::createLayer(40, 30);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->pixel(0, 0), 0u) << "a layer starts transparent";
    KxPainter(layer.get()).fillRect({double(x), 0, 8, 8}, c.color);
    // The layer keeps straight alpha, so its pixel equals the colour's own ARGB.
    EXPECT_TRUE(pixelNear(layer->pixel(x + 1, 1), c.color.toArgb())) << "straight alpha";
    layer->setEnabled(c.enabled);
    layer->setOpacity(c.opacity);
    KxPainter(&canvas_).drawLayer(*layer);
    // For the enabled half case, 200 and 40 halve to 0x64 and 0x14 under an alpha of about 0x80.
    EXPECT_TRUE(pixelNear(canvas_.pixel(x + 4, 4), c.want)) << c.name;
    EXPECT_EQ(canvas_.pixel(x + 9, 4), 0u) << c.name;
    x += 12;
  }
}

TEST_F(KxPainterTest, EndingAPainterRestoresEveryStateItSaved) {
  {
    KxPainter painter(&canvas_);
    painter.save();
    painter.setTransform(KxTransform::fromTranslate(30, 20));
    painter.save();
    painter.setClipRect({0, 0, 1, 1});
    // Both saves are counted, and ending the painter at the closing brace must undo both of them.
    EXPECT_EQ(painter.savedCount(), 2);
  }
  EXPECT_TRUE(canvas_.savedStates().empty());
  KxPainter next(&canvas_);
  // A restore with no save of this painter's own changes nothing. The fill then lands at (0, 0),
  // with neither the (30, 20) translation nor the 1 x 1 clip left over.
  next.restore();  // nothing of its own to restore
  next.fillRect({0, 0, 2, 2}, KxColor(255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(canvas_.pixel(1, 1), 0xFFFFFFFF)) << "no transform or clip left over";
}

TEST_F(KxPainterTest, LayerIsDrawnAtAnOffset) {
  std::unique_ptr<KxCanvas> layer = KxCanvas::createLayer(4, 4);
  ASSERT_TRUE(layer);
  KxPainter(layer.get()).fillRect({0, 0, 4, 4}, KxColor(0, 0, 255, 255));
  KxPainter painter(&canvas_);
  painter.setTransform(KxTransform::fromTranslate(10, 0));
  // The offset (5, 6) adds to the (10, 0) translation, so the 4 x 4 layer covers (15, 6) to (18,
  // 9); (14, 5) and (19, 10) sit just outside.
  painter.drawLayer(*layer, 5, 6);
  EXPECT_EQ(canvas_.pixel(14, 5), 0u);
  EXPECT_TRUE(pixelNear(canvas_.pixel(15, 6), 0xFF0000FF));
  EXPECT_TRUE(pixelNear(canvas_.pixel(18, 9), 0xFF0000FF));
  EXPECT_EQ(canvas_.pixel(19, 10), 0u);
}

TEST_F(KxPainterTest, RegionCopiesAreIndependentAndKnowTheirBounds) {
  KxRegion copy;
  {
    KxRegion region(KxRectF{2, 3, 10, 5});
    // The copy must stay valid after region ends at the closing brace.
    copy = region.copy();
    EXPECT_FALSE(copy.isNull());
  }
  EXPECT_TRUE(copy.contains(3, 4)) << "the copy outlives its source";
  const KxRectF bounds = copy.boundingRect();
  EXPECT_DOUBLE_EQ(bounds.x, 2);
  EXPECT_DOUBLE_EQ(bounds.y, 3);
  EXPECT_DOUBLE_EQ(bounds.width, 10);
  EXPECT_DOUBLE_EQ(bounds.height, 5);
  // Copying a null region gives a null region.
  EXPECT_TRUE(KxRegion().copy().isNull());
}
