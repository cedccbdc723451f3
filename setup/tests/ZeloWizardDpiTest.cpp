// ZeloSetup.exe on screens of 144 and 192 DPI: its wizard is the 96-DPI wizard times the scale,
// window and controls alike, as a screen reader reads them, and a real click at a control's
// reported centre presses it: the wizard installs with the mouse alone.
#include "install/DataFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/WizardControls.h"
#include "testing/ScreenDpi.h"
#include "testing/TestSupport.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

std::string narrow(const std::wstring& text) { return zelotest::utf8(text); }

// A shown element of the wizard's tree, placed from the window's top-left corner.
struct Placed {
  std::wstring name;
  RECT rect;
};

// Each element of device is that of logical, at the program's scale.
void expectScaled(const std::vector<Placed>& device, const std::vector<Placed>& logical) {
  ASSERT_EQ(device.size(), logical.size());
  for (size_t i = 0; i < device.size(); ++i) {
    SCOPED_TRACE(narrow(logical[i].name));
    const RECT& l = logical[i].rect;
    const RECT& d = device[i].rect;
    EXPECT_EQ(device[i].name, logical[i].name);
    EXPECT_EQ(d.left, wizardui::scaled(l.left));
    EXPECT_EQ(d.top, wizardui::scaled(l.top));
    EXPECT_EQ(d.right - d.left, wizardui::scaled(l.right - l.left));
    EXPECT_EQ(d.bottom - d.top, wizardui::scaled(l.bottom - l.top));
  }
}

class ZeloWizardDpi : public InstallerKeyTest {
 protected:
  void SetUp() override {
    InstallerKeyTest::SetUp();
    removeInstallTraces();
  }
  void TearDown() override {
    wizardui::programDpi() = 96;
    zelotest::waitUntil([] {
      HWND frame = FindWindowW(kMainFrameClass, nullptr);
      if (frame) PostMessageW(frame, WM_APP + 601, 0, 0);
      return frame == nullptr;
    });
    removeInstallTraces();
    const std::wstring data = setupDataDirUnder(dataRoot(), folder());
    zelotest::removeTree(data.substr(0, data.size() - 1));
    zelotest::removeTree(dir_.path() + L"\\OrviZelo");
    InstallerKeyTest::TearDown();
  }
  std::wstring folder() const { return dir_.path() + L"\\OrviZelo\\"; }

  // Starts the installer on a screen of dpi and waits for its wizard, of the scaled size.
  HWND startWizard(HelperProcess& setup, int dpi) {
    ScreenDpi screen{DWORD(dpi)};
    EXPECT_TRUE(screen.isSet());
    wizardui::programDpi() = dpi;
    if (!setup.start(zelotest::binFolder() + L"\\ZeloSetup.exe", L"ZeloSetup.exe", false))
      return nullptr;
    // The program has read the screen's DPI once a window of it shows.
    return wizardui::waitForWizard();
  }
  // The shown, named elements of the wizard, placed from its window's corner.
  static std::vector<Placed> placedElements(HWND wizard) {
    RECT frame = {};
    GetWindowRect(wizard, &frame);
    std::vector<Placed> placed;
    for (const wizardui::Element& e : wizardui::readTree()) {
      if (!e.shown || e.name.empty()) continue;
      placed.push_back({e.name, {e.rect.left - frame.left, e.rect.top - frame.top,
                                 e.rect.right - frame.left, e.rect.bottom - frame.top}});
    }
    return placed;
  }

  TempFolder dir_{L"wizard-dpi"};
};

}  // namespace

// The window's native size and every control's accessible rectangle are the 96-DPI ones times
// the scale (rounded as the framework rounds sizes), taken from the window's corner.
TEST_F(ZeloWizardDpi, WindowAndControlsAreTheLogicalOnesTimesTheScale) {
  std::vector<Placed> logical;
  {
    HelperProcess setup;
    HWND wizard = startWizard(setup, 96);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizardui::waitShown(L"安装"));
    logical = placedElements(wizard);
    setup.kill();
  }
  ASSERT_GE(logical.size(), 6u);
  for (int dpi : {144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    HelperProcess setup;
    HWND wizard = startWizard(setup, dpi);
    ASSERT_NE(wizard, nullptr);
    RECT frame = {};
    GetWindowRect(wizard, &frame);
    EXPECT_EQ(frame.right - frame.left, wizardui::scaled(490));
    EXPECT_EQ(frame.bottom - frame.top, wizardui::scaled(370));
    ASSERT_TRUE(wizardui::waitShown(L"安装"));
    expectScaled(placedElements(wizard), logical);
    setup.kill();
  }
}

// At 192 DPI the mouse alone installs: the agreement, "安装" and "完成" each pressed by a real
// click at the centre its accessible rectangle reports.
TEST_F(ZeloWizardDpi, TheMouseAloneInstallsAt192Dpi) {
  {
    HelperProcess silent;
    ASSERT_TRUE(silent.start(zelotest::binFolder() + L"\\ZeloSetup.exe",
                             L"ZeloSetup.exe -silence \"" + dir_.path() + L"\\OrviZelo\"", false));
    ASSERT_EQ(silent.waitExit(60000), 0);
  }
  zelotest::waitUntil([] {
    HWND frame = FindWindowW(kMainFrameClass, nullptr);
    if (frame) PostMessageW(frame, WM_APP + 601, 0, 0);
    return frame == nullptr;
  });
  DeleteFileW((folder() + L"OrviZelo.exe.record").c_str());
  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  HWND wizard = startWizard(setup, 192);
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(tail.contains(L"ZeloSetupUI::showSetupMainUI, setup path is " + folder()));
  ASSERT_TRUE(wizardui::waitShown(L"我已阅读了"));
  ASSERT_TRUE(wizardui::click(L"我已阅读了"));
  ASSERT_TRUE(wizardui::waitElement(L"安装", [](const wizardui::Element& e) { return e.enabled(); }));
  ASSERT_TRUE(wizardui::click(L"安装"));
  ASSERT_TRUE(wizardui::waitShown(L"完成"));
  ASSERT_TRUE(wizardui::click(L"完成"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_TRUE(zelotest::waitUntil([&] { return pathExists(folder() + L"OrviZelo.exe.record"); }))
      << "the product started by \"完成\"";
  // Its window shows before the test ends, so that the test's end can ask it to quit.
  EXPECT_TRUE(zelotest::waitUntil([] { return FindWindowW(kMainFrameClass, nullptr) != nullptr; }));
}

// While another installer runs, the check window keeps its notice: at 144 and 192 DPI the
// window and its controls are the 96-DPI ones times the scale, and a real click at the centre
// "确定" reports ends the installer with 0.
TEST_F(ZeloWizardDpi, CheckWindowsNoticeIsTheLogicalOneTimesTheScale) {
  HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  std::vector<Placed> logical;
  for (int dpi : {96, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    HelperProcess setup;
    HWND check = nullptr;
    {
      ScreenDpi screen{DWORD(dpi)};
      ASSERT_TRUE(screen.isSet());
      wizardui::programDpi() = dpi;
      ASSERT_TRUE(setup.start(zelotest::binFolder() + L"\\ZeloSetup.exe", L"ZeloSetup.exe", false));
      // The program has read the screen's DPI once a window of it shows.
      ASSERT_TRUE(zelotest::waitUntil([&] { return (check = wizardui::findCheckWindow()); }));
    }
    ASSERT_TRUE(wizardui::waitShown(L"确定"));
    RECT frame = {};
    GetWindowRect(check, &frame);
    EXPECT_EQ(frame.right - frame.left, wizardui::scaled(372));
    EXPECT_EQ(frame.bottom - frame.top, wizardui::scaled(186));
    const std::vector<Placed> placed = placedElements(check);
    if (dpi == 96) {
      logical = placed;
      ASSERT_GE(logical.size(), 2u);
    } else {
      expectScaled(placed, logical);
    }
    ASSERT_TRUE(wizardui::click(L"确定"));
    EXPECT_EQ(setup.waitExit(20000), 0) << "the click at the reported centre pressed 确定";
  }
}
