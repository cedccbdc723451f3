// The wizard's text at 144 and 192 DPI: measured and drawn with the font at its size on the
// device, every text of the wizard's pages (the welcome page's labels, the licence, the finish
// page's choices) must fit the logical box its measurement gave it. Each text is drawn on a canvas of that scale twice, into its box and
// into the box grown to the right and downwards: any glyph the box cut off or wrapped away
// shows as a difference.
#include "setup/windows/LicencePanel.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "setup/windows/ZeloMainWindow.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using installer::ZeloMainWindow;

namespace {

double plenty(const std::wstring&) { return 12800; }

std::string utf8(const KxString& text) {
  std::string out(size_t(text.length()) * 3 + 1, '\0');
  out.resize(size_t(WideCharToMultiByte(CP_UTF8, 0, text.constData(), text.length(), &out[0],
                                        int(out.size()), nullptr, nullptr)));
  return out;
}

void textItems(KxGraphicsItem* item, std::vector<KxGraphicsSimpleTextItem*>* out) {
  if (auto* text = kxCast<KxGraphicsSimpleTextItem>(item))
    if (!text->text().isEmpty()) out->push_back(text);
  for (KxGraphicsItem* child : item->childItems()) textItems(child, out);
}

// The text drawn at scale into box (logical units, from the canvas's corner), as pixels.
std::vector<uint32_t> drawn(const KxGraphicsSimpleTextItem* item, const KxRectF& box,
                            double scale, int width, int height) {
  std::unique_ptr<KxCanvas> canvas = KxCanvas::createLayer(int(std::ceil(width * scale)),
                                                           int(std::ceil(height * scale)));
  if (!canvas) return {};
  canvas->setScale(scale);
  {
    KxPainter painter(canvas.get());
    painter.drawText(box, item->text(), item->textStyle());
  }
  std::vector<uint32_t> pixels;
  for (int y = 0; y < canvas->height(); ++y)
    for (int x = 0; x < canvas->width(); ++x) pixels.push_back(canvas->pixel(x, y));
  return pixels;
}

class TextFitTest : public GdiplusTest {
 protected:
  KxApplication app_;
};

TEST_F(TextFitTest, WelcomePageAndLicenceTextFitTheirBoxesAtEveryScale) {
  ZeloCheckWindow registrations;  // the installer's files and the "setup" library
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  const double screen = measurer.scale();
  for (double scale : {1.0, 1.5, 2.0}) {
    // The window is laid out as a program on a screen of that scale lays it out.
    measurer.setScale(scale);
    ZeloMainWindow window;
    window.welcomePage().setFreeSpaceProbe(plenty);
    window.welcomePage().setArchiveBytes(34867765);
    window.welcomePage().setSetupPath(L"C:\\Program Files\\tarsel\\OrviZelo");
    std::vector<KxGraphicsSimpleTextItem*> items;
    textItems(window.fullContentLayer(), &items);
    ASSERT_GE(items.size(), 6u);
    for (const KxGraphicsSimpleTextItem* item : items) {
      const KxRectF box = item->boundingRect();
      SCOPED_TRACE(std::to_string(scale) + " " + utf8(item->text()));
      ASSERT_GT(box.width, 0);
      // A text wrapped at its box's width (the licence) is grown downwards only.
      const bool wrapped =
          KxPainter::measureText(item->text(), item->textStyle()).width > box.width + 0.5;
      const int width = int(std::ceil(box.width)) * (wrapped ? 1 : 2);
      const int height = int(std::ceil(box.height)) * 2;
      const KxRectF own{0, 0, box.width, box.height};
      const KxRectF grown{0, 0, wrapped ? box.width : double(width), double(height)};
      EXPECT_TRUE(drawn(item, own, scale, width, height) ==
                  drawn(item, grown, scale, width, height))
          << "the text needs more than its box";
    }
  }
  measurer.setScale(screen);
}

}  // namespace
