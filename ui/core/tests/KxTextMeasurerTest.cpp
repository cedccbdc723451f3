#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/FreshMeasure.h"

#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"

#include <cmath>

namespace {

class KxTextMeasurerTest : public GdiplusTest {
 protected:
  void SetUp() override { KxTextMeasurer::release(); }

  static KxTextStyle style(const wchar_t* family, double size, int bits = 0) {
    KxTextStyle s = defaultTextStyle();
    s.family = KxString(family);
    s.size = size;
    s.style = bits;
    return s;
  }
};

void expectSameRect(const KxRectF& a, const KxRectF& b, const std::wstring& what) {
  EXPECT_DOUBLE_EQ(a.x, b.x) << std::string(what.begin(), what.end());
  EXPECT_DOUBLE_EQ(a.y, b.y);
  EXPECT_DOUBLE_EQ(a.width, b.width);
  EXPECT_DOUBLE_EQ(a.height, b.height);
}

}  // namespace

TEST_F(KxTextMeasurerTest, MeasuresWhatAFreshContextMeasures) {
  const struct {
    const wchar_t* text;
    const wchar_t* family;
    double size;
    int bits;
    double width;
  } rows[] = {
      {L"C:\\Program Files\\OrviZelo", L"SimSun", 14, 0, 0},
      {L"正在检测安装环境", L"Microsoft YaHei", 12, 1, 0},
      {L"trailing  ", L"No Such Family 7", 14, 0, 0},
      {L"a licence text long enough to wrap at least once", L"SimSun", 12, 0, 80},
  };
  for (const auto& row : rows) {
    const KxTextStyle s = style(row.family, row.size, row.bits);
    const KxRectF ours =
        KxPainter::measureText(KxString(row.text), s, row.width);
    expectSameRect(ours, freshMeasurement(row.text, -1, s, row.width), row.text);
    EXPECT_GT(ours.width, 0) << row.size;
  }
}

TEST_F(KxTextMeasurerTest, KeepsOneFontPerStyleUpToTheCacheSize) {
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  for (int i = 0; i < 5; ++i) KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 14));
  EXPECT_EQ(measurer.cachedFonts(), 1);
  const int made = measurer.fontsCreated();
  for (int size = 10; size < 10 + KxTextMeasurer::kFontCacheSize; ++size)
    KxPainter::measureText(KxString(L"abc"), style(L"SimSun", size));
  EXPECT_EQ(measurer.cachedFonts(), KxTextMeasurer::kFontCacheSize);
  EXPECT_EQ(measurer.fontsCreated(), made + KxTextMeasurer::kFontCacheSize - 1)
      << "size 14 is among them and was cached already";
  // One more style drops the least recently used one, size 10; size 11 stays.
  KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 10 + KxTextMeasurer::kFontCacheSize));
  EXPECT_EQ(measurer.cachedFonts(), KxTextMeasurer::kFontCacheSize);
  const int before = measurer.fontsCreated();
  KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 11));
  EXPECT_EQ(measurer.fontsCreated(), before);
  KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 10));
  EXPECT_EQ(measurer.fontsCreated(), before + 1);
}

TEST_F(KxTextMeasurerTest, BoundedWidthWrapsIntoMoreLines) {
  const KxTextStyle s = style(L"SimSun", 12);
  const KxString text(L"one two three four five six seven eight nine ten");
  const KxRectF line = KxPainter::measureText(text, s);
  const KxRectF wrapped = KxPainter::measureText(text, s, 60);
  EXPECT_GT(line.width, 60);
  EXPECT_LE(wrapped.width, 60);
  EXPECT_GT(wrapped.height, 2 * line.height);
  const KxRectF roomy = KxPainter::measureText(text, s, line.width + 50);
  EXPECT_DOUBLE_EQ(roomy.height, line.height);
}

TEST_F(KxTextMeasurerTest, EmptyTextMeasuresEmptyAndReleaseStartsAfresh) {
  const KxRectF empty = KxPainter::measureText(KxString(), style(L"SimSun", 14));
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  const KxRectF first = KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 14));
  KxTextMeasurer::release();
  EXPECT_EQ(KxTextMeasurer::instance().cachedFonts(), 0);
  expectSameRect(KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 14)), first, L"again");
}
