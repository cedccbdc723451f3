/*
 * Drives a line edit inside a live native window with real mouse and keyboard input sent through
 * the system, then reads the result from the window's canvas and the edit's document. EditWindow
 * puts the edit inside LiveWindow's button at window point (kEditX, kEditY). Each test shows the
 * window, clicks into the edit, waits for focus and then types or pastes. It polls with serveUntil
 * because the input arrives only through the message loop.
 */
#include "ui/widgets/tests/EditWorld.h"

#include "ui/widgets/text/KxInputFocusPainter.h"

#include "ui/core/tests/LiveWindow.h"

#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A line edit on the live window's button, which is client area: clicks reach the edit
// instead of moving the window.
struct EditWindow : LiveWindow {
  static constexpr int kEditX = 30;
  static constexpr int kEditY = 28;
  // The edit is created as a child of the button, which owns it.
  KxLineEdit* edit = new KxLineEdit(button);

  EditWindow() {
    button->setGeometry(20, 20, 160, 40);
    // The button sits at (20, 20), so an offset of (10, 8) puts the edit at window point (30, 28).
    edit->setPos(kEditX - 20, kEditY - 20);
  }

  std::wstring content() const {
    const KxString text = edit->document()->toText();
    return std::wstring(text.constData(), text.length());
  }
  // Whether the canvas shows the caret's black line at its place in the edit.
  bool caretShown() const {
    KxPointF top, bottom;
    if (!edit->editText()->caretSegment(&top, &bottom)) return false;
    // The edit's left 30, its 2-unit inset, the caret's x in the text, and the text origin, which
    // is negative once the text scrolls.
    const int x = kEditX + 2 + int(top.x) + edit->editText()->textOrigin().x;
    // Alpha is masked off, and a colour below 0x303030 in all 24 bits counts as the caret's dark
    // line, 11 units below the edit's top.
    return (canvasPixel(x, kEditY + 11) & 0xFFFFFF) < 0x303030;
  }
  bool clickInto(int x, int y) {
    if (!pointAt(x, y)) return false;
    input::mouse(MOUSEEVENTF_LEFTDOWN);
    input::mouse(MOUSEEVENTF_LEFTUP);
    // Focus on the edit is the proof that the click reached it rather than the window.
    return zelotest::serveUntil([this] { return edit->hasFocus(); });
  }
};

void tap(WORD key) {
  input::key(key, false);
  input::key(key, true);
}

void chord(WORD modifier, WORD key) {
  input::key(modifier, false);
  tap(key);
  input::key(modifier, true);
}

}  // namespace

TEST(KxLineEditWindowTest, ClickedEditBlinksItsCaretAndTakesRealKeys) {
  EditWindow w;
  ASSERT_TRUE(w.show());
  ASSERT_TRUE(w.clickInto(EditWindow::kEditX + 50, EditWindow::kEditY + 11));
  EXPECT_EQ(KxInputFocusPainter::instance().widget(), w.edit);
  EXPECT_TRUE(zelotest::serveUntil([&] { return w.caretShown(); })) << "the caret shows";
  EXPECT_TRUE(zelotest::serveUntil([&] { return !w.caretShown(); })) << "and hides";
  EXPECT_TRUE(zelotest::serveUntil([&] { return w.caretShown(); })) << "and shows again";

  // No Shift is held, so the letters arrive as lowercase "zelo1".
  for (WORD key : {'Z', 'E', 'L', 'O', '1'}) tap(key);
  EXPECT_TRUE(zelotest::serveUntil([&] { return w.content() == L"zelo1"; }));
  tap(VK_BACK);
  tap(VK_HOME);
  // Backspace leaves "zelo", then Home and Shift+End select it all, so 'X' replaces it with "x".
  chord(VK_SHIFT, VK_END);
  tap('X');
  EXPECT_TRUE(zelotest::serveUntil([&] { return w.content() == L"x"; }));
}

TEST(KxLineEditWindowTest, PasteTakesWhatAnotherProcessPutOnTheClipboard) {
  const std::wstring kPath = L"D:\\Apps\\OrviZelo\\Client\\bin";
  EditWindow w;
  ASSERT_TRUE(w.show());
  ASSERT_TRUE(w.clickInto(EditWindow::kEditX + 50, EditWindow::kEditY + 11));
  zelotest::HelperProcess helper;
  ASSERT_TRUE(helper.start(zelotest::helperProgram(),
                           L"zelo_test_helper.exe set-clipboard " + kPath, false));
  // The clipboard is filled by a separate helper process, and the test waits for it to exit with 0
  // before pasting.
  ASSERT_EQ(helper.waitExit(), 0);
  chord(VK_CONTROL, 'V');
  EXPECT_TRUE(zelotest::serveUntil([&] { return w.content() == kPath; }));
  EXPECT_EQ(w.edit->document()->positionCursor()->position(), int(kPath.size()));
  // The caret at the end of the long path has scrolled the text, giving a negative origin.
  EXPECT_LT(w.edit->editText()->textOrigin().x, 0) << "scrolled to the caret";
}
