/*
 * Tests the text layout engine on a one-line field rectangle of 98 x 19. It covers caret
 * placement, the split of text into one fragment per format, hit testing, selection rectangles,
 * the bounding rectangle and dirty bits. Expected positions come from measuring the same text with
 * the painter's default text style, so they follow the real font rather than fixed pixel values.
 * caretX checks that every caret is a vertical segment spanning the whole field before it returns
 * the rounded x.
 */
#include "ui/core/tests/GdiplusSession.h"
#include "ui/widgets/tests/TextDocumentFixtures.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"

#include <gtest/gtest.h>

namespace {

class KxTextLayoutEngineTest : public GdiplusTest {
 protected:
  // The rectangle of an edit's text item: the 102 x 23 edit less margins of 2.
  const KxRectF field_{0, 0, 98, 19};
  KxTextLayoutEngine engine_;

  // Measures with defaultTextStyle, the style the caret and fragment expectations below assume the
  // engine lays text out in.
  static double widthOf(const wchar_t* text) {
    return KxPainter::measureText(KxString(text), defaultTextStyle()).width;
  }
  // Records a failure, without stopping, if caretAt returns false. It checks that top and bottom
  // share one x and lie 19 apart, the field's full height, then rounds the x so tests compare
  // whole units.
  int caretX(const KxTextDocument& document) {
    KxPointF top, bottom;
    EXPECT_TRUE(engine_.caretAt(document, field_, &top, &bottom));
    EXPECT_EQ(top.x, bottom.x);
    EXPECT_EQ(bottom.y - top.y, 19);
    return kxRound(top.x);
  }
};

}  // namespace

// The caret sits at x 1 for an empty document or position 0. At the end of a text it sits at the
// text width less 3, and after an inner unit at the prefix width less 2. If "C:" measured 13.4,
// position 2 would expect kxRound(11.4) = 11.
TEST_F(KxTextLayoutEngineTest, CaretStartsOneRightOfTheEdgeAndSitsThreeLeftOfTheTextEnd) {
  KxTextDocument document;
  EXPECT_EQ(caretX(document), 1) << "empty";
  for (const wchar_t* typed : {L"C", L"C:", L"C:\\", L"C:\\Zelo"}) {
    // Clearing before each text means every width is measured for that text alone. The failure
    // message prints the text's length.
    document.clear();
    document.appendText(typed);
    document.positionCursor()->moveToEnd();
    EXPECT_EQ(caretX(document), kxRound(widthOf(typed) - 3)) << std::wstring(typed).size();
  }
  document.positionCursor()->setPosition(2);
  EXPECT_EQ(caretX(document), kxRound(widthOf(L"C:") - 2)) << "inside the text";
  document.positionCursor()->setPosition(0);
  EXPECT_EQ(caretX(document), 1) << "at the start of a text";
}

TEST_F(KxTextLayoutEngineTest, OneFragmentPerRunSideBySideUntilTheWidthIsPassed) {
  KxTextDocument document;
  std::vector<KxTextFragment> fragments;
  EXPECT_FALSE(engine_.layout(document, field_, &fragments)) << "an empty document";
  EXPECT_TRUE(fragments.empty());
  document.appendText(L"abcdefghijklmnopqrstuvwxyz0123456789");
  // A second format from position 30 splits the 36 units into runs 0..29 and 30..35, so exactly
  // two fragments are expected.
  const int second = document.addCharFormat(new KxCharFormat);
  document.setCharFormatFrom(30, second);
  ASSERT_TRUE(engine_.layout(document, {0, 0, 98, 19}, &fragments));
  ASSERT_EQ(fragments.size(), 2u);
  EXPECT_EQ(fragments[0].text, KxString(L"abcdefghijklmnopqrstuvwxyz0123"));
  EXPECT_EQ(fragments[0].format, document.charFormat(0));
  EXPECT_DOUBLE_EQ(fragments[0].rect.width, widthOf(L"abcdefghijklmnopqrstuvwxyz0123"));
  // The first run alone is wider than the 98-wide rectangle, which is what pushes the second run
  // onto a new line at x 0.
  EXPECT_GT(fragments[0].rect.width, 98);
  EXPECT_EQ(fragments[1].text, KxString(L"456789"));
  EXPECT_EQ(fragments[1].format, document.charFormat(second));
  EXPECT_EQ(fragments[1].rect.x, 0) << "the first run passed the width: a new line";
  EXPECT_DOUBLE_EQ(fragments[1].rect.y, fragments[0].rect.height);

  // With a 1000-wide rectangle both runs fit, so the second starts where the first ends, on line y
  // 0.
  ASSERT_TRUE(engine_.layout(document, {0, 0, 1000, 19}, &fragments));
  EXPECT_DOUBLE_EQ(fragments[1].rect.x, fragments[0].rect.width) << "room enough: same line";
  EXPECT_EQ(fragments[1].rect.y, 0);
}

// The returned position is the index of the character under x. A point left of the text gives 0, a
// point past its end gives the length, 3. The y of 5 lies inside the single line.
TEST_F(KxTextLayoutEngineTest, HitTestPutsTheCaretBeforeTheCharacterUnderThePoint) {
  KxTextDocument document;
  document.appendText(L"WiW");
  const double w = widthOf(L"W");
  const double wi = widthOf(L"Wi");
  const struct {
    const char* where;
    double x;
    int position;
  } rows[] = {
      {"left of the text", -5, 0},
      {"on the first W", w / 2, 0},
      {"on the i", (w + wi) / 2, 1},
      {"on the last W", wi + 2, 2},
      {"past the text", widthOf(L"WiW") + 10, 3},
  };
  for (const auto& row : rows)
    EXPECT_EQ(engine_.hitTest(document, field_, {row.x, 5}), row.position) << row.where;
}

TEST_F(KxTextLayoutEngineTest, HitTestNeverLandsInsideASurrogatePair) {
  KxTextDocument document;
  // The two middle units form one surrogate pair, so position 2 would split it. The sweep from x 0
  // to 59 in steps of 1 must never return it.
  const wchar_t text[] = {L'a', 0xD83D, 0xDE00, L'b', 0};
  document.appendText(text);
  for (double x = 0; x < 60; x += 1) {
    const int position = engine_.hitTest(document, field_, {x, 5});
    EXPECT_NE(position, 2) << "at x " << x;
  }
}

TEST_F(KxTextLayoutEngineTest, SelectionSpansTheCaretsOfBothCursors) {
  KxTextDocument document;
  document.appendText(L"C:\\Zelo");
  std::vector<KxRectF> rects;
  // Before the cursors move there is no selection, and the engine adds no rectangle.
  engine_.selectionRects(document, field_, &rects);
  EXPECT_TRUE(rects.empty()) << "no selection";
  document.positionCursor()->moveToEnd();
  document.anchorCursor()->setPosition(2);
  engine_.selectionRects(document, field_, &rects);
  ASSERT_EQ(rects.size(), 1u);
  // The rectangle runs from the anchor's caret after "C:" (width less 2) to the end caret (width
  // less 3). The width adds 1 so both caret columns are covered, and the height is the field's 19
  // plus 1.
  const int left = kxRound(widthOf(L"C:") - 2);
  const int right = kxRound(widthOf(L"C:\\Zelo") - 3);
  EXPECT_EQ(rects[0].x, left);
  EXPECT_EQ(rects[0].width, right - left + 1);
  EXPECT_EQ(rects[0].y, 0);
  EXPECT_EQ(rects[0].height, 20);
}

TEST_F(KxTextLayoutEngineTest, BoundingRectUnitesTheBaseWithEveryFragment) {
  KxTextDocument document;
  engine_.setBaseRect({0, 0, 98, 19});
  // An empty document has no fragments, so the bounds are the base rectangle's width, 98. A wider
  // text then widens them to its measured width.
  KxRectF bounds = engine_.boundingRect(document, field_);
  EXPECT_EQ(bounds.width, 98);
  document.appendText(L"a path much wider than the field it is typed into");
  bounds = engine_.boundingRect(document, field_);
  EXPECT_DOUBLE_EQ(bounds.width, widthOf(L"a path much wider than the field it is typed into"));
}

TEST_F(KxTextLayoutEngineTest, InvalidateClearsTheGivenDirtyBits) {
  // 7 sets bits 0b111 and invalidate(6) clears 0b110, returning true and leaving only bit 1.
  engine_.markDirty(7);
  EXPECT_TRUE(engine_.invalidate(6));
  EXPECT_EQ(engine_.dirtyFlags(), 1u);
}
