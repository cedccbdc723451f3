#pragma once

#include "ui/widgets/tests/WidgetWorld.h"
#include "ui/widgets/text/KxClipboard.h"
#include "ui/widgets/text/KxGraphicsEditText.h"
#include "ui/widgets/text/KxLineEdit.h"
#include "ui/widgets/text/KxTextDocument.h"

#include "ui/core/event/KxKeyEvents.h"

#include <windows.h>

#include <initializer_list>
#include <string>

// Holds keys down in the thread's keyboard state, which is what the edit reads for Shift, Ctrl
// and Alt, and gives back the state it found.
class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<int> keys) {
    GetKeyboardState(saved_);
    BYTE state[256];
    GetKeyboardState(state);
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  BYTE saved_[256] = {};
};

// A line edit of the installer's size in a scene, focused by a click into it, taking keys and
// characters as the window adapter sends them.
struct EditWorld : WidgetWorld {
  static constexpr int kLeft = 10;
  static constexpr int kTop = 10;
  KxLineEdit* edit = add(new KxLineEdit, kLeft, kTop);

  EditWorld() { click(kLeft + 50, kTop + 10); }

  KxTextDocument* document() const { return edit->document(); }
  KxGraphicsEditText* text() const { return edit->editText(); }
  std::wstring content() const {
    const KxString text = document()->toText();
    return std::wstring(text.constData(), text.length());
  }
  int position() const { return document()->positionCursor()->position(); }
  int anchor() const { return document()->anchorCursor()->position(); }

  void key(uint32_t virtualKey, std::initializer_list<int> held = {}) {
    HeldKeys keys(held);
    KxKeyDownEvent event;
    event.virtualKey = virtualKey;
    event.modifiers = kxCurrentModifiers();
    KxEventDispatch::sendEvent(&view, &event);
  }
  void type(const std::wstring& units, std::initializer_list<int> held = {}) {
    HeldKeys keys(held);
    for (wchar_t unit : units) {
      KxCharEvent event;
      event.charCode = unit;
      event.modifiers = kxCurrentModifiers();
      KxEventDispatch::sendEvent(&view, &event);
    }
  }
  void doubleClick(int x, int y) { mouse<KxMouseDbClickEvent>(x, y, KxMouseEvent::LeftButton); }
  // The caret's x in the edit text item, the text origin applied.
  int caretX() const {
    KxPointF top, bottom;
    if (!text()->caretSegment(&top, &bottom)) return -1000;
    return int(top.x) + text()->textOrigin().x;
  }
};

inline std::wstring clipboardText() {
  const KxString text = KxClipboard::instance().clipboardText();
  return std::wstring(text.constData(), text.length());
}
