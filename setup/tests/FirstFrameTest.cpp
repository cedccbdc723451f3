// The installer's windows drawn in this process, their first frames compared with the kept ones
// (ui/core/tests/FirstFrames.h): the wizard's welcome page, the licence folded out, and the
// check window.
#include "setup/windows/LicencePanel.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "setup/windows/ZeloMainWindow.h"

#include "ui/widgets/controls/KxCheckBox.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/tests/FirstFrames.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include <gtest/gtest.h>

#include <string>

using installer::ZeloMainWindow;

namespace {

double plenty(const std::wstring&) { return 12800; }

class SetupFirstFrameTest : public GdiplusTest {
 protected:
  void TearDown() override {
    if (auto* window = kxCast<KxFrameWindow>(alive_.get())) window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
  // Shows window and gives the comparison of its first frame.
  std::string firstFrame(KxFrameWindow* window, const std::string& name) {
    window->setAttribute(KxFrameWindow::DeleteOnDestroy);
    window->show(SW_SHOWNORMAL);
    alive_ = KxWeakRef(window);
    KxWindow* native = window->nativeWindow();
    if (!native || !native->adapter()) return "no native window";
    return firstframes::compare(name, native->adapter()->canvas());
  }
  ZeloMainWindow* wizard() {
    auto* window = new ZeloMainWindow;
    window->welcomePage().setFreeSpaceProbe(plenty);
    window->welcomePage().setArchiveBytes(34867765);
    window->welcomePage().setSetupPath(L"C:\\Program Files\\tarsel\\OrviZelo");
    return window;
  }

  KxApplication app_;
  KxWeakRef alive_;
};

TEST_F(SetupFirstFrameTest, WelcomePage) {
  ZeloCheckWindow registrations;  // the installer's files and the "setup" library
  EXPECT_EQ(firstFrame(wizard(), "wizard-welcome"), "");
}

TEST_F(SetupFirstFrameTest, LicenceFoldedOut) {
  ZeloCheckWindow registrations;
  ZeloMainWindow* window = wizard();
  window->welcomePage().agreementCheckbox()->setChecked(true);
  window->welcomePage().licence().area()->setVisible(true);
  EXPECT_EQ(firstFrame(window, "wizard-licence"), "");
}

TEST_F(SetupFirstFrameTest, CheckWindow) {
  EXPECT_EQ(firstFrame(new ZeloCheckWindow, "check-window"), "");
}

}  // namespace
