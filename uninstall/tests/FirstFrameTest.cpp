// The uninstaller's question drawn in this process, its first frame compared with the kept one
// (ui/core/tests/FirstFrames.h).
#include "uninstall/windows/ZeloPromptWindow.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/tests/FirstFrames.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include <gtest/gtest.h>

namespace {

class UninstallFirstFrameTest : public GdiplusTest {
 protected:
  KxApplication app_;
};

// Shows the prompt as the uninstaller does, compares its first painted frame with the stored one,
// then closes it and serves messages until it has deleted itself.
TEST_F(UninstallFirstFrameTest, Question) {
  auto* window = new ZeloPromptWindow;
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->show(SW_SHOWNORMAL);
  KxWeakRef alive(window);
  KxWindow* native = window->nativeWindow();
  ASSERT_TRUE(native && native->adapter());
  // An empty result means the frames match.
  EXPECT_EQ(firstframes::compare("uninstall-question", native->adapter()->canvas()), "");
  window->close();
  // The weak reference turns null once the window has deleted itself.
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
}

}  // namespace
