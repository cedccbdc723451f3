#pragma once

#include "ui/widgets/widget/KxWidgetEventHandler.h"

#include "base/KxString.h"

#include <cstdint>

class KxGraphicsEditText;
class KxMouseEvent;
class KxSimpleEdit;
class KxTextDocument;

// Turns the mouse, characters and keys into edits and caret moves of an edit's document, and
// scrolls the text after each change so that the caret stays in view. Shift extends the
// selection; Ctrl with A, C, V and X selects all, copies, pastes and cuts through the system
// clipboard.
class KxSimpleEditEventHandler : public KxWidgetEventHandler {
  KX_CLASS(KxSimpleEditEventHandler)

 public:
  explicit KxSimpleEditEventHandler(KxSimpleEdit* edit = nullptr);

  void mouseDown(KxMouseDownEvent* event) override;
  void mouseMove(KxMouseMoveEvent* event) override;
  void mouseUp(KxMouseUpEvent* event) override;
  void mouseDbClick(KxMouseDbClickEvent* event) override;
  void mouseClicked(KxMouseClickedEvent* event) override;
  // Ignored with Ctrl alone or Alt alone; both together are AltGr, which types characters.
  void character(KxCharEvent* event) override;
  void keyDown(KxKeyDownEvent* event) override;
  void focusIn(KxFocusInEvent* event) override;
  void focusOut(KxFocusOutEvent* event) override;

  // Moves the text origin so that the caret lies inside the text item; back to 0 at position 0.
  virtual void scrollToCursor();

  bool isDragSelecting() const { return dragSelecting_ != 0; }
  // What a single-line edit takes from a paste: the text without control characters.
  static KxString singleLine(const KxString& text);

 private:
  KxGraphicsEditText* text() const;
  KxTextDocument* document() const;
  int hitTest(const KxMouseEvent& event) const;
  // Lays out again, repaints, shows the caret at once and scrolls to it.
  void update(uint32_t flags);
  void typeUnit(wchar_t unit);
  void backspace();
  // False for a key the edit does not take; moves tells whether the key moves the caret.
  bool applyKey(uint32_t key, bool ctrl, bool shift, bool* moves);
  void copy();
  void cut();
  void paste();

  KxSimpleEdit* edit_;
  uint8_t dragSelecting_ = 0;
};
