/*
 * Turns the mouse, key, character and focus events of a simple edit into document edits and moves
 * of its position and anchor cursors. Most paths end in update, which invalidates layout flags,
 * repaints the edit, restarts the caret blink and scrolls to keep the caret in view. Copy, cut and
 * paste go through the shared clipboard, and pasted text loses its control units first. Focus in
 * and out start and stop the shared caret blink for this edit.
 */
#include "ui/widgets/text/KxSimpleEditEventHandler.h"

#include "ui/widgets/text/KxClipboard.h"
#include "ui/widgets/text/KxGraphicsEditText.h"
#include "ui/widgets/text/KxInputFocusPainter.h"
#include "ui/widgets/text/KxSimpleEdit.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"

#include "ui/core/event/KxFocusEvents.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/event/KxMouseEvent.h"
#include "ui/core/event/KxMouseEvents.h"

#include <windows.h>

#include <algorithm>

KX_IMPLEMENT_CLASS(KxSimpleEditEventHandler, KxWidgetEventHandler)

namespace {

constexpr uint32_t kAllFlags = KxTextLayoutEngine::LayoutDirty | KxTextLayoutEngine::CaretDirty |
                               KxTextLayoutEngine::SelectionDirty;
// These are for changes that move cursors without altering text, and they skip the relayout flag.
constexpr uint32_t kCaretFlags = KxTextLayoutEngine::CaretDirty | KxTextLayoutEngine::SelectionDirty;

bool shiftHeld() { return (kxCurrentModifiers() & KxKeyEvent::ShiftModifier) != 0; }

}  // namespace

KxSimpleEditEventHandler::KxSimpleEditEventHandler(KxSimpleEdit* edit)
    : KxWidgetEventHandler(edit, edit ? edit->background() : nullptr), edit_(edit) {}

KxGraphicsEditText* KxSimpleEditEventHandler::text() const { return edit_->editText(); }

KxTextDocument* KxSimpleEditEventHandler::document() const { return edit_->document(); }

// Drops every unit below 32, so tabs, line breaks and other control units vanish; "a\r\nb" becomes
// "ab".
KxString KxSimpleEditEventHandler::singleLine(const KxString& text) {
  KxString kept;
  for (int i = 0; i < text.length(); ++i)
    if (text.at(i) >= 32) kept.append(text.at(i));
  return kept;
}

// Mouse positions are in the edit's coordinates; taking off the text child's position gives the
// child's coordinates, which its hitTest expects.
int KxSimpleEditEventHandler::hitTest(const KxMouseEvent& event) const {
  const KxPointF at = text()->pos();
  return text()->hitTest({event.itemPos.x - at.x, event.itemPos.y - at.y});
}

void KxSimpleEditEventHandler::update(uint32_t flags) {
  // The engine learns what is dirty before scrollToCursor asks it for the caret.
  text()->layoutEngine()->invalidate(flags);
  edit_->update();
  KxInputFocusPainter::instance().resetBlink();
  scrollToCursor();
}

void KxSimpleEditEventHandler::mouseDown(KxMouseDownEvent* event) {
  KxWidgetEventHandler::mouseDown(event);
  // Any press starts a drag selection, and mouseMove acts only while this flag is set.
  dragSelecting_ = 1;
  KxTextCursor* position = document()->positionCursor();
  KxTextCursor* anchor = document()->anchorCursor();
  const int hit = hitTest(*event);
  const bool extend = shiftHeld();
  // A plain click on the caret's own place still drops the selection.
  if (hit == position->position() && (extend || anchor->position() == hit)) return;
  // With Shift, the anchor stays, so the selection stretches from it to the hit.
  position->setPosition(hit);
  if (!extend) anchor->setPosition(hit);
  update(kCaretFlags);
}

void KxSimpleEditEventHandler::mouseMove(KxMouseMoveEvent* event) {
  if (!dragSelecting_) return;
  const int hit = hitTest(*event);
  // A move that lands on the same position does nothing. The anchor never moves during a drag, so
  // the selection runs from where the press landed.
  if (hit == document()->positionCursor()->position()) return;
  document()->positionCursor()->setPosition(hit);
  update(kCaretFlags);
}

void KxSimpleEditEventHandler::mouseUp(KxMouseUpEvent* event) {
  KxWidgetEventHandler::mouseUp(event);
  dragSelecting_ = 0;
}

void KxSimpleEditEventHandler::mouseDbClick(KxMouseDbClickEvent* event) {
  // Selects everything, with the caret at the end and the anchor at 0.
  document()->positionCursor()->moveToEnd();
  document()->anchorCursor()->setPosition(0);
  update(kAllFlags);
  event->accept();
}

void KxSimpleEditEventHandler::mouseClicked(KxMouseClickedEvent*) {
  // Only restarts the blink and scrolls; nothing is invalidated.
  KxInputFocusPainter::instance().resetBlink();
  scrollToCursor();
}

void KxSimpleEditEventHandler::character(KxCharEvent* event) {
  const auto unit = static_cast<wchar_t>(event->charCode);
  // These units return before accept, so the event stays unaccepted.
  if (unit == 0 || unit == L'\t' || unit == L'\r') return;
  const uint32_t modifiers = event->modifiers;
  const bool ctrl = (modifiers & KxKeyEvent::ControlModifier) != 0;
  const bool alt = (modifiers & KxKeyEvent::AltModifier) != 0;
  // Exactly one of Ctrl and Alt makes a shortcut rather than text; both held together still type.
  if (ctrl != alt) return;
  event->accept();
  const int position = document()->positionCursor()->position();
  const int anchor = document()->anchorCursor()->position();
  // Other units below 32 are accepted but change nothing.
  if (unit == L'\b')
    backspace();
  else if (unit >= 32)
    typeUnit(unit);
  // The repaint happens only when a cursor moved. An insertion refused by a validator leaves both
  // cursors in place and triggers no update.
  if (position != document()->positionCursor()->position() ||
      anchor != document()->anchorCursor()->position())
    update(kAllFlags);
}

// NOTE: the selection goes first, so that the validators judge the new unit with the
// selection's width already free.
void KxSimpleEditEventHandler::typeUnit(wchar_t unit) {
  KxTextDocument* doc = document();
  if (doc->hasSelection()) doc->removeSelection();
  const int at = doc->positionCursor()->position();
  // The caret steps past the unit only when the document took it.
  if (doc->insertChar(unit, at)) doc->positionCursor()->setPosition(at + 1);
  // The anchor always follows the caret, so no selection remains after typing.
  doc->anchorCursor()->setPosition(doc->positionCursor()->position());
}

void KxSimpleEditEventHandler::backspace() {
  KxTextDocument* doc = document();
  if (doc->hasSelection()) {
    doc->removeSelection();
    return;
  }
  const int position = doc->positionCursor()->position();
  if (position < 1) return;
  // The range runs from the start of the previous character to the caret, and both cursors then
  // land at its start.
  const int from = doc->previousCharStart(position);
  doc->removeRange(from, position);
  doc->positionCursor()->setPosition(from);
  doc->anchorCursor()->setPosition(from);
}

void KxSimpleEditEventHandler::keyDown(KxKeyDownEvent* event) {
  KxTextDocument* doc = document();
  const int position = doc->positionCursor()->position();
  const int anchor = doc->anchorCursor()->position();
  const bool shift = (event->modifiers & KxKeyEvent::ShiftModifier) != 0;
  const bool ctrl = (event->modifiers & KxKeyEvent::ControlModifier) != 0;
  // moves starts as true. applyKey clears it for Ctrl+A and Ctrl+C, which leave the anchor as they
  // set it.
  bool moves = true;
  // Keys that applyKey does not handle return here unaccepted.
  if (!applyKey(event->virtualKey, ctrl, shift, &moves)) return;
  event->accept();
  // Without Shift, a moving key collapses the selection onto the caret; with Shift, the anchor
  // stays and the selection grows.
  if (moves && !shift) doc->anchorCursor()->setPosition(doc->positionCursor()->position());
  if (position == doc->positionCursor()->position() &&
      anchor == doc->anchorCursor()->position()) {
    // When no cursor moved, a moving key (Delete at the caret, for one) marks every flag dirty but
    // skips the repaint, blink reset and scroll.
    if (moves) text()->layoutEngine()->invalidate(kAllFlags);
    return;
  }
  update(kAllFlags);
}

bool KxSimpleEditEventHandler::applyKey(uint32_t key, bool ctrl, bool shift, bool* moves) {
  KxTextDocument* doc = document();
  KxTextCursor* position = doc->positionCursor();
  // Only these keys are Ctrl shortcuts; any other falls through to the plain keys, so Ctrl+Home
  // acts as Home.
  if (ctrl) {
    switch (key) {
      case VK_LEFT: position->wordLeft(1); return true;
      case VK_RIGHT: position->wordRight(1); return true;
      case 'A':
        *moves = false;
        position->moveToEnd();
        doc->anchorCursor()->setPosition(0);
        return true;
      case 'C': *moves = false; copy(); return true;
      // Ctrl+V and Ctrl+X keep moves set, so keyDown then puts the anchor on the caret unless
      // Shift is held.
      case 'V': paste(); return true;
      case 'X': cut(); return true;
      default: break;
    }
  }
  switch (key) {
    case VK_END: position->moveToEnd(); return true;
    case VK_HOME: position->moveToStart(); return true;
    case VK_LEFT:
      // Without Shift, Left on a selection only collapses it to its start, and Right to its end.
      if (shift || !doc->hasSelection()) position->moveLeft(1);
      else position->setPosition(doc->selectionStart());
      return true;
    case VK_RIGHT:
      if (shift || !doc->hasSelection()) position->moveRight(1);
      else position->setPosition(doc->selectionEnd());
      return true;
    case VK_UP: position->lineUp(); return true;
    case VK_DOWN: position->lineDown(); return true;
    case VK_DELETE:
      // The caret stays where it is; the selection or the character at the caret goes.
      if (doc->hasSelection()) doc->removeSelection();
      else doc->removeCharacter(position->position());
      return true;
    default: return false;
  }
}

void KxSimpleEditEventHandler::copy() {
  KxTextDocument* doc = document();
  const KxString whole = doc->toText();
  // With no selection, the whole text is copied; an empty text leaves the clipboard untouched.
  if (!doc->hasSelection()) {
    if (whole.length() > 0) KxClipboard::instance().setClipboardText(whole);
    return;
  }
  const int start = doc->selectionStart();
  KxClipboard::instance().setClipboardText(whole.mid(start, doc->selectionEnd() - start));
}

void KxSimpleEditEventHandler::cut() {
  KxTextDocument* doc = document();
  // Copy runs first, so with no selection the whole text reaches the clipboard before the document
  // is cleared.
  copy();
  if (doc->hasSelection()) {
    doc->removeSelection();
    return;
  }
  doc->clear();
}

void KxSimpleEditEventHandler::paste() {
  const KxString pasted = singleLine(KxClipboard::instance().clipboardText());
  if (pasted.length() == 0) return;
  KxTextDocument* doc = document();
  // Any selection is replaced. The caret moves past the count insertText returns: 5 units pasted
  // at 3 with 2 returned put the caret at 5.
  doc->removeSelection();
  const int at = doc->positionCursor()->position();
  const int accepted = doc->insertText(pasted, at);
  doc->positionCursor()->setPosition(at + accepted);
}

void KxSimpleEditEventHandler::focusIn(KxFocusInEvent* event) {
  KxWidgetEventHandler::focusIn(event);
  KxInputFocusPainter::instance().startBlink(edit_);
}

void KxSimpleEditEventHandler::focusOut(KxFocusOutEvent* event) {
  KxWidgetEventHandler::focusOut(event);
  KxInputFocusPainter* painter = &KxInputFocusPainter::instance();
  // The blink stops only if this edit is still the remembered widget, so a late focus out leaves
  // another edit's blink running.
  if (painter->widget() == edit_) painter->stopBlink();
}

void KxSimpleEditEventHandler::scrollToCursor() {
  KxGraphicsEditText* item = text();
  KxPointF top, bottom;
  if (!item->caretSegment(&top, &bottom)) return;
  const double origin = item->textOrigin().x;
  const double left = item->pos().x;
  const double width = item->rect().width;
  // caret is the caret's unscrolled x in the edit's coordinates; origin + caret is where it is
  // drawn.
  const double caret = top.x + left;
  double next = origin;
  // Scrolled past on the left: a caret within the first width resets the origin to 0, and one
  // beyond it is placed about half a width in. Example: left 2, width 98, caret 122 gives 2 - 122
  // + 49 + 1 = -70, drawn at 52.
  if (origin + caret <= left)
    next = left + width > caret ? 0 : left - caret + std::min({width, caret, width / 2}) + 1;
  else if (left + width <= origin + caret)
    next = width + left - caret - 1;
  // At position 0 the text is always unscrolled.
  if (document()->positionCursor()->position() == 0) next = 0;
  item->setTextOriginX(next);
}
