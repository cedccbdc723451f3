// ZeloSetup.exe started as a real process: each silent outcome as its exit code.
#include "base/FileUtils.h"
#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/WizardControls.h"
#include "testing/DirectoryLink.h"
#include "testing/PlantedLibraries.h"
#include "testing/TestSupport.h"

#include <shlobj.h>
#include <windows.h>


#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

std::wstring defaultFolder() {
  return specialFolderPath(CSIDL_PROGRAM_FILES) + L"\\tarsel\\OrviZelo";
}

class ZeloSetupProgram : public InstallerKeyTest {
 protected:
  void TearDown() override {
    removeInstallTraces();
    for (const std::wstring& folder : installed_) {
      std::wstring data = setupDataDirUnder(dataRoot(), folder);
      zelotest::removeTree(data.substr(0, data.size() - 1));
    }
    InstallerKeyTest::TearDown();
  }

  // Runs the program with arguments (after its own name) and returns its exit code.
  int run(const std::wstring& arguments, const wchar_t* program = L"ZeloSetup.exe") {
    HelperProcess setup;
    const std::wstring path = zelotest::binFolder() + L"\\" + program;
    if (!setup.start(path, std::wstring(program) + L" " + arguments, false)) return -1000;
    return setup.waitExit(60000);
  }
  std::wstring D(const std::wstring& name) {
    installed_.push_back(dir_.path() + L"\\" + name + L"\\");
    return dir_.path() + L"\\" + name;
  }

  TempFolder dir_{L"program"};
  std::vector<std::wstring> installed_;
};

}  // namespace

TEST_F(ZeloSetupProgram, SilentAloneInstallsIntoTheDefaultFolder) {
  zelotest::LogTail tail(setupLog());
  installed_.push_back(defaultFolder() + L"\\");
  EXPECT_EQ(run(L"-silence"), 0);
  EXPECT_TRUE(pathExists(defaultFolder() + L"\\OrviZelo.exe"));
  EXPECT_TRUE(pathExists(defaultFolder() + L"\\1.1.6.0\\layout\\fonts.xml"));
  const std::vector<std::wstring> lines = tail.messages();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), L"Setup start, command line is -silence");
  EXPECT_EQ(lines.back(), L"Quit application, exit code is 0");
  zelotest::removeTree(defaultFolder());
}

TEST_F(ZeloSetupProgram, SilentWithAFolderInEachForm) {
  const struct {
    const wchar_t* form;
    std::wstring folder;
  } cases[] = {
      {L"blank", D(L"Blank")},
      {L"equals", D(L"Equals")},
      {L"quoted", D(L"With Blank")},
  };
  for (const auto& c : cases) {
    const std::wstring form = c.form;
    const std::wstring args = form == L"blank"    ? L"-silence " + c.folder
                              : form == L"equals" ? L"-silence=" + c.folder
                                                  : L"-silence \"" + c.folder + L"\"";
    EXPECT_EQ(run(args), 0) << c.form;
    EXPECT_TRUE(pathExists(c.folder + L"\\OrviZelo.exe")) << c.form;
  }
}

// An earlier installation's Launcher.xml of megabytes is not read: the installation goes on.
TEST_F(ZeloSetupProgram, OversizedLauncherXmlOfAnEarlierInstallationIsIgnored) {
  const std::wstring folder = D(L"Earlier");
  SHCreateDirectoryExW(nullptr, (folder + L"\\0.9.0.0").c_str(), nullptr);
  const std::string padding(2 * 1024 * 1024, ' ');
  ASSERT_TRUE(zelotest::writeTextFile(
      folder + L"\\Launcher.xml",
      "<LauncherInfo>" + padding + "<VersionInfo zeloPath=\"0.9.0.0\"/></LauncherInfo>"));
  EXPECT_EQ(run(L"-silence \"" + folder + L"\""), 0);
  EXPECT_TRUE(pathExists(folder + L"\\0.9.0.0"));
  EXPECT_TRUE(pathExists(folder + L"\\OrviZelo.exe"));
}

// A folder of the installation that is a link to a folder of the user's: the product's files
// must never be written over the user's. Where the system can remove the link alone, a real
// folder takes its place and the installation succeeds; elsewhere the item is refused.
TEST_F(ZeloSetupProgram, LinkedFolderInsideTheInstallationIsNeverWrittenThrough) {
  for (const wchar_t* linked : {L"1.1.6.0", L"Microsoft.VC90.CRT"}) {
    const std::wstring folder = D(std::wstring(L"Linked ") + linked);
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    TempFolder users(L"users");
    for (const wchar_t* name : {L"setupmetrics.exe", L"Microsoft.VC90.CRT.manifest", L"own.txt"})
      ASSERT_TRUE(zelotest::writeTextFile(users / name, "the user's own"));
    ASSERT_TRUE(zelotest::makeDirectoryLink(folder + L"\\" + linked, users.path()));

    const int code = run(L"-silence \"" + folder + L"\"");
    EXPECT_EQ(code, systemRemovesLinksItself() ? 0 : -5) << linked;
    for (const wchar_t* name : {L"setupmetrics.exe", L"Microsoft.VC90.CRT.manifest", L"own.txt"})
      EXPECT_EQ(zelotest::readFileBytes(users / name).size(), 14u) << linked << " " << name;
    if (systemRemovesLinksItself()) {
      EXPECT_FALSE(isReparsePoint(GetFileAttributesW((folder + L"\\" + linked).c_str())));
    }
    zelotest::removeDirectoryLink(folder + L"\\" + linked);
  }
}

TEST_F(ZeloSetupProgram, AnotherInstallerRunningGivesMinusOne) {
  HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  zelotest::LogTail tail(setupLog());
  EXPECT_EQ(run(L"-silence " + D(L"Busy")), -1);
  EXPECT_FALSE(pathExists(dir_.path() + L"\\Busy"));
  EXPECT_EQ(tail.last(), L"Quit application, exit code is -1");
}

TEST_F(ZeloSetupProgram, InvalidFolderGivesMinusThreeAndInstallsNothing) {
  // Folders whose installation would not fit the system's 260-character paths: one that once
  // overran a stack buffer, and one that installed but left programs unable to start.
  std::wstring overlong = dir_.path();
  while (overlong.size() < 600) overlong += L"\\" + std::wstring(90, L'x');
  std::wstring tight = dir_.path() + L"\\";
  tight += std::wstring(250 - tight.size(), L't');
  const std::wstring rows[] = {
      dir_.path() + L"\\a|b", dir_.path() + L"\\Apps\\CON", dir_.path() + L"\\nul.txt",
      overlong, tight,
  };
  for (const std::wstring& folder : rows) {
    EXPECT_EQ(run(L"-silence \"" + folder + L"\""), -3) << folder.size();
    // Nothing below the test's folder (a device name "exists" for every path test).
    EXPECT_EQ(entriesIn(dir_.path()), 0) << folder.size();
    EXPECT_FALSE(pathExists(dataRoot() + L"setup\\" + installKey(folder)));
  }
}

TEST_F(ZeloSetupProgram, ProductRunningFromTheTargetGivesMinusFour) {
  const std::wstring folder = D(L"Running");
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  const std::wstring product = folder + L"\\OrviZelo.exe";
  ASSERT_TRUE(CopyFileW((zelotest::binFolder() + L"\\demo\\OrviZelo.exe").c_str(), product.c_str(),
                        FALSE));
  HelperProcess running;
  ASSERT_TRUE(running.start(product, L"OrviZelo.exe --ignore-quit", false));
  ASSERT_TRUE(zelotest::waitUntil([&] { return pathExists(product + L".record"); }));
  EXPECT_EQ(run(L"-silence " + folder), -4);
  EXPECT_FALSE(pathExists(folder + L"\\Launcher.xml"));
  running.kill();
}

TEST_F(ZeloSetupProgram, DamagedPayloadGivesMinusFive) {
  zelotest::LogTail tail(setupLog());
  EXPECT_EQ(run(L"-silence " + D(L"Damaged"), L"ZeloSetupDamaged.exe"), -5);
  EXPECT_TRUE(tail.contains(L"ZeloSetupControl::onDecompressFinish, fail."));
  EXPECT_FALSE(pathExists(dir_.path() + L"\\Damaged\\zelolauncher.exe"));  // after the damage
}

// "-SILENCE" is no option: the installer runs interactively, and its wizard's quit prompt
// ends it with nothing installed.
TEST_F(ZeloSetupProgram, OptionInCapitalsIsNotRecognised) {
  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  const std::wstring path = zelotest::binFolder() + L"\\ZeloSetup.exe";
  ASSERT_TRUE(setup.start(path, L"ZeloSetup.exe -SILENCE " + D(L"Capitals"), false));
  ASSERT_TRUE(
      zelotest::waitUntil([] { return wizardui::findWizard() && !wizardui::findCheckWindow(); }));
  EXPECT_TRUE(tail.contains(L"ZeloSetupControl::startSetup, install model is 0."));
  ASSERT_TRUE(wizardui::click(L"关闭"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"确定"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_FALSE(pathExists(dir_.path() + L"\\Capitals"));
}

// Started as a person would start it while another installer runs: the check window shows,
// centred, turns into the running notice, and a real click on its close button ends the
// installer with exit code 0 and nothing installed.
TEST_F(ZeloSetupProgram, InteractiveRunShowsTheCheckWindowAndItsCloseButtonEndsIt) {
  HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  zelotest::LogTail tail(setupLog());
  const bool folderBefore = pathExists(defaultFolder());
  HelperProcess setup;
  const std::wstring path = zelotest::binFolder() + L"\\ZeloSetup.exe";
  ASSERT_TRUE(setup.start(path, L"ZeloSetup.exe", false));
  HWND window = nullptr;
  ASSERT_TRUE(
      zelotest::waitUntil([&] { return (window = wizardui::findCheckWindow()) != nullptr; }));
  ASSERT_TRUE(zelotest::waitUntil([&] {
    return tail.contains(
        L"ZeloSetupUI::onShowSetupExist, post message MSG_SETUP_EXIST to check window.");
  }));
  RECT r = {}, work = {};
  GetWindowRect(window, &r);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(r.right - r.left, 372);
  EXPECT_EQ(r.bottom - r.top, 186);
  EXPECT_NEAR((r.left + r.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((r.top + r.bottom) / 2, (work.top + work.bottom) / 2, 1);
  // The close button: 28 x 20 at the top right, inside the 5-pixel shadow. A layered window
  // takes clicks only where it is drawn, so the click waits for the window's first frame.
  const int x = r.left + 339 + 14, y = r.top + 7 + 10;
  HDC screen = GetDC(nullptr);
  EXPECT_TRUE(zelotest::waitUntil([&] {
    const COLORREF pixel = GetPixel(screen, x, y);
    return pixel != CLR_INVALID && pixel != RGB(0, 0, 0);
  }));
  ReleaseDC(nullptr, screen);
  wizardui::clickAt(x, y);
  EXPECT_EQ(setup.waitExit(20000), 0);
  EXPECT_TRUE(tail.contains(L"Check result is CR_SetupExist"));
  EXPECT_FALSE(tail.contains(L"Check result is CR_Success, and then prepare to decompress."));
  EXPECT_EQ(pathExists(defaultFolder()), folderBefore);
}

// An installer is mostly started from the user's downloads folder, where any web page can leave a
// file: libraries there named like system libraries the installer uses are never loaded, neither
// by a silent installation nor by the check window read by a screen reader.
TEST_F(ZeloSetupProgram, LibrariesBesideTheInstallerAreNeverLoaded) {
  zelotest::PlantedLibraries planted;
  TempFolder downloads(L"downloads");
  const std::wstring setup = downloads / L"ZeloSetup.exe";
  const std::wstring original = zelotest::binFolder() + L"\\ZeloSetup.exe";
  ASSERT_TRUE(CopyFileW(original.c_str(), setup.c_str(), FALSE));
  ASSERT_TRUE(planted.plantIn(downloads.path()));

  const std::wstring folder = D(L"Downloaded");
  HelperProcess silent;
  ASSERT_TRUE(silent.start(setup, L"ZeloSetup.exe -silence \"" + folder + L"\"", false));
  EXPECT_EQ(silent.waitExit(60000), 0);
  EXPECT_TRUE(pathExists(folder + L"\\OrviZelo.exe"));
  EXPECT_EQ(planted.loads(), L"");

  // With another installer running, the check window keeps its notice until "确定" is pressed.
  HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  HelperProcess interactive;
  ASSERT_TRUE(interactive.start(setup, L"ZeloSetup.exe", false));
  EXPECT_TRUE(wizardui::waitShown(L"确定"));
  const std::wstring press = L"\"" + std::wstring(wizardui::kTitle) + L"\" --press 确定";
  std::string output;
  EXPECT_EQ(zelotest::runAccessTree(press, &output), 0) << output;
  EXPECT_EQ(interactive.waitExit(20000), 0);
  EXPECT_EQ(planted.loads(), L"");
}
