/*
 * Checks the shared text measurer against a measurement made in a fresh context. It also tests the
 * measurer's two caches: one font per style up to kFontCacheSize, and the last kMeasurementsKept
 * results keyed on text, style and width. Both caches drop the least recently used entry first.
 * Further tests check padding arithmetic, wrapping at a bounded width and empty text.
 */
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/FreshMeasure.h"

#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"

#include <cmath>
#include <string>

namespace {

class KxTextMeasurerTest : public GdiplusTest {
 protected:
  // Release empties the singleton's caches, so fonts and results from one test do not answer for
  // the next.
  void SetUp() override { KxTextMeasurer::release(); }

  // Starts from the default style so that only family, size and style bits differ; a value of 1
  // for the bits is what the rows below call bold.
  static KxTextStyle style(const wchar_t* family, double size, int bits = 0) {
    KxTextStyle s = defaultTextStyle();
    s.family = KxString(family);
    s.size = size;
    s.style = bits;
    return s;
  }
};

// Uses exact double equality: the cached path must return the very values a fresh measurement
// gives, not merely close ones. Only the first check carries the label.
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
  // The rows cover a CJK text with bits 1, an unknown family, trailing spaces, and a width of 80
  // that wraps.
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
  // Every text is new, so that each measurement reaches the fonts (a text measured lately is
  // answered without them).
  int serial = 0;
  auto measureNew = [&](double size) {
    KxPainter::measureText(KxString(std::to_wstring(++serial).c_str()), style(L"SimSun", size));
  };
  // Five measurements in one style make one font.
  for (int i = 0; i < 5; ++i) measureNew(14);
  EXPECT_EQ(measurer.cachedFonts(), 1);
  const int made = measurer.fontsCreated();
  // With a cache size of N, sizes 10 to 9 + N are N styles. Size 14 was already made by the first
  // loop, so N - 1 fonts are created.
  for (int size = 10; size < 10 + KxTextMeasurer::kFontCacheSize; ++size) measureNew(size);
  EXPECT_EQ(measurer.cachedFonts(), KxTextMeasurer::kFontCacheSize);
  EXPECT_EQ(measurer.fontsCreated(), made + KxTextMeasurer::kFontCacheSize - 1)
      << "size 14 is among them and was cached already";
  // One more style drops the least recently used one, size 10; size 11 stays.
  measureNew(10 + KxTextMeasurer::kFontCacheSize);
  EXPECT_EQ(measurer.cachedFonts(), KxTextMeasurer::kFontCacheSize);
  const int before = measurer.fontsCreated();
  measureNew(11);
  EXPECT_EQ(measurer.fontsCreated(), before);
  // Size 10 was dropped, so measuring it again creates a font.
  measureNew(10);
  EXPECT_EQ(measurer.fontsCreated(), before + 1);
}

// A keystroke measures the same text for the caret, the layout and the repaint: the last texts
// measured are answered without GDI+, and only an exact match of text, style and width is.
TEST_F(KxTextMeasurerTest, RemembersTheLastMeasurementsByTextStyleAndWidth) {
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  const KxString text(L"C:\\Program Files\\OrviZelo");
  const KxTextStyle s = style(L"SimSun", 14);
  // The first measurement fills the result cache; repeating it exactly must not raise
  // measurementsMade.
  const KxRectF first = KxPainter::measureText(text, s);
  const int made = measurer.measurementsMade();
  expectSameRect(KxPainter::measureText(text, s), first, L"again");
  EXPECT_EQ(measurer.measurementsMade(), made);

  KxTextStyle bold = s;
  bold.style = 1;
  KxTextStyle other = s;
  other.family = KxString(L"Microsoft YaHei");
  const struct {
    const wchar_t* what;
    KxString text;
    KxTextStyle style;
    double width;
  } rows[] = {
      {L"one unit more", KxString(L"C:\\Program Files\\OrviZelx"), s, 0},
      {L"a prefix", KxString(L"C:\\Program Files\\OrviZel"), s, 0},
      {L"bold", text, bold, 0},
      {L"another family", text, other, 0},
      {L"a bounded width", text, s, 60},
      {L"another size", text, style(L"SimSun", 15), 0},
  };
  // Each row differs from the cached entry in one part of the key, so each must be a new
  // measurement and still equal a fresh one.
  for (const auto& row : rows) {
    const int before = measurer.measurementsMade();
    expectSameRect(KxPainter::measureText(row.text, row.style, row.width),
                   freshMeasurement(row.text.constData(), row.text.length(), row.style, row.width),
                   row.what);
    EXPECT_EQ(measurer.measurementsMade(), before + 1) << row.what;
  }
  // The least recently used text leaves first: one measured again stays while as many others
  // as are kept come after it, less one.
  auto measureOthers = [&](int count) {
    for (int i = 0; i < count; ++i)
      KxPainter::measureText(KxString((L"other " + std::to_wstring(i)).c_str()), s);
  };
  measureOthers(KxTextMeasurer::kMeasurementsKept - 2);
  KxPainter::measureText(text, s);
  measureOthers(KxTextMeasurer::kMeasurementsKept - 1);
  // Taken after the K - 1 others, so the check below sees only whether the text was still kept.
  int before = measurer.measurementsMade();
  expectSameRect(KxPainter::measureText(text, s), first, L"kept");
  EXPECT_EQ(measurer.measurementsMade(), before);
  measureOthers(KxTextMeasurer::kMeasurementsKept);
  before = measurer.measurementsMade();
  expectSameRect(KxPainter::measureText(text, s), first, L"pushed out");
  EXPECT_EQ(measurer.measurementsMade(), before + 1);
}

// An edit places the pieces of a long line it draws by measuring prefixes: their widths, less
// the format's padding, must add up to the whole line's.
TEST_F(KxTextMeasurerTest, WidthsOfPiecesLessThePaddingAddUp) {
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  for (const KxTextStyle& s : {style(L"SimSun", 14), style(L"Microsoft YaHei", 12, 1)}) {
    // Each measurement carries the padding once. Two pieces carry it twice, so one padding is
    // taken off their sum.
    const double padding = measurer.padding(s);
    EXPECT_GE(padding, 0);
    const std::wstring line = L"C:\\Program Files\\OrviZelo\\客户端\\folder\\folder";
    const int n = int(line.size());
    const double whole = measurer.measure(line.c_str(), n, s).width;
    // Cuts of 1 and n - 1 try single-character pieces at both ends, and a cut of 30 leaves the CJK
    // characters in the first piece.
    for (int cut : {1, 7, 19, 30, n - 1}) {
      const double first = measurer.measure(line.c_str(), cut, s).width;
      const double rest = measurer.measure(line.c_str() + cut, n - cut, s).width;
      EXPECT_NEAR(first + rest - padding, whole, 0.01) << cut;
    }
  }
}

TEST_F(KxTextMeasurerTest, BoundedWidthWrapsIntoMoreLines) {
  const KxTextStyle s = style(L"SimSun", 12);
  const KxString text(L"one two three four five six seven eight nine ten");
  // Measured with no width, the text stays on one line wider than 60.
  const KxRectF line = KxPainter::measureText(text, s);
  const KxRectF wrapped = KxPainter::measureText(text, s, 60);
  EXPECT_GT(line.width, 60);
  EXPECT_LE(wrapped.width, 60);
  // More than twice the line height means the wrap at 60 made at least three lines.
  EXPECT_GT(wrapped.height, 2 * line.height);
  // A bound wider than the single line changes nothing, so the height stays one line.
  const KxRectF roomy = KxPainter::measureText(text, s, line.width + 50);
  EXPECT_DOUBLE_EQ(roomy.height, line.height);
}

TEST_F(KxTextMeasurerTest, EmptyTextMeasuresEmptyAndReleaseStartsAfresh) {
  // Empty text measures to zero width and height.
  const KxRectF empty = KxPainter::measureText(KxString(), style(L"SimSun", 14));
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  const KxRectF first = KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 14));
  // Release drops the cached fonts; measuring after it builds them again and returns the same
  // rect.
  KxTextMeasurer::release();
  EXPECT_EQ(KxTextMeasurer::instance().cachedFonts(), 0);
  expectSameRect(KxPainter::measureText(KxString(L"abc"), style(L"SimSun", 14)), first, L"again");
}
