/*
 * Drives a line edit through EditWorld with typed text, keys, mouse clicks and drags, and the
 * clipboard. Each test checks the resulting content, caret position and anchor. It also checks the
 * caret's pixel x, which is compared with rounded text widths from widthOf. Validators added to
 * the edit's document limit what typing and pasting may insert. EditEvents listens to the edit's
 * signals to check the order of insert and remove notifications. The caret painter is a single
 * instance that follows focus between edits.
 */
#include "ui/widgets/tests/EditWorld.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/text/KxInputFocusPainter.h"
#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxSimpleEditEventHandler.h"
#include "ui/widgets/text/KxTextEditEvent.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KxSimpleEditTest = GdiplusTest;

// The measured width in the default text style is rounded, so it compares equal to the integer
// caret positions.
int widthOf(const std::wstring& text) {
  return kxRound(KxPainter::measureText(KxString(text.c_str()), defaultTextStyle()).width);
}

// The edit's subscribers hear "+a" and "-a" for every unit entering and leaving.
struct EditEvents {
  // Each entry is a sign followed by the unit narrowed to char, so only ASCII units read back as
  // themselves.
  std::vector<std::string> heard;
  explicit EditEvents(KxSimpleEdit* edit) {
    edit->signals()->listen(KxTextEditEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent* e) {
      const auto* edit = static_cast<KxTextEditEvent*>(e);
      heard.push_back(std::string(edit->kind() == KxTextEditEvent::Inserted ? "+" : "-") +
                      char(edit->unit()));
    });
  }
};

}  // namespace

TEST_F(KxSimpleEditTest, ConstructionGivesTheSkinnedFieldWithItsTextTwoUnitsInside) {
  KxLineEdit edit;
  EXPECT_EQ(edit.name(), KxString(L"SimpleEdit"));
  // The field is 102 × 23, and the text item is inset 2 on every side, giving 98 × 19.
  EXPECT_EQ(rectText(edit.rect()), "(0, 0, 102, 23)");
  EXPECT_EQ(edit.focusPolicy(), 11);
  EXPECT_EQ(edit.editText()->name(), KxString(L"text"));
  EXPECT_EQ(edit.editText()->parentItem(), &edit);
  EXPECT_EQ(rectText(edit.editText()->geometry()), "(2, 2, 98, 19)");
  EXPECT_EQ(rectText(edit.editText()->layoutEngine()->baseRect()), "(0, 0, 98, 19)");
  EXPECT_TRUE(edit.editText()->hasFlag(KxGraphicsItem::ItemClipsToShape));
  EXPECT_EQ(edit.document()->validatorCount(), 1);
  EXPECT_NE(kxCast<KxSimpleEditEventHandler>(edit.handler()), nullptr);
  // All five state slots of the background must carry an image.
  for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(edit.background()->stateImage(slot).isNull());
}

TEST_F(KxSimpleEditTest, CaretStartsOneRightOfTheEdgeAndSitsThreeLeftOfTheTextEnd) {
  EditWorld world;
  ASSERT_TRUE(world.edit->hasFocus());
  // With no text, the caret is at x = 1.
  EXPECT_EQ(world.caretX(), 1);
  std::wstring typed;
  for (wchar_t unit : std::wstring(L"C:\\Zelo")) {
    world.type(std::wstring(1, unit));
    typed += unit;
    // After each unit, the caret x is the rounded width of the text so far minus 3. The streamed
    // size shows which prefix failed.
    EXPECT_EQ(world.caretX(), widthOf(typed) - 3) << typed.size();
  }
}

TEST_F(KxSimpleEditTest, DoubleClickSelectsAllAndOneTypedCharacterReplacesIt) {
  EditWorld world;
  world.type(L"C:\\Program Files");
  world.doubleClick(EditWorld::kLeft + 20, EditWorld::kTop + 10);
  EXPECT_EQ(world.anchor(), 0);
  // "C:\Program Files" is 16 units, so a double click selects 0..16.
  EXPECT_EQ(world.position(), 16);
  world.type(L"D");
  EXPECT_EQ(world.content(), L"D");
  // The typed "D" replaces the whole selection, and the caret and anchor collapse after it at 1.
  EXPECT_EQ(world.position(), 1);
  EXPECT_EQ(world.anchor(), 1);
}

TEST_F(KxSimpleEditTest, CopyAndCutWithoutASelectionTakeTheWholeText) {
  const struct {
    const char* name;
    int key;
    const wchar_t* left;
  } rows[] = {{"Ctrl+C copies", 'C', L"C:\\Zelo"}, {"Ctrl+X cuts", 'X', L""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EditWorld world;
    // The clipboard is seeded first, so a copy that wrote nothing would leave "before" behind.
    KxClipboard::instance().setClipboardText(L"before");
    world.type(L"C:\\Zelo");
    world.key(row.key, {VK_CONTROL});
    EXPECT_EQ(clipboardText(), L"C:\\Zelo");
    EXPECT_EQ(world.content(), row.left);
    // The caret ends at the end of whatever is left: 7 after a copy, 0 after a cut.
    EXPECT_EQ(world.position(), int(std::wstring(row.left).size()));
  }
}

TEST_F(KxSimpleEditTest, CopyAndCutOfASelectionTakeOnlyIt) {
  EditWorld world;
  world.type(L"C:\\Zelo");
  world.key(VK_LEFT, {VK_SHIFT});
  // From the end at 7, two Shift+Left select 5..7, which is "lo".
  world.key(VK_LEFT, {VK_SHIFT});
  world.key('C', {VK_CONTROL});
  EXPECT_EQ(clipboardText(), L"lo");
  // The copy keeps the selection, so the cut removes the same "lo" and collapses to 5.
  world.key('X', {VK_CONTROL});
  EXPECT_EQ(world.content(), L"C:\\Ze");
  EXPECT_EQ(world.position(), 5);
  EXPECT_EQ(world.anchor(), 5);
}

TEST_F(KxSimpleEditTest, CopyOfAnEmptyFieldWritesNothing) {
  EditWorld world;
  KxClipboard::instance().setClipboardText(L"kept");
  world.key('C', {VK_CONTROL});
  // With no text, Ctrl+C leaves the clipboard untouched.
  EXPECT_EQ(clipboardText(), L"kept");
}

// Each unit is judged on its own: a wide one that does not fit is refused, a narrow one after
// it still enters, in order.
TEST_F(KxSimpleEditTest, PasteWiderThanTheValidatorInsertsOnlyWhatFitsInOrder) {
  EditWorld world;
  auto* width = new KxNumWidthDocValidater(5);
  // The validator is added to the document, so it judges each pasted unit.
  world.document()->addValidator(width);
  KxClipboard::instance().setClipboardText(L"ab中中cd");
  world.key('V', {VK_CONTROL});
  // With letters counting one, a width of 5 and the result "ab中c" mean that 中 counts two. The
  // second 中 would reach 6 and is refused, c then fits at 5, and d would reach 6.
  EXPECT_EQ(world.content(), L"ab中c");
  EXPECT_EQ(world.position(), 4);
  EXPECT_EQ(width->currentWidth(), 5);
  world.key('V', {VK_CONTROL});
  // The field is full, so a second paste inserts nothing.
  EXPECT_EQ(world.content(), L"ab中c");
}

TEST_F(KxSimpleEditTest, PasteReplacesTheSelection) {
  EditWorld world;
  world.type(L"C:\\old\\x");
  world.key(VK_LEFT);
  world.key(VK_LEFT);
  // Two Left from the end of "C:\old\x" put the caret at 6, and three Shift+Left select "old" at
  // 3..6.
  for (int i = 0; i < 3; ++i) world.key(VK_LEFT, {VK_SHIFT});
  KxClipboard::instance().setClipboardText(L"new");
  world.key('V', {VK_CONTROL});
  EXPECT_EQ(world.content(), L"C:\\new\\x");
  // "new" replaces "old", and the caret lands after it at 3 + 3 = 6.
  EXPECT_EQ(world.position(), 6);
  EXPECT_EQ(world.anchor(), 6);
}

TEST_F(KxSimpleEditTest, HomeThenShiftEndSelectsAllAndLeftCollapsesToTheStart) {
  EditWorld world;
  world.type(L"C:\\Zelo");
  world.key(VK_HOME);
  EXPECT_EQ(world.position(), 0);
  world.key(VK_END, {VK_SHIFT});
  EXPECT_EQ(world.anchor(), 0);
  EXPECT_EQ(world.position(), 7);
  // Left with a selection collapses it to its left end, 0, instead of moving one unit.
  world.key(VK_LEFT);
  EXPECT_EQ(world.position(), 0);
  EXPECT_EQ(world.anchor(), 0);
}

TEST_F(KxSimpleEditTest, KeysMoveTheCaretAsTheirTableSays) {
  const struct {
    const char* name;
    int key;
    std::initializer_list<int> held;
    int position, anchor;
  } rows[] = {
      // From "ab cd ef" with the caret at 4 and nothing selected.
      {"Left", VK_LEFT, {}, 3, 3},
      {"Right", VK_RIGHT, {}, 5, 5},
      {"Shift+Right extends", VK_RIGHT, {VK_SHIFT}, 5, 4},
      {"Ctrl+Left to the word start", VK_LEFT, {VK_CONTROL}, 3, 3},
      {"Ctrl+Right past the word", VK_RIGHT, {VK_CONTROL}, 6, 6},
      {"Ctrl+A selects all", 'A', {VK_CONTROL}, 8, 0},
      {"End", VK_END, {}, 8, 8},
      {"Delete", VK_DELETE, {}, 4, 4},
      {"an unknown key", VK_F5, {}, 4, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EditWorld world;
    world.type(L"ab cd ef");
    world.key(VK_HOME);
    for (int i = 0; i < 4; ++i) world.key(VK_RIGHT);
    world.key(row.key, row.held);
    EXPECT_EQ(world.position(), row.position);
    EXPECT_EQ(world.anchor(), row.anchor);
  }
}

TEST_F(KxSimpleEditTest, LeftAndRightWithASelectionGoToItsEnds) {
  EditWorld world;
  world.type(L"abcdef");
  world.key(VK_LEFT);
  world.key(VK_LEFT, {VK_SHIFT});
  world.key(VK_LEFT, {VK_SHIFT});
  // After Left and two Shift+Left the selection is 3..5 with the anchor at 5. Right collapses it
  // to 5 rather than stepping to 6.
  world.key(VK_RIGHT);
  EXPECT_EQ(world.position(), 5);
  EXPECT_EQ(world.anchor(), 5);
}

TEST_F(KxSimpleEditTest, BackspaceAndDeleteRemoveOneCharacterOrTheSelection) {
  EditWorld world;
  world.type(L"abcd");
  world.type(L"\b");
  EXPECT_EQ(world.content(), L"abc");
  world.key(VK_HOME);
  // Backspace at position 0 removes nothing.
  world.type(L"\b");
  EXPECT_EQ(world.content(), L"abc");
  // Delete at 0 removes the "a" after the caret.
  world.key(VK_DELETE);
  EXPECT_EQ(world.content(), L"bc");
  world.key(VK_END, {VK_SHIFT});
  // Once the selection covers "bc", Backspace removes all of it.
  world.type(L"\b");
  EXPECT_EQ(world.content(), L"");
  EXPECT_EQ(world.position(), 0);
}

TEST_F(KxSimpleEditTest, TextWiderThanTheFieldScrollsToTheCaretAndBackToZeroAtTheStart) {
  EditWorld world;
  const KxRectF field = world.text()->geometry();
  const std::wstring path = L"C:\\Program Files\\OrviZelo\\a rather long folder name\\bin";
  world.type(path);
  // The text is wider than the field, so the text origin shifts left to keep the caret inside the
  // field.
  EXPECT_LT(world.text()->textOrigin().x, 0);
  const double caret = world.caretX() + field.x;
  EXPECT_GT(caret, field.x);
  EXPECT_LT(caret, field.x + field.width);
  world.key(VK_LEFT);
  EXPECT_LT(world.text()->textOrigin().x, 0) << "still at the end";
  world.key(VK_HOME);
  // Home returns the origin to exactly 0 and the caret to its starting x of 1.
  EXPECT_EQ(world.text()->textOrigin().x, 0);
  EXPECT_EQ(world.caretX(), 1);
  world.key(VK_END);
  EXPECT_LT(world.text()->textOrigin().x, 0);
  world.key(VK_RIGHT, {VK_SHIFT});
  // Shift+Right at the end selects nothing. The three Ctrl+Left jumps must scroll the text so the
  // caret stays visible.
  world.key(VK_LEFT, {VK_CONTROL});
  world.key(VK_LEFT, {VK_CONTROL});
  world.key(VK_LEFT, {VK_CONTROL});
  const double back = world.caretX() + field.x;
  EXPECT_GT(back, field.x);
  EXPECT_LT(back, field.x + field.width);
}

TEST_F(KxSimpleEditTest, CharactersAreTypedExceptWithCtrlOrAltAlone) {
  const struct {
    const char* name;
    std::initializer_list<int> held;
    const wchar_t* typed;
    const wchar_t* expected;
  } rows[] = {
      {"no modifier", {}, L"q", L"q"},
      {"Ctrl+Q inserts nothing", {VK_CONTROL, VK_LCONTROL}, L"q", L""},
      {"Ctrl+A's control character inserts nothing", {VK_CONTROL}, L"\x01", L""},
      {"Alt+Q inserts nothing", {VK_MENU, VK_LMENU}, L"q", L""},
      // AltGr+Q on a German keyboard types "@", AltGr+ß a backslash.
      {"AltGr types @ and \\", {VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU}, L"@\\", L"@\\"},
      {"tab and carriage return are not text", {}, L"\t\r", L""},
      {"other control characters are not text", {}, L"\x1b\n", L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EditWorld world;
    world.type(row.typed, row.held);
    EXPECT_EQ(world.content(), row.expected);
    EXPECT_EQ(world.position(), int(std::wstring(row.expected).size()));
  }
}

// With the width validator the full field has no room left; the selection must go before the
// typed character is judged.
TEST_F(KxSimpleEditTest, TypingOverAFullFieldSelectedAllLeavesTheTypedCharacter) {
  EditWorld world;
  world.document()->addValidator(new KxNumWidthDocValidater(120));
  // Only the first 120 of the 130 typed units fit the validator's width.
  world.type(std::wstring(130, L'a'));
  ASSERT_EQ(world.content(), std::wstring(120, L'a'));
  world.key('A', {VK_CONTROL});
  // The full selection is removed before "b" is judged. Otherwise the full field would refuse it.
  world.type(L"b");
  EXPECT_EQ(world.content(), L"b");
}

TEST_F(KxSimpleEditTest, PastedLineBreaksAndTabsAreDropped) {
  EditWorld world;
  KxClipboard::instance().setClipboardText(L"C:\\Zelo\r\n\tbin\n");
  world.key('V', {VK_CONTROL});
  // \r, \n and \t are dropped on paste, leaving 10 units with the caret at their end.
  EXPECT_EQ(world.content(), L"C:\\Zelobin");
  EXPECT_EQ(world.position(), 10);
}

TEST_F(KxSimpleEditTest, SurrogatePairIsOneCharacterForEveryKey) {
  // The high and low surrogate units form one character.
  const std::wstring pair = L"\xD83D\xDE00";
  const struct {
    const char* name;
    int key;
    const wchar_t* unit;
    std::wstring left;
    int position;
  } rows[] = {
      {"Backspace removes it whole", 0, L"\b", L"a", 1},
      {"Left steps over it", VK_LEFT, nullptr, L"a" + pair, 1},
      {"Delete removes it whole", VK_DELETE, nullptr, L"a", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EditWorld world;
    world.type(L"a" + pair);
    // The pair takes two units, so after "a" and the pair the caret is at 3.
    ASSERT_EQ(world.position(), 3);
    if (row.key == VK_DELETE) {
      // The row checks that Left and Right each step over the whole pair, from 3 to 1 and back,
      // before leaving the caret at 1 for Delete.
      world.key(VK_LEFT);
      ASSERT_EQ(world.position(), 1);
      world.key(VK_RIGHT);
      ASSERT_EQ(world.position(), 3);
      world.key(VK_LEFT);
    }
    // A key of 0 marks the Backspace row, which types "\b" instead of pressing a key.
    if (row.key) world.key(row.key);
    if (row.unit) world.type(row.unit);
    EXPECT_EQ(world.content(), row.left);
    EXPECT_EQ(world.position(), row.position);
  }
}

TEST_F(KxSimpleEditTest, EveryAcceptedKeystrokeAnnouncesEachUnitOnce) {
  EditWorld world;
  EditEvents events(world.edit);
  world.type(L"abc");
  world.key(VK_LEFT, {VK_SHIFT});
  world.key(VK_LEFT, {VK_SHIFT});
  // Typing over the selected "bc" announces the removals from the end, c then b, before the insert
  // of x.
  world.type(L"x");
  world.type(L"\b");
  EXPECT_EQ(events.heard,
            (std::vector<std::string>{"+a", "+b", "+c", "-c", "-b", "+x", "-x"}));
}

TEST_F(KxSimpleEditTest, MouseDragSelectsAndShiftClickExtends) {
  EditWorld world;
  world.type(L"abcdefgh");
  // The text item is inset 2 from the field's left edge. Each target is one pixel right of the end
  // of "ab" or "abcdef", so a hit falls between two units.
  const int x0 = EditWorld::kLeft + 2;
  const int y = EditWorld::kTop + 10;
  const int afterB = x0 + widthOf(L"ab") + 1;
  const int afterF = x0 + widthOf(L"abcdef") + 1;
  world.move(afterB, y);
  world.press(afterB, y);
  world.move(afterF, y);
  // A press after b dragged to after f selects from 2 to 6.
  world.release(afterF, y);
  EXPECT_EQ(world.anchor(), 2);
  EXPECT_EQ(world.position(), 6);
  world.click(afterB, y);
  EXPECT_EQ(world.anchor(), 2);
  EXPECT_EQ(world.position(), 2);
  {
    // Shift is held only inside this block, for the press and release.
    HeldKeys shift({VK_SHIFT});
    world.press(afterF, y);
    world.release(afterF, y);
  }
  EXPECT_EQ(world.anchor(), 2);
  // The shift-click keeps the anchor at 2 and moves the position to 6.
  EXPECT_EQ(world.position(), 6);
}

TEST_F(KxSimpleEditTest, OneCaretBlinksAndFollowsTheFocusToAnotherEdit) {
  EditWorld world;
  // The caret painter is a single instance, shared by every edit.
  KxInputFocusPainter* caret = &KxInputFocusPainter::instance();
  EXPECT_EQ(caret->widget(), world.edit);
  EXPECT_TRUE(caret->isBlinking());
  auto* other = world.add(new KxLineEdit, EditWorld::kLeft, 50);
  // The new edit sits at y 50 with a height of 23, so a click at y 60 lands on it and moves the
  // focus there.
  world.click(EditWorld::kLeft + 50, 60);
  ASSERT_TRUE(other->hasFocus());
  EXPECT_EQ(caret->widget(), other);
  EXPECT_TRUE(caret->isBlinking());
  world.scene.setFocus(nullptr, 0);
  EXPECT_FALSE(other->hasFocus());
  EXPECT_EQ(caret->widget(), nullptr);
  // With no focus, the painter has no widget and stops blinking.
  EXPECT_FALSE(caret->isBlinking());
}
