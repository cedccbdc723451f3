#pragma once

#include "ui/core/object/KxRttiObject.h"
#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxDocumentValidater.h"
#include "ui/widgets/text/KxFormatRuns.h"
#include "ui/widgets/text/KxTextCursor.h"
#include "ui/widgets/text/KxTextFormat.h"

#include "base/KxString.h"

#include <cstdint>
#include <memory>
#include <vector>

// The text of an edit as UTF-16 code units in runs of one char format, with the caret and the
// selection anchor. Every unit enters and leaves through insertChar and removeChar, which ask
// the validators first and tell them afterwards. The selection is [min, max) of the two
// cursors. Positions outside the text are refused, cursor requests clamped.
class KxTextDocument : public KxRttiObject {
  KX_CLASS(KxTextDocument)

 public:
  static constexpr int32_t kDefaultMaxLength = 0x10000;

  KxTextDocument();
  ~KxTextDocument() override;
  KxTextDocument(const KxTextDocument&) = delete;
  KxTextDocument& operator=(const KxTextDocument&) = delete;

  int length() const { return text_.length(); }
  // Index within [0, length).
  wchar_t charAt(int index) const { return text_.at(index); }
  // Shares the text's block until either side changes.
  KxString toText() const { return text_; }

  // unit at position (-1: the end). False when refused: the text is full, the position lies
  // outside [0, length], or a "before" validator says no (nothing counted it then); also when
  // an "after" validator answers false, though the unit stays in.
  bool insertChar(wchar_t unit, int position = -1);
  // Each unit at the end; how many were accepted.
  int appendText(const KxString& text);
  // Each unit at position (-1: the end), which moves past every accepted unit; how many were
  // accepted. A surrogate pair enters whole or not at all.
  int insertText(const KxString& text, int position = -1);
  // The unit at index, validated as insertChar does; false also for an index outside the text.
  bool removeChar(int index);
  // The whole character starting at position (both units of a surrogate pair), last unit
  // first; how many units were removed.
  int removeCharacter(int position);
  // The units of [from, to), last first; how many were removed.
  int removeRange(int from, int to);
  // Every unit leaves through removeChar, last first, then the text is emptied whatever the
  // validators said; both cursors go to 0 and counting validators recount.
  void clear();

  // The character boundaries around position: a surrogate pair is one character.
  int previousCharStart(int position) const;
  int nextCharEnd(int position) const;

  int32_t maxLength() const { return maxLength_; }
  // 0 or less: no limit.
  void setMaxLength(int32_t maxLength) { maxLength_ = maxLength; }

  // Appended to the validators; the document owns it.
  void addValidator(KxDocumentValidater* validator);
  int validatorCount() const { return static_cast<int>(validators_.size()); }

  // Null for an index that is not there.
  KxCharFormat* charFormat(int index) const;
  KxTextFormat* textFormat(int index) const;
  // Adds a char format the document owns; its index.
  int addCharFormat(KxCharFormat* format);
  const KxFormatRuns& runs() const { return runs_; }
  // From position on, up to the next run, the text uses the char format of that index.
  void setCharFormatFrom(int position, int formatIndex);

  KxTextCursor* positionCursor() { return &position_; }
  KxTextCursor* anchorCursor() { return &anchor_; }
  const KxTextCursor* positionCursor() const { return &position_; }
  const KxTextCursor* anchorCursor() const { return &anchor_; }
  bool hasSelection() const { return position_.position() != anchor_.position(); }
  int selectionStart() const;
  int selectionEnd() const;
  // Removes the selection's units, last first, and puts both cursors at its start; how many
  // units were removed. A typed character replacing a selection comes after this, so the
  // selection's width is free again when the validators judge the new character.
  int removeSelection();

 private:
  // Each enabled validator of the operation and phase, in order.
  template <typename Visit>
  bool eachValidator(KxDocumentValidater::Operation operation,
                     KxDocumentValidater::Phase phase, Visit visit);
  bool askBefore(KxDocumentValidater::Operation operation, wchar_t unit, int position);
  void keepCursorsInText();

  KxString text_;
  KxFormatRuns runs_;
  std::vector<std::unique_ptr<KxCharFormat>> charFormats_;
  std::vector<int32_t> blockStarts_{0};
  std::vector<int32_t> blockFormats_{0};
  std::vector<std::unique_ptr<KxTextFormat>> textFormats_;
  KxTextCursor position_{this};
  KxTextCursor anchor_{this};
  int32_t maxLength_ = kDefaultMaxLength;
  std::vector<std::unique_ptr<KxDocumentValidater>> validators_;
  // Nothing sets it; while set, no validator is asked or told.
  uint8_t validationOff_ = 0;
};
