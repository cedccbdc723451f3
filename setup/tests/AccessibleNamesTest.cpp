// What a screen reader finds in the installer's windows: every control it can press or focus has
// a name, in every state the wizard shows (each shown by zelo_wizard_states, a process of its
// own, as the README's pictures are) and in both states of the check window.
#include "setup/SetupMessages.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "testing/AccessTreeTool.h"
#include "testing/TestSupport.h"

#include "ui/access/KxAccessBridge.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"
#include "ui/core/view/KxWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const wchar_t kTree[] = L"--wait 10000 \"OrviZelo 安装\"";

// The tree of the installer's window, with what in it has no name.
void expectEveryControlNamed(const char* state) {
  std::string tree;
  ASSERT_EQ(zelotest::runAccessTree(kTree, &tree), 0) << state;
  EXPECT_NE(tree.find("role=43 "), std::string::npos) << state << ": no buttons read\n" << tree;
  EXPECT_EQ(zelotest::unnamedControls(tree), std::vector<std::string>{}) << state << "\n" << tree;
}

class InstallerAccessibleNames : public GdiplusTest {
 protected:
  static void SetUpTestSuite() {
    KxAccessBridge::install();  // before the application, which registers its interfaces
    GdiplusTest::SetUpTestSuite();
  }
};

}  // namespace

TEST_F(InstallerAccessibleNames, EveryWizardStateNamesItsControls) {
  for (const char* state : {"welcome", "licence", "keyboard", "invalid-path", "no-space", "quit",
                            "installing", "running", "extract-failed", "disk-error", "finish"}) {
    zelotest::HelperProcess wizard;
    const std::wstring name(state, state + strlen(state));
    ASSERT_TRUE(wizard.start(zelotest::binFolder() + L"\\zelo_wizard_states.exe",
                             L"zelo_wizard_states.exe " + name, false));
    expectEveryControlNamed(state);
    wizard.kill();
  }
}

TEST_F(InstallerAccessibleNames, BothCheckWindowStatesNameTheirControls) {
  KxApplication app;
  auto* window = new ZeloCheckWindow;
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->show(SW_SHOWNORMAL);
  KxWeakRef alive(window);
  expectEveryControlNamed("checking");
  SendMessageW(window->nativeWindow()->handle(), MSG_SETUP_EXIST, 0, 0);
  expectEveryControlNamed("another installer runs");
  window->close();
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
}
