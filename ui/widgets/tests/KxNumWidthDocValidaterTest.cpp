/*
 * Tests a document validator that limits a text field by display width. In the rows below, narrow
 * units such as 'a' and 0xFF count one and wide units such as 0x100 count two. WidthDocument
 * attaches one validator to a KxTextDocument, so each insert, append and remove made through the
 * document is checked against the limit and updates the running count. The tests read that count
 * back through the kept pointer and compare the document's text after refused or partly accepted
 * edits.
 */
#include "ui/widgets/tests/TextDocumentFixtures.h"

#include "ui/widgets/text/KxNumWidthDocValidater.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kCjk = 0x4E2D;

struct WidthDocument {
  KxTextDocument document;
  // Raw pointer kept so the tests can read currentWidth after edits made through the document. The
  // document member is declared first, so it already exists when the constructor body adds the
  // validator.
  KxNumWidthDocValidater* width;
  explicit WidthDocument(int maximum) : width(new KxNumWidthDocValidater(maximum)) {
    document.addValidator(width);
  }
};

}  // namespace

TEST(KxNumWidthDocValidater, StartsEnabledForInsertAndRemoveBeforeTheChange) {
  KxNumWidthDocValidater validater(120);
  EXPECT_TRUE(validater.isEnabled());
  EXPECT_TRUE(validater.handles(KxDocumentValidater::Insert));
  EXPECT_TRUE(validater.handles(KxDocumentValidater::Remove));
  EXPECT_TRUE(validater.hasPhase(KxDocumentValidater::Before));
  EXPECT_FALSE(validater.hasPhase(KxDocumentValidater::After));
  EXPECT_EQ(validater.maxWidth(), 120);
  EXPECT_EQ(validater.currentWidth(), 0);
}

TEST(KxNumWidthDocValidater, CountsNarrowUnitsOnceAndWideUnitsTwice) {
  // Limit 4: 'a' and 'b' make 2 and the wide unit makes 4, so 'c' is refused. Removing index 2
  // drops the width to 2, and "cde" then takes only c and d.
  WidthDocument doc(4);
  EXPECT_TRUE(doc.document.insertChar(L'a'));
  EXPECT_TRUE(doc.document.insertChar(L'b'));
  EXPECT_TRUE(doc.document.insertChar(kCjk));
  EXPECT_EQ(doc.width->currentWidth(), 4);
  EXPECT_FALSE(doc.document.insertChar(L'c'));
  EXPECT_TRUE(doc.document.removeChar(2));
  EXPECT_EQ(doc.document.appendText(L"cde"), 2);
  EXPECT_EQ(textOf(doc.document), L"abcd");
}

TEST(KxNumWidthDocValidater, InstallerFieldTakes120NarrowOr60WideUnits) {
  const struct {
    wchar_t unit;
    int fits;
  } rows[] = {{L'a', 120}, {0xFF, 120}, {0x100, 60}, {kCjk, 60}};
  // Each row appends 200 copies of one unit to a fresh field of 120. Narrow units stop at 120
  // accepted and wide ones at 60, since 60 × 2 = 120. 0xFF and 0x100 sit on either side of the
  // boundary, and the streamed code point names a failing row.
  for (const auto& row : rows) {
    WidthDocument doc(120);
    const std::wstring many(200, row.unit);
    EXPECT_EQ(doc.document.appendText(KxString(many.c_str(), 200)), row.fits) << int(row.unit);
  }
}

TEST(KxNumWidthDocValidater, WiderPasteInsertsWhatFitsInOrderAndRefusesEachLaterUnit) {
  WidthDocument doc(6);
  doc.document.appendText(L"ab");
  const wchar_t paste[] = {L'x', kCjk, kCjk, L'y', L'z', 0};
  // Limit 6 with "ab" at 2, inserting at 1: 'x' makes 3 and the first wide unit 5. The second wide
  // unit would make 7 and is skipped, 'y' makes 6 and still enters, and 'z' would make 7, so three
  // units go in.
  EXPECT_EQ(doc.document.insertText(paste, 1), 3);
  EXPECT_EQ(textOf(doc.document), (std::wstring{L'a', L'x', kCjk, L'y', L'b'}));
}

TEST(KxNumWidthDocValidater, RecountRebuildsTheWidthFromTheText) {
  WidthDocument doc(10);
  doc.document.appendText(L"abc");
  doc.document.insertChar(kCjk);
  doc.width->acceptRemove(L'a', 0);  // a count gone astray
  // recount rebuilds the count from the text alone, 1 + 1 + 1 + 2 = 5, whatever the direct
  // acceptRemove call did to the count.
  doc.width->recount();
  EXPECT_EQ(doc.width->currentWidth(), 5);
}

TEST(KxNumWidthDocValidater, SurrogatePairEntersWholeOrNotAtAll) {
  WidthDocument doc(3);
  const wchar_t pair[] = {0xD83D, 0xDE00, 0};
  doc.document.appendText(L"a");
  // The high and low surrogate are judged together against the limit of 3. Neither half enters
  // alone, so the text stays "a" and the count stays 1.
  EXPECT_EQ(doc.document.insertText(pair), 0);
  EXPECT_EQ(textOf(doc.document), L"a");
  EXPECT_EQ(doc.width->currentWidth(), 1);
}

// Typing over a full field once inserted before removing the selection, so the width
// validator refused a character that would have fitted.
TEST(KxNumWidthDocValidater, FullFieldSelectedAllTakesOneTypedCharacter) {
  // Limit 4 filled by "abcd". With the anchor at 0 and the cursor at 4 the whole text is selected.
  // Removing it leaves both cursors at 0 and the width at 0, so the wide unit then fits at 2.
  WidthDocument doc(4);
  doc.document.appendText(L"abcd");
  doc.document.positionCursor()->moveToEnd();
  doc.document.anchorCursor()->moveToStart();
  EXPECT_EQ(doc.document.removeSelection(), 4);
  EXPECT_EQ(doc.document.positionCursor()->position(), 0);
  EXPECT_EQ(doc.document.anchorCursor()->position(), 0);
  EXPECT_TRUE(doc.document.insertChar(kCjk, doc.document.positionCursor()->position()));
  EXPECT_EQ(textOf(doc.document), (std::wstring{kCjk}));
  EXPECT_EQ(doc.width->currentWidth(), 2);
}
