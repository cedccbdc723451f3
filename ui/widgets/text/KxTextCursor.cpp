/*
 * Implements the cursor's moves over a document's text. Each move works out a target from the
 * document's characters and hands it to setPosition, which clamps it into [0, length]. Character
 * moves ask the document for boundaries that keep a surrogate pair whole. Word moves scan the
 * units for whitespace, and line moves search for line feeds.
 */
#include "ui/widgets/text/KxTextCursor.h"

#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextUnits.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxTextCursor, KxRttiObject)

using KxTextUnits::isWhitespace;

// With no document the length is 0, so every position clamps to 0.
int KxTextCursor::length() const { return document_ ? document_->length() : 0; }

void KxTextCursor::setPosition(int position) {
  position_ = std::clamp(position, 0, length());
}

void KxTextCursor::moveLeft(int n) {
  int position = std::clamp(position_, 0, length());
  for (int i = 0; i < n && position > 0; ++i) position = document_->previousCharStart(position);
  setPosition(position);
}

void KxTextCursor::moveRight(int n) {
  int position = std::clamp(position_, 0, length());
  for (int i = 0; i < n && position < length(); ++i)
    position = document_->nextCharEnd(position);
  setPosition(position);
}

void KxTextCursor::moveToEnd() { setPosition(length()); }

void KxTextCursor::wordLeft(int n) {
  for (int step = 0; step < n; ++step) {
    // Starts at the unit before the cursor, skips whitespace, then skips a word backwards; i + 1
    // is that word's first unit. Example: in "ab  cd" from 6, i ends at 3 and the cursor moves to
    // 4.
    int i = std::min(position_, length()) - 1;
    while (i >= 0 && isWhitespace(document_->charAt(i))) --i;
    while (i >= 0 && !isWhitespace(document_->charAt(i))) --i;
    setPosition(i + 1);
  }
}

void KxTextCursor::wordRight(int n) {
  const int end = length();
  for (int step = 0; step < n; ++step) {
    // Skips whitespace, then a word, then the whitespace after it. Example: in "ab  cd" from 0 the
    // cursor moves to 4.
    int i = std::max(position_, 0);
    while (i < end && isWhitespace(document_->charAt(i))) ++i;
    while (i < end && !isWhitespace(document_->charAt(i))) ++i;
    while (i < end && isWhitespace(document_->charAt(i))) ++i;
    setPosition(i);
  }
}

int KxTextCursor::startOfLine(int position) const {
  int i = std::clamp(position, 0, length());
  while (i > 0 && document_->charAt(i - 1) != L'\n') --i;
  return i;
}

int KxTextCursor::endOfLine(int position) const {
  const int end = length();
  int i = std::clamp(position, 0, end);
  while (i < end && document_->charAt(i) != L'\n') ++i;
  return i;
}

void KxTextCursor::lineStart() { setPosition(startOfLine(position_)); }

void KxTextCursor::lineEnd() { setPosition(endOfLine(position_)); }

void KxTextCursor::lineUp() {
  const int start = startOfLine(position_);
  const int column = position_ - start;
  // start - 2 steps over the line feed at start - 1 into the line above; on the first line it
  // clamps to 0. The column is then added to the start of whichever line that lands in.
  setPosition(start - 2);
  setPosition(startOfLine(position_) + column);
}

void KxTextCursor::lineDown() {
  const int end = endOfLine(position_);
  const int fromEnd = end - position_;
  // end + 2 steps past the line feed at end into the line below. fromEnd keeps the distance from
  // the line's end, so the caret lands that far back from the next line's end.
  setPosition(end + 2);
  setPosition(endOfLine(position_) - fromEnd);
}
