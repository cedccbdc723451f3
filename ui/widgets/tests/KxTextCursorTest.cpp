/*
 * Checks how a document's position cursor moves by unit, word and line, and how it clamps to the
 * text. Each row builds a fresh document from its text, sets the cursor to the row's start and
 * applies one move. It then compares the resulting position with the expected one. Surrogate pairs
 * must count as a single character for left and right moves.
 */
#include "ui/widgets/tests/TextDocumentFixtures.h"

#include "ui/widgets/text/KxTextCursor.h"
#include "ui/widgets/text/KxTextDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct MoveRow {
  const wchar_t* text;
  int from;
  const char* move;
  std::function<void(KxTextCursor*)> apply;
  int expected;
};

void runRows(const std::vector<MoveRow>& rows) {
  for (const MoveRow& row : rows) {
    KxTextDocument document;
    document.appendText(row.text);
    KxTextCursor* cursor = document.positionCursor();
    cursor->setPosition(row.from);
    row.apply(cursor);
    // The failure message shows the text's length rather than the text itself.
    EXPECT_EQ(cursor->position(), row.expected)
        << row.move << " from " << row.from << " in \"" << std::wstring(row.text).size() << "\"";
  }
}

}  // namespace

TEST(KxTextCursor, WordMovesStopAtWordStartsAndPastTrailingWhitespace) {
  const auto left = [](KxTextCursor* c) { c->wordLeft(1); };
  const auto right = [](KxTextCursor* c) { c->wordRight(1); };
  // In "abc  def", a word move right from 0 skips "abc" and the two spaces to land at 5. A word
  // move left from 8 stops at the start of "def", at 5.
  runRows({
      {L"abc  def", 8, "wordLeft", left, 5},
      {L"abc  def", 5, "wordLeft", left, 0},
      {L"abc  def", 0, "wordRight", right, 5},
      {L"abc  def", 5, "wordRight", right, 8},
      {L"abc  def", 8, "wordLeft 2", [](KxTextCursor* c) { c->wordLeft(2); }, 0},
      {L"a\tb\nc", 5, "wordLeft", left, 4},
      {L"", 0, "wordRight", right, 0},
  });
}

// The word move left from position 0 once read the unit at -1.
TEST(KxTextCursor, WordLeftFromTheStartStaysThere) {
  runRows({
      {L"abc", 0, "wordLeft", [](KxTextCursor* c) { c->wordLeft(3); }, 0},
      {L"  abc", 1, "wordLeft", [](KxTextCursor* c) { c->wordLeft(1); }, 0},
  });
}

TEST(KxTextCursor, RequestsAreClampedIntoTheText) {
  runRows({
      {L"abcd", -5, "setPosition", [](KxTextCursor*) {}, 0},
      {L"abcd", 9, "setPosition", [](KxTextCursor*) {}, 4},
      {L"abcd", 1, "moveLeft 3", [](KxTextCursor* c) { c->moveLeft(3); }, 0},
      {L"abcd", 3, "moveRight 3", [](KxTextCursor* c) { c->moveRight(3); }, 4},
      {L"abcd", 2, "moveToEnd", [](KxTextCursor* c) { c->moveToEnd(); }, 4},
      {L"abcd", 2, "moveToStart", [](KxTextCursor* c) { c->moveToStart(); }, 0},
  });
}

TEST(KxTextCursor, LineMovesFollowLineFeeds) {
  const auto start = [](KxTextCursor* c) { c->lineStart(); };
  const auto end = [](KxTextCursor* c) { c->lineEnd(); };
  const auto up = [](KxTextCursor* c) { c->lineUp(); };
  const auto down = [](KxTextCursor* c) { c->lineDown(); };
  runRows({
      {L"abcdef", 3, "lineEnd", end, 6},
      {L"abcdef", 3, "lineStart", start, 0},
      {L"abc\ndef", 5, "lineStart", start, 4},
      {L"abc\ndef", 1, "lineEnd", end, 3},
      {L"abc\ndef", 6, "lineUp", up, 2},
      {L"abc\ndef", 1, "lineDown", down, 5},
      {L"abc", 1, "lineUp", up, 1},
  });
}

// Left and right once stepped into the middle of a surrogate pair.
TEST(KxTextCursor, SurrogatePairIsOneCharacterForLeftAndRight) {
  // The high and low surrogate sit at 1 and 2, so the pair spans 1..3 and b spans 3..4.
  const wchar_t text[] = {L'a', 0xD83D, 0xDE00, L'b', 0};
  runRows({
      {text, 1, "moveRight", [](KxTextCursor* c) { c->moveRight(1); }, 3},
      {text, 3, "moveLeft", [](KxTextCursor* c) { c->moveLeft(1); }, 1},
      {text, 0, "moveRight 2", [](KxTextCursor* c) { c->moveRight(2); }, 3},
      {text, 4, "moveLeft 2", [](KxTextCursor* c) { c->moveLeft(2); }, 1},
  });
}
