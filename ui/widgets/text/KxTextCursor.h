#pragma once

#include "ui/core/object/KxRttiObject.h"

#include <cstdint>

class KxTextDocument;

// A position in a document's text, from 0 to its length; every move and request is clamped
// into that range. Character moves step over a surrogate pair as one character.
class KxTextCursor : public KxRttiObject {
  KX_CLASS(KxTextCursor)

 public:
  explicit KxTextCursor(KxTextDocument* document = nullptr) : document_(document) {}

  KxTextDocument* document() const { return document_; }
  int position() const { return position_; }
  void setPosition(int position);

  // n characters left or right.
  void moveLeft(int n = 1);
  void moveRight(int n = 1);
  void moveToStart() { setPosition(0); }
  void moveToEnd();
  // n words: left to the start of a word, right past a word and the whitespace behind it.
  void wordLeft(int n = 1);
  void wordRight(int n = 1);
  // To just after the previous line feed (or 0), and to the next line feed (or the end).
  void lineStart();
  void lineEnd();
  // To the same column of the line above or below, as far as that goes.
  void lineUp();
  void lineDown();

 private:
  int length() const;
  int startOfLine(int position) const;
  int endOfLine(int position) const;

  KxTextDocument* document_;
  int32_t position_ = 0;
};
