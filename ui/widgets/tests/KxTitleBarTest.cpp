/*
 * Checks that a title bar given a frame window as parent picks up that window. Its visible buttons
 * follow the Resizable attribute, its caption shows the window title, and the bar and its close
 * button use different caption modes. visibleButtons joins the names of the visible children of
 * the button row, left to right, into one space-separated string.
 */
#include "ui/widgets/window/KxTitleBar.h"

#include "ui/widgets/controls/KxLabel.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/layout/KxRowPositioner.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KxTitleBarTest = GdiplusTest;

// The names of the row's visible buttons, left to right.
std::string visibleButtons(KxTitleBar* bar) {
  std::string names;
  // Only visible children count. For a resizable window the expected list has no restore entry,
  // although restoreButton() is non-null there.
  for (KxGraphicsItem* child : bar->buttonList()->childItems()) {
    if (!child->isVisible()) continue;
    // Each wide unit is narrowed to one char, which keeps plain ASCII names such as "closed"
    // intact.
    const std::wstring name(child->name().constData());
    names += (names.empty() ? "" : " ") + std::string(name.begin(), name.end());
  }
  return names;
}

TEST_F(KxTitleBarTest, ButtonsFollowTheResizableAttribute) {
  const struct {
    const char* name;
    bool resizable;
    const char* buttons;
  } rows[] = {
      {"fixed window", false, "closed"},
      {"resizable window", true, "minimum maximum closed"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxFrameWindow window;
    // The attribute and title are set before the bar is parented, and the bar is expected to read
    // both once setParentItem attaches it.
    window.setAttribute(KxFrameWindow::Resizable, row.resizable);
    window.setWindowTitle(L"Title");
    auto* bar = new KxTitleBar;
    bar->setParentItem(&window);
    // Parenting alone is enough for window() to return the frame window.
    ASSERT_EQ(bar->window(), &window);
    EXPECT_EQ(visibleButtons(bar), row.buttons);
    EXPECT_EQ(bar->restoreButton() != nullptr, row.resizable);
    EXPECT_EQ(bar->caption()->textItem()->text(), KxString(L"Title"));
    EXPECT_EQ(bar->captionMode(), KxWidgetItem::Caption);
    EXPECT_EQ(bar->closeButton()->captionMode(), KxWidgetItem::NoCaption);
  }
}

}  // namespace
