/*
 * Checks the accessible interfaces the factory builds for widgets. It covers the texts each kind
 * reports, the order of overrides, item names and class values, the role chosen per class, state
 * bits and geometry, and a child list that skips plain items. Each case builds real widgets in a
 * frame window and asks KxAccessibleFactory::accessibleFor for the interface.
 */
#include "ui/access/KxAccessibleFactory.h"
#include "ui/access/KxAccessibleInterface.h"
#include "ui/access/tests/AccessWorld.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/text/KxSimpleEdit.h"
#include "ui/widgets/text/KxTextDocument.h"

#include "ui/core/item/KxGraphicsRectItem.h"

#include <functional>

namespace {

using KxAccessibleInterfaceTest = AccessTest;

// Marks a missing interface with a visible string, so a row fails with a readable value instead of
// dereferencing null.
std::wstring textOf(KxRttiObject* object, int kind) {
  auto accessible = KxAccessibleFactory::accessibleFor(object);
  if (!accessible) return L"<no interface>";
  const KxString text = accessible->text(kind);
  return std::wstring(text.constData(), static_cast<size_t>(text.length()));
}

// Uses the same label either way, so the two check-box rows differ only in the checked state.
KxRttiObject* checkBox(KxFrameWindow* window, bool checked) {
  auto* box = new KxCheckBox(window);
  box->setText(L"Start with the system");
  box->setChecked(checked);
  return box;
}

TEST_F(KxAccessibleInterfaceTest, TextsFollowTheItemTheOverridesAndTheClass) {
  using I = KxAccessibleInterface;
  const struct {
    const char* what;
    std::function<KxRttiObject*(KxFrameWindow*)> make;
    int kind;
    const wchar_t* expected;
  } rows[] = {
      {"a widget without a name", [](KxFrameWindow* w) { return new KxWidgetItem(w); }, I::Name,
       L"NoNameWidget"},
      {"a frame window without a name reports its title", [](KxFrameWindow* w) { return w; },
       I::Name, L"Access World"},
      {"a named frame window reports its name",
       [](KxFrameWindow* w) {
         // An accessible name wins over the title for Name.
         w->setAccessibleName(L"mainFrame");
         return w;
       },
       I::Name, L"mainFrame"},
      {"a push button is named by its label",
       [](KxFrameWindow* w) {
         auto* b = new KxPushButton(w);
         b->setText(L"Next");
         return b;
       },
       I::Name, L"Next"},
      {"a checked box", [](KxFrameWindow* w) { return checkBox(w, true); }, I::Value,
       L"$CheckedStart with the system"},
      {"an unchecked box", [](KxFrameWindow* w) { return checkBox(w, false); }, I::Value,
       L"UncheckedStart with the system"},
      {"a progress bar has its value with two decimals",
       [](KxFrameWindow* w) {
         auto* bar = new KxProgressBar(w);
         bar->setValue(0.25);
         return bar;
       },
       I::Value, L"0.25"},
      {"a simple edit has its text",
       [](KxFrameWindow* w) {
         auto* edit = new KxSimpleEdit(w);
         edit->document()->insertText(L"C:\\Programs\\Zelo");
         return edit;
       },
       I::Value, L"C:\\Programs\\Zelo"},
      {"a description falls back to the fallback text",
       [](KxFrameWindow* w) {
         auto* widget = new KxWidgetItem(w);
         widget->setFallbackText(L"fallback");
         return widget;
       },
       I::Description, L"fallback"},
      {"a plain item inside a widget speaks for the widget",
       [](KxFrameWindow* w) {
         auto* widget = new KxWidgetItem(w);
         widget->setAccessibleHelp(L"helpful");
         // The rect item is not a widget; asking it for Help answers with the enclosing widget's
         // help.
         return new KxGraphicsRectItem(widget);
       },
       I::Help, L"helpful"},
  };
  for (const auto& row : rows) {
    // Each row builds its object in a fresh window with the fixture's title, so a row that renames
    // or fills the window does not leak into the next.
    KxFrameWindow window;
    window.setWindowTitle(L"Access World");
    EXPECT_EQ(textOf(row.make(&window), row.kind), row.expected) << row.what;
  }
}

// An override set on the interface beats the class's own value for Value, but for Name the item's
// own accessible name still beats the override.
TEST_F(KxAccessibleInterfaceTest, OverridesComeAfterTheItemsNameAndBeforeTheClassValue) {
  auto* box = new KxCheckBox(&window_);
  box->setText(L"label");
  auto accessible = KxAccessibleFactory::accessibleFor(box);
  accessible->setText(KxAccessibleInterface::Value, L"custom");
  EXPECT_EQ(accessible->text(KxAccessibleInterface::Value), KxString(L"custom"));
  auto* widget = new KxWidgetItem(&window_);
  widget->setAccessibleName(L"own");
  auto plain = KxAccessibleFactory::accessibleFor(widget);
  plain->setText(KxAccessibleInterface::Name, L"override");
  EXPECT_EQ(plain->text(KxAccessibleInterface::Name), KxString(L"own"));
}

// A class without a factory of its own takes its base's: a check box reports the push-button role,
// and a frame window the client role.
TEST_F(KxAccessibleInterfaceTest, RolesComeFromTheMostDerivedFactory) {
  const struct {
    const char* what;
    KxRttiObject* object;
    int role;
  } rows[] = {
      {"widget", new KxWidgetItem(&window_), KxAccessibleInterface::ClientRole},
      {"frame window", &window_, KxAccessibleInterface::ClientRole},
      {"push button", new KxPushButton(&window_), KxAccessibleInterface::PushButtonRole},
      {"check box, through its base", new KxCheckBox(&window_),
       KxAccessibleInterface::PushButtonRole},
      {"application", &app_, KxAccessibleInterface::ApplicationRole},
  };
  for (const auto& row : rows) {
    auto accessible = KxAccessibleFactory::accessibleFor(row.object);
    ASSERT_TRUE(accessible) << row.what;
    EXPECT_EQ(accessible->role(), row.role) << row.what;
  }
  // A plain item gets no interface of its own.
  EXPECT_FALSE(KxAccessibleFactory::accessibleFor(new KxGraphicsRectItem(window_.contentContainer())))
      << "no widget: no interface";
}

TEST_F(KxAccessibleInterfaceTest, StateBitsFollowTheItem) {
  KxPushButton* off = button(L"Off", 0, 0);
  off->setEnabled(false);
  KxPushButton* hidden = button(L"Hidden", 0, 0);
  hidden->setVisible(false);
  KxPushButton* focusable = button(L"Focusable", 0, 0);
  focusable->setFocusPolicy(KxGraphicsItem::ClickFocus);
  // A widget on a hidden page: not hidden itself, but not seen either.
  auto* page = new KxGraphicsRectItem(&window_);
  page->setVisible(false);
  auto* onHiddenPage = new KxPushButton(page);
  // Makes the window resizable, so its row can expect the sizeable bit as well as the moveable
  // one.
  window_.setAttribute(KxFrameWindow::Resizable, true);
  const struct {
    const char* what;
    KxRttiObject* object;
    uint32_t bits;
  } rows[] = {
      {"disabled", off, 0x1},
      {"invisible", hidden, 0x8000},
      {"on a hidden page", onHiddenPage, 0x8000},
      {"focusable", focusable, 0x100000},
      {"draggable resizable window", &window_, 0x40000 | 0x20000},
  };
  for (const auto& row : rows) {
    const uint32_t state = KxAccessibleFactory::accessibleFor(row.object)->state();
    // Only the row's bits are checked; other bits may be set as well.
    EXPECT_EQ(state & row.bits, row.bits) << row.what;
  }
  // 0x8001 joins the disabled and invisible bits of the rows above, so an enabled, shown,
  // focusable button has neither.
  EXPECT_EQ(KxAccessibleFactory::accessibleFor(focusable)->state() & 0x8001, 0u)
      << "enabled and visible";
  // A hidden item reports the empty rect with left 0 and right -1, and so does a button whose page
  // is hidden.
  const KxRect none = KxAccessibleFactory::accessibleFor(hidden)->rect();
  EXPECT_EQ(none.left, 0);
  EXPECT_EQ(none.right, -1) << "an invisible item has no geometry";
  EXPECT_EQ(KxAccessibleFactory::accessibleFor(onHiddenPage)->rect().right, -1);
}

TEST_F(KxAccessibleInterfaceTest, ChildrenAreTheWidgetsBelowPlainItems) {
  auto* plain = new KxGraphicsRectItem(&window_);
  auto* inner = new KxPushButton(plain);
  inner->setText(L"Inner");
  KxPushButton* outer = button(L"Outer", 0, 0);
  auto accessible = KxAccessibleFactory::accessibleFor(&window_);
  // The button under the plain rect item is lifted up to the window, so there are two children;
  // this test does not fix their order.
  ASSERT_EQ(accessible->childCount(), 2);
  EXPECT_TRUE(accessible->child(1) == inner || accessible->child(2) == inner);
  EXPECT_TRUE(accessible->child(1) == outer || accessible->child(2) == outer);
  // Ids are 1-based, so 3 is past the end.
  EXPECT_EQ(accessible->child(3), nullptr);
  EXPECT_EQ(KxAccessibleFactory::accessibleFor(inner)->parent(), &window_);
  EXPECT_EQ(accessible->parent(), &app_) << "a window's parent is the application";
}

}  // namespace
