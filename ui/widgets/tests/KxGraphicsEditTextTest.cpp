#include "ui/widgets/text/KxGraphicsEditText.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"
#include "ui/widgets/text/KxTextPieces.h"
#include "ui/widgets/text/KxVisibleUnits.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextRunCache.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KxGraphicsEditTextTest = GdiplusTest;

constexpr int kWidth = 98;
constexpr int kHeight = 19;

// The item's pixels as its paint leaves them, or as drawing every run whole leaves them.
std::vector<uint32_t> pixels(KxGraphicsEditText& item, bool wholeRuns) {
  KxCanvas canvas;
  canvas.resize(kWidth, kHeight);
  std::vector<uint32_t> out;
  if (!canvas.begin()) return out;
  {
    KxPainter painter(&canvas);
    painter.setClipRect(item.rect());
    if (!wholeRuns) {
      item.paint(&painter, nullptr);
    } else {
      std::vector<KxTextFragment> fragments;
      item.layoutEngine()->layout(*item.document(), item.rect(), &fragments);
      for (const KxTextFragment& fragment : fragments) {
        KxRectF at = fragment.rect;
        at.x += item.textOrigin().x;
        fragment.format->drawText(&painter, at, fragment.text);
      }
    }
  }
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) out.push_back(canvas.pixel(x, y));
  canvas.end();
  return out;
}

}  // namespace

// Only the units that can show are drawn, each glyph where the whole run puts it.
TEST_F(KxGraphicsEditTextTest, ScrolledTextShowsTheSamePixelsAsTheWholeRun) {
  KxGraphicsEditText item;
  item.setRect({0, 0, kWidth, kHeight});
  std::wstring path = L"C:\\Program Files\\OrviZelo\\客户端\\";
  while (path.size() < 120) path += L"folder\\";
  item.document()->appendText(KxString(path.c_str(), 120));
  std::vector<KxTextFragment> fragments;
  item.layoutEngine()->layout(*item.document(), item.rect(), &fragments);
  ASSERT_EQ(fragments.size(), 1u);
  const double full = fragments[0].rect.width;
  ASSERT_GT(full, 4 * kWidth);
  for (double origin : {0.0, -37.0, -full / 2, -(full - kWidth)}) {
    SCOPED_TRACE(origin);
    item.setTextOriginX(origin);
    const KxRectF at{fragments[0].rect.x + item.textOrigin().x, 0, full, kHeight};
    const KxVisibleUnits part = kxVisibleUnits(fragments[0], at, 0, kWidth);
    EXPECT_LT(part.to - part.from, 60) << "a part is drawn, not the whole run";
    const std::vector<uint32_t> ours = pixels(item, false);
    ASSERT_EQ(ours.size(), size_t(kWidth * kHeight));
    EXPECT_TRUE(ours == pixels(item, true));
  }
}

// A long line is drawn in pieces at fixed units: typing at its end draws the text of the last
// piece anew and takes the others' from the paint before, where each glyph still lands where the
// whole run puts it.
TEST_F(KxGraphicsEditTextTest, TypingAtTheEndOfALongLineDrawsOnlyItsLastPieceAnew) {
  KxGraphicsEditText item;
  item.setRect({0, 0, kWidth, kHeight});
  std::wstring path = L"C:\\Program Files\\OrviZelo\\客户端\\";
  while (path.size() < 100) path += L"folder\\";
  path.resize(100);
  item.document()->appendText(KxString(path.c_str(), int(path.size())));
  KxTextRunCache& cache = KxTextRunCache::instance();
  for (wchar_t typed : {L'a', L'b', L'c', L'd'}) {
    SCOPED_TRACE(std::string(1, char(typed)));
    item.document()->appendText(KxString(&typed, 1));
    std::vector<KxTextFragment> fragments;
    item.layoutEngine()->layout(*item.document(), item.rect(), &fragments);
    ASSERT_EQ(fragments.size(), 1u);
    item.setTextOriginX(kWidth - fragments[0].rect.width);  // the end in view
    pixels(item, false);  // the paint before, with the typed unit
    const int drawn = cache.runsDrawn();
    const std::vector<uint32_t> ours = pixels(item, false);
    EXPECT_EQ(cache.runsDrawn(), drawn) << "the same text again is all kept";
    EXPECT_TRUE(ours == pixels(item, true));
  }
  const int drawn = cache.runsDrawn(), units = cache.unitsDrawn();
  const wchar_t typed = L'e';
  item.document()->appendText(KxString(&typed, 1));
  std::vector<KxTextFragment> fragments;
  item.layoutEngine()->layout(*item.document(), item.rect(), &fragments);
  item.setTextOriginX(kWidth - fragments[0].rect.width);
  pixels(item, false);
  EXPECT_EQ(cache.runsDrawn(), drawn + 1) << "only the last piece's text is new";
  EXPECT_LE(cache.unitsDrawn() - units, kxTextPieceUnits + 1);
}
