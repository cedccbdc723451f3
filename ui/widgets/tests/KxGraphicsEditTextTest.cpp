#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxGraphicsEditText.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"
#include "ui/widgets/text/KxTextPieces.h"
#include "ui/widgets/text/KxTextUnits.h"
#include "ui/widgets/text/KxVisibleUnits.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/paint/KxTextRunCache.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// Pieces cover the part they are asked for from the grid line at or before it, one after
// another, and never cut a surrogate pair, which a grid line may fall inside.
TEST_F(KxGraphicsEditTextTest, PiecesCoverThePartWithoutCuttingASurrogatePair) {
  KxCharFormat format;
  std::wstring text = L"C:\\Program\xD840\xDC0B";  // a pair at units 10 and 11
  while (text.size() < 40) text += L"folder\\";
  text.insert(14, L"x\xD840\xDC0Bx");  // and one at 15 and 16, across the grid line at 16
  KxTextFragment fragment;
  fragment.text = KxString(text.c_str(), int(text.size()));
  fragment.format = &format;
  const KxSizeF size = format.measureText(fragment.text);
  fragment.rect = {0, 0, size.width, size.height};
  for (auto [from, to] : {std::pair{0, int(text.size())}, {13, 30}, {17, 17}, {16, 20}, {17, 24}}) {
    SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
    const std::vector<KxTextPiece> pieces = kxTextPieces(fragment, fragment.rect, from, to);
    if (from == to) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.front().from, from);
    EXPECT_EQ(pieces.back().to, to);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const KxTextPiece& p = pieces[i];
      EXPECT_LT(p.from, p.to);
      if (i > 0) {
        EXPECT_EQ(p.from, pieces[i - 1].to);
        const KxTextPiece& before = pieces[i - 1];
        const double advance =
            format.measureChars(text.c_str() + before.from, before.to - before.from).width -
            KxTextMeasurer::instance().padding(format.textStyle());
        EXPECT_NEAR(p.rect.x, before.rect.x + advance, 0.01) << "glyphs side by side";
      }
      EXPECT_FALSE(p.from > 0 && KxTextUnits::isLowSurrogate(text[p.from]) &&
                   KxTextUnits::isHighSurrogate(text[p.from - 1]))
          << "a piece starts inside a pair at " << p.from;
    }
  }
}
