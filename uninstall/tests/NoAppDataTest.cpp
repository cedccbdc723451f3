// Both programs on a machine where the shell names no usable application-data folder: they
// must not fall back to a relative folder, which lands in the current folder or drive root.
// The user's application-data folder is redirected for the whole prefix, so this test program
// runs alone.
#include "base/SpecialFolders.h"
#include "setup/tests/InstallTraces.h"
#include "testing/TestSupport.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

int runProgram(const std::wstring& path, const std::wstring& commandLine) {
  HelperProcess process;
  if (!process.start(path, commandLine, false)) return -1000;
  return process.waitExit(60000);
}

// Everything the programs could have put where no data belongs: the test drive's root and the
// programs' current folder.
std::vector<std::wstring> strayTraces() {
  std::vector<std::wstring> found;
  for (const std::wstring& folder : {std::wstring(L"T:"), zelotest::binFolder()})
    for (const wchar_t* name : {L"OrviZelo", L"tarsel", L"zelo-unresolved", L"setup"})
      if (pathExists(folder + L"\\" + name)) found.push_back(folder + L"\\" + name);
  return found;
}

}  // namespace

TEST(NoAppData, NeitherProgramWritesIntoADriveRootOrTheCurrentFolder) {
  ASSERT_TRUE(strayTraces().empty());
  TempFolder dir(L"noappdata");
  const std::wstring folder = dir / L"OrviZelo";
  const std::wstring bin = zelotest::binFolder();
  for (const wchar_t* unresolved : {L"zelo-unresolved", L"%ZELO_UNSET_VARIABLE%\\x", L"\\tarsel"}) {
    uninstalltest::ShellFolderRedirect appData(L"AppData", unresolved);
    EXPECT_EQ(appDataFolder(), L"") << unresolved;
    EXPECT_EQ(runProgram(bin + L"\\ZeloSetup.exe", L"ZeloSetup.exe -silence \"" + folder + L"\""),
              0)
        << unresolved;
    EXPECT_TRUE(pathExists(folder + L"\\OrviZelo.exe")) << unresolved;
    // Without a place for its relocated copy, the uninstaller does not start one.
    EXPECT_EQ(runProgram(folder + L"\\Uninstall.exe", L"\"" + folder + L"\\Uninstall.exe\" -silence"),
              1)
        << unresolved;
    EXPECT_TRUE(pathExists(folder + L"\\OrviZelo.exe")) << unresolved;
    EXPECT_EQ(strayTraces(), std::vector<std::wstring>()) << unresolved;
    for (const std::wstring& stray : strayTraces()) zelotest::removeTree(stray);
  }
  removeInstallTraces();
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\OrviZelo");
}
