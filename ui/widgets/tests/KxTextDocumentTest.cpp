/*
 * Checks the text document: its defaults, where text goes, the positions and lengths it refuses,
 * and how validators are asked and told in list order. It also covers how format runs shift as
 * text changes and how a surrogate pair is removed as one character. Results come from the counts
 * the inserts and removals return, from the text read back, from the cursors, and from logs that
 * scripted validators write in call order.
 */
#include "ui/widgets/tests/TextDocumentFixtures.h"

#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxTextDocument.h"

#include <gtest/gtest.h>

TEST(KxTextDocument, StartsEmptyWithOneRunOfTheDefaultFormat) {
  KxTextDocument document;
  EXPECT_EQ(document.length(), 0);
  EXPECT_EQ(document.maxLength(), 65536);
  // An empty document still has one run, starting at 0, and it has format 0.
  ASSERT_EQ(document.runs().count(), 1);
  EXPECT_EQ(document.runs().start(0), 0);
  ASSERT_NE(document.charFormat(0), nullptr);
  EXPECT_EQ(document.charFormat(0)->textStyle().family, defaultTextStyle().family);
  ASSERT_NE(document.textFormat(0), nullptr);
  EXPECT_FALSE(document.textFormat(0)->relayoutOnResize());
  // Index 1 has no char format.
  EXPECT_EQ(document.charFormat(1), nullptr);
  EXPECT_EQ(document.positionCursor()->position(), 0);
  EXPECT_EQ(document.anchorCursor()->position(), 0);
}

TEST(KxTextDocument, InsertTextPlacesTheUnitsAtItsPosition) {
  const struct {
    const wchar_t* text;
    int position;
    const wchar_t* expected;
  } rows[] = {
      {L"XY", -1, L"abcdXY"}, {L"XY", 2, L"abXYcd"}, {L"XY", 0, L"XYabcd"},
      {L"XY", 4, L"abcdXY"},  {L"", 1, L"abcd"},
  };
  for (const auto& row : rows) {
    KxTextDocument document;
    EXPECT_EQ(document.appendText(L"abcd"), 4);
    EXPECT_EQ(document.insertText(row.text, row.position), int(wcslen(row.text)));
    EXPECT_EQ(textOf(document), row.expected) << "at " << row.position;
  }
}

// insertChar and removeChar once took any position and wrote or read outside the text.
TEST(KxTextDocument, PositionsOutsideTheTextAreRefused) {
  KxTextDocument document;
  document.appendText(L"abc");
  // In "abc", insertion is allowed at 0..3 and removal at 0..2, so 4 and −2 are refused for insert
  // and 3 and −1 for remove.
  EXPECT_FALSE(document.insertChar(L'x', 4));
  EXPECT_FALSE(document.insertChar(L'x', -2));
  EXPECT_FALSE(document.removeChar(3));
  EXPECT_FALSE(document.removeChar(-1));
  EXPECT_EQ(document.insertText(L"xy", 7), 0);
  EXPECT_EQ(textOf(document), L"abc");
  EXPECT_TRUE(document.insertChar(L'x', 3));
  EXPECT_TRUE(document.removeChar(0));
  EXPECT_EQ(textOf(document), L"bcx");
}

// The length test once used "more than", which let one unit past the maximum in.
TEST(KxTextDocument, MaximumLengthIsNeverExceeded) {
  KxTextDocument document;
  document.setMaxLength(3);
  // Only 3 of the 5 units fit, and the count returned says so.
  EXPECT_EQ(document.appendText(L"abcde"), 3);
  EXPECT_EQ(textOf(document), L"abc");
  EXPECT_FALSE(document.insertChar(L'z', 0));
  document.setMaxLength(0);
  // After setMaxLength(0), an insert into the 3-unit text succeeds, so 0 lifts the limit.
  EXPECT_TRUE(document.insertChar(L'z', 0));
}

TEST(KxTextDocument, FullDefaultDocumentHoldsExactly65536Units) {
  KxTextDocument document;
  const std::wstring block(65536, L'a');
  EXPECT_EQ(document.appendText(KxString(block.c_str(), int(block.size()))), 65536);
  // The 65537th unit is refused, and the length stays at 65536.
  EXPECT_FALSE(document.insertChar(L'b'));
  EXPECT_EQ(document.length(), 65536);
}

TEST(KxTextDocument, RemovalKeepsBothCursorsInsideTheText) {
  KxTextDocument document;
  document.appendText(L"abcd");
  document.positionCursor()->moveToEnd();
  document.anchorCursor()->setPosition(3);
  // Removing 1..4 takes three units. The position cursor at 4 and the anchor at 3 both end at the
  // new length, 1.
  EXPECT_EQ(document.removeRange(1, 4), 3);
  EXPECT_EQ(textOf(document), L"a");
  EXPECT_EQ(document.positionCursor()->position(), 1);
  EXPECT_EQ(document.anchorCursor()->position(), 1);
}

TEST(KxTextDocument, ClearEmptiesEvenWhenEveryRemovalIsRefused) {
  std::vector<std::string> log;
  KxTextDocument document;
  document.appendText(L"ab");
  auto* refuser = new ScriptedValidator(&log, "v", KxDocumentValidater::Before);
  refuser->answer = false;
  document.addValidator(refuser);
  document.positionCursor()->moveToEnd();
  document.anchorCursor()->setPosition(1);
  // The validator refuses every removal, yet clear still empties the text and puts both cursors at
  // 0.
  document.clear();
  EXPECT_EQ(document.length(), 0);
  EXPECT_EQ(document.positionCursor()->position(), 0);
  EXPECT_EQ(document.anchorCursor()->position(), 0);
  // The log shows removal going from the end: b at 1 first, then a at 0.
  EXPECT_EQ(log, (std::vector<std::string>{"v:before-b@1", "v:before-a@0"}));
}

TEST(KxTextDocument, ValidatorsAreAskedBeforeAndToldAfterInListOrder) {
  std::vector<std::string> log;
  KxTextDocument document;
  document.addValidator(new ScriptedValidator(&log, "a", KxDocumentValidater::After));
  document.addValidator(new ScriptedValidator(&log, "b", KxDocumentValidater::Before));
  document.addValidator(new ScriptedValidator(&log, "c", KxDocumentValidater::Before));
  EXPECT_TRUE(document.insertChar(L'x'));
  EXPECT_TRUE(document.removeChar(0));
  // Before validators b and c are asked in list order. Each then counts the unit, and only after
  // that is the After validator a told, even though a was added first. Removal follows the same
  // order.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "b:before+x@0", "c:before+x@0", "b:count+x@0", "c:count+x@0", "a:after+x@0",
                     "b:before-x@0", "c:before-x@0", "b:count-x@0", "c:count-x@0", "a:after-x@0"}));
}

TEST(KxTextDocument, AnAfterRefusalReportsFailureButKeepsTheUnit) {
  std::vector<std::string> log;
  KxTextDocument document;
  auto* after = new ScriptedValidator(&log, "a", KxDocumentValidater::After);
  after->answer = false;
  document.addValidator(after);
  // The After validator refuses, so insertChar returns false, yet x stays in the text. A refused
  // removal also reports false and still removes it.
  EXPECT_FALSE(document.insertChar(L'x'));
  EXPECT_EQ(textOf(document), L"x");
  EXPECT_FALSE(document.removeChar(0));
  EXPECT_EQ(textOf(document), L"");
}

TEST(KxTextDocument, DisabledValidatorsAndOtherOperationsAreNotAsked) {
  std::vector<std::string> log;
  KxTextDocument document;
  auto* disabled = new ScriptedValidator(&log, "d", KxDocumentValidater::Before);
  disabled->setEnabled(false);
  auto* insertsOnly = new ScriptedValidator(&log, "i", KxDocumentValidater::Before);
  insertsOnly->setOperation(KxDocumentValidater::Remove, false);
  document.addValidator(disabled);
  document.addValidator(insertsOnly);
  document.insertChar(L'x');
  document.removeChar(0);
  // d is disabled and i has removal turned off, so only the insert is logged.
  EXPECT_EQ(log, (std::vector<std::string>{"i:before+x@0", "i:count+x@0"}));
}

// A later validator's refusal once left the unit counted by the earlier ones.
TEST(KxTextDocument, RefusedUnitIsCountedByNoValidator) {
  std::vector<std::string> log;
  KxTextDocument document;
  auto* width = new KxNumWidthDocValidater(4);
  auto* refuser = new ScriptedValidator(&log, "r", KxDocumentValidater::Before);
  document.addValidator(width);
  document.addValidator(refuser);
  refuser->answer = false;
  // The width validator comes first, but when the later validator refuses, its count for the
  // refused units does not remain: the width stays 0.
  EXPECT_EQ(document.appendText(L"abc"), 0);
  EXPECT_EQ(width->currentWidth(), 0);
  refuser->answer = true;
  // Of "abcdef", only four units fit a width of 4.
  EXPECT_EQ(document.appendText(L"abcdef"), 4);
  EXPECT_EQ(width->currentWidth(), 4);
}

TEST(KxTextDocument, RunsFollowInsertionsAndRemovals) {
  KxTextDocument document;
  document.appendText(L"abcd");
  const int bold = document.addCharFormat(new KxCharFormat);
  // Format bold runs from 2, so "abcd" splits into runs starting at 0 and 2.
  document.setCharFormatFrom(2, bold);
  ASSERT_EQ(document.runs().count(), 2);
  document.insertChar(L'x', 1);  // before the second run: it moves right
  EXPECT_EQ(document.runs().start(1), 3);
  document.insertChar(L'y', 3);  // at its start: the unit joins it
  EXPECT_EQ(document.runs().start(1), 3);
  EXPECT_EQ(document.runs().runAt(3), 1);
  EXPECT_EQ(document.runs().runAt(2), 0);
  // After the two inserts the text is "axbycd", and the second run covers 3..6.
  document.removeRange(3, 6);  // the whole second run
  EXPECT_EQ(textOf(document), L"axb");
  // Removing the whole second run leaves one run.
  EXPECT_EQ(document.runs().count(), 1);
}

// Backspace and Delete once took one unit and left half a surrogate pair behind.
TEST(KxTextDocument, SurrogatePairIsRemovedWhole) {
  const wchar_t text[] = {L'a', 0xD83D, 0xDE00, L'b', 0};
  const struct {
    const char* key;
    int removeAt;
    int removed;
  } rows[] = {{"delete at 1", 1, 2}, {"backspace at 3", -3, 2}, {"delete at 3", 3, 1}};
  for (const auto& row : rows) {
    KxTextDocument document;
    document.appendText(text);
    const int at = row.removeAt >= 0 ? row.removeAt : document.previousCharStart(-row.removeAt);
    EXPECT_EQ(document.removeCharacter(at), row.removed) << row.key;
    EXPECT_EQ(document.length(), 4 - row.removed) << row.key;
  }
  KxTextDocument document;
  document.appendText(text);
  EXPECT_EQ(document.previousCharStart(3), 1);
  EXPECT_EQ(document.nextCharEnd(1), 3);
  // previousCharStart from 2, between the two surrogates, goes back to the pair's start at 1.
  EXPECT_EQ(document.previousCharStart(2), 1) << "from inside a pair to its start";
  // At the end, 4, there is no character to remove, and the count is 0.
  EXPECT_EQ(document.removeCharacter(4), 0);
}
