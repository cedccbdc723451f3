/*
 * Keeps an edit's text as UTF-16 units and routes every change through insertChar and removeChar,
 * which work on one unit at a time. Each of them asks the enabled "before" validators, changes the
 * buffer, updates the format runs and the run's char format, and then tells the "after"
 * validators. insertText, removeRange, removeCharacter, clear and removeSelection are loops over
 * those two. They count success by comparing the length before and after each call. Removals pull
 * the position and anchor cursors back inside the text.
 */
#include "ui/widgets/text/KxTextDocument.h"

#include "ui/widgets/text/KxTextUnits.h"

#include <algorithm>
#include <cwchar>

KX_IMPLEMENT_CLASS(KxTextDocument, KxRttiObject)

using Operation = KxDocumentValidater::Operation;
using Phase = KxDocumentValidater::Phase;

// A default char format and a default text format sit at index 0 from the start.
KxTextDocument::KxTextDocument() {
  charFormats_.emplace_back(new KxCharFormat);
  textFormats_.emplace_back(new KxTextFormat);
}

KxTextDocument::~KxTextDocument() = default;

template <typename Visit>
bool KxTextDocument::eachValidator(Operation operation, Phase phase, Visit visit) {
  // With validation off, every phase counts as accepted.
  if (validationOff_) return true;
  bool all = true;
  for (const auto& validator : validators_) {
    if (!validator->isEnabled() || !validator->handles(operation) || !validator->hasPhase(phase))
      continue;
    if (!visit(validator.get())) {
      all = false;
      // One refusal is enough for a "before" phase, so the walk stops. In an "after" phase every
      // validator is still told, even after one answers false.
      if (phase == KxDocumentValidater::Before) break;
    }
  }
  return all;
}

// NOTE: a unit is counted only once every "before" validator accepted it; counting it while
// asking would leave it counted by the earlier ones when a later one refuses.
bool KxTextDocument::askBefore(Operation operation, wchar_t unit, int position) {
  const bool insert = operation == KxDocumentValidater::Insert;
  const bool accepted = eachValidator(operation, KxDocumentValidater::Before, [&](auto* v) {
    return insert ? v->validateInsert(unit, position) : v->validateRemove(unit, position);
  });
  if (!accepted) return false;
  // Second pass, run only once all have accepted: each "before" validator now counts the unit.
  // Returning true keeps the walk going.
  eachValidator(operation, KxDocumentValidater::Before, [&](auto* v) {
    insert ? v->acceptInsert(unit, position) : v->acceptRemove(unit, position);
    return true;
  });
  return true;
}

bool KxTextDocument::insertChar(wchar_t unit, int position) {
  const int size = length();
  // A full text is refused before the position is checked; a maxLength of 0 or less turns the
  // limit off.
  if (maxLength_ > 0 && size >= maxLength_) return false;
  if (position == -1) position = size;
  if (position < 0 || position > size) return false;
  if (!askBefore(KxDocumentValidater::Insert, unit, position)) return false;
  // Grows by one unit and shifts the tail right. Example: inserting b into "ac" at 1 resizes to 3,
  // moves "c" to index 2 and writes b at 1.
  text_.resize(size + 1);
  wchar_t* units = text_.data();
  if (!units || text_.length() != size + 1) return false;
  wmemmove(units + position + 1, units + position, size - position);
  units[position] = unit;
  // The runs shift first, so runAt(position) finds the run that now holds the new unit, and that
  // run's format counts it.
  runs_.unitInserted(position);
  if (KxCharFormat* format = charFormat(runs_.format(runs_.runAt(position))))
    format->charInserted(unit);
  return eachValidator(KxDocumentValidater::Insert, KxDocumentValidater::After,
                       [&](auto* v) { return v->validateInsert(unit, position); });
}

int KxTextDocument::appendText(const KxString& text) { return insertText(text, -1); }

int KxTextDocument::insertText(const KxString& text, int position) {
  // Success is judged by the length, because insertChar also returns false when an "after"
  // validator objects while the unit stays in.
  const auto enters = [this](wchar_t unit, int at) {
    const int before = length();
    insertChar(unit, at);
    return length() > before;
  };
  int accepted = 0;
  const int count = text.length();
  for (int i = 0; i < count; ++i) {
    // With position -1 each unit goes to the current end; otherwise position has already moved
    // past the units accepted so far.
    const int at = position == -1 ? length() : position;
    const bool pair = KxTextUnits::isHighSurrogate(text.at(i)) && i + 1 < count &&
                      KxTextUnits::isLowSurrogate(text.at(i + 1));
    if (!enters(text.at(i), at)) {
      // A refused high half takes its low half with it, so the whole pair is skipped.
      if (pair) ++i;
      continue;
    }
    int took = 1;
    if (pair) {
      ++i;
      if (enters(text.at(i), at + 1)) {
        took = 2;
      } else {
        // A pair is never split: its first half leaves again.
        const int before = length();
        removeChar(at);
        // If removing the first half is refused as well, that half stays in and counts as 1.
        took = length() < before ? 0 : 1;
      }
    }
    accepted += took;
    if (position != -1) position += took;
  }
  return accepted;
}

bool KxTextDocument::removeChar(int index) {
  if (index < 0 || index >= length()) return false;
  const wchar_t unit = charAt(index);
  // The validators are asked before the format's count is reduced, so a refusal leaves the text,
  // the runs and the counts unchanged.
  if (!askBefore(KxDocumentValidater::Remove, unit, index)) return false;
  if (KxCharFormat* format = charFormat(runs_.format(runs_.runAt(index))))
    format->charRemoved(unit);
  const int size = length();
  wchar_t* units = text_.data();
  if (!units) return false;
  // Shifts the tail left over index, then shrinks. Example: removing index 1 from "abc" moves "c"
  // to 1 and resizes to 2.
  wmemmove(units + index, units + index + 1, size - index - 1);
  text_.resize(size - 1);
  // The runs are given the removed index and the new length.
  runs_.unitRemoved(index, size - 1);
  keepCursorsInText();
  return eachValidator(KxDocumentValidater::Remove, KxDocumentValidater::After,
                       [&](auto* v) { return v->validateRemove(unit, index); });
}

int KxTextDocument::removeCharacter(int position) {
  if (position < 0 || position >= length()) return 0;
  // The range is one unit wide, or two when a surrogate pair starts at position.
  return removeRange(position, nextCharEnd(position));
}

int KxTextDocument::removeRange(int from, int to) {
  from = std::max(from, 0);
  to = std::min(to, length());
  int removed = 0;
  // Goes from the last unit down, so lower indices stay valid as units leave. Only units that
  // really left are counted, judged by the length.
  for (int i = to - 1; i >= from; --i) {
    const int before = length();
    removeChar(i);
    if (length() < before) ++removed;
  }
  return removed;
}

void KxTextDocument::clear() {
  // Each unit leaves through removeChar so that validators and formats see it. Afterwards the text
  // and runs are reset even if some removals were refused, and every validator recounts.
  for (int i = length() - 1; i >= 0; --i) removeChar(i);
  text_.clear();
  runs_.reset();
  position_.setPosition(0);
  anchor_.setPosition(0);
  for (const auto& validator : validators_) validator->recount();
}

int KxTextDocument::previousCharStart(int position) const {
  position = std::clamp(position, 0, length());
  if (position == 0) return 0;
  --position;
  // Steps back over a low half that has its high half before it, so a pair moves as one character.
  // Example: with a pair at 3 and 4, position 5 gives 3.
  if (position > 0 && KxTextUnits::isLowSurrogate(charAt(position)) &&
      KxTextUnits::isHighSurrogate(charAt(position - 1)))
    --position;
  return position;
}

int KxTextDocument::nextCharEnd(int position) const {
  const int size = length();
  position = std::clamp(position, 0, size);
  if (position == size) return size;
  ++position;
  // The same pairing going forward. Example: with a pair at 3 and 4, position 3 gives 5.
  if (position < size && KxTextUnits::isLowSurrogate(charAt(position)) &&
      KxTextUnits::isHighSurrogate(charAt(position - 1)))
    ++position;
  return position;
}

void KxTextDocument::addValidator(KxDocumentValidater* validator) {
  if (!validator) return;
  // The validator is given this document before it is stored.
  validator->setDocument(this);
  validators_.emplace_back(validator);
}

KxCharFormat* KxTextDocument::charFormat(int index) const {
  if (index < 0 || index >= static_cast<int>(charFormats_.size())) return nullptr;
  return charFormats_[index].get();
}

KxTextFormat* KxTextDocument::textFormat(int index) const {
  if (index < 0 || index >= static_cast<int>(textFormats_.size())) return nullptr;
  return textFormats_[index].get();
}

int KxTextDocument::addCharFormat(KxCharFormat* format) {
  // The document takes ownership; the new format's index is the last slot.
  charFormats_.emplace_back(format);
  return static_cast<int>(charFormats_.size()) - 1;
}

void KxTextDocument::setCharFormatFrom(int position, int formatIndex) {
  // A position equal to the length is allowed, so a format can be set for text typed at the end.
  if (position < 0 || position > length() || !charFormat(formatIndex)) return;
  runs_.setFormatFrom(position, formatIndex);
}

int KxTextDocument::selectionStart() const {
  return std::min(position_.position(), anchor_.position());
}

int KxTextDocument::selectionEnd() const {
  return std::max(position_.position(), anchor_.position());
}

int KxTextDocument::removeSelection() {
  const int start = selectionStart();
  const int removed = removeRange(start, selectionEnd());
  // Both cursors collapse to the old start, however many units actually left.
  position_.setPosition(start);
  anchor_.setPosition(start);
  return removed;
}

void KxTextDocument::keepCursorsInText() {
  // setPosition clamps, so setting each cursor to its own position pulls it back inside once the
  // text has shrunk.
  position_.setPosition(position_.position());
  anchor_.setPosition(anchor_.position());
}
