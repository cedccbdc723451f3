// The whole silent installation in one process that carries the demo product: check, extraction
// into the three target roots, install actions, exit code.
#include "setup/ZeloSetupControl.h"

#include "install/DataFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"
#include "setup/ZeloSetupCore.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/SetupFakes.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

using zelotest::pathExists;
using zelotest::TempFolder;

using zelotest::takeQuitCode;

namespace {

// Reads a string value from a key under HKEY_CURRENT_USER into a zeroed buffer of 1024 characters.
// A missing key or value comes back as a bracketed marker, so an equality check fails with
// readable text.
std::wstring registryString(const wchar_t* key, const wchar_t* name) {
  wchar_t value[1024] = {};
  // The size is one character short of the buffer, so the last character stays zero and the value
  // is terminated even when the stored data is not.
  DWORD bytes = sizeof value - sizeof(wchar_t);
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
    return L"(no key)";
  LONG result = RegQueryValueExW(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &bytes);
  RegCloseKey(handle);
  return result == ERROR_SUCCESS ? value : L"(no value)";
}

// The recorded command line of a demo program started by the installer (it may still be
// starting when the installer returns, since only some programs are waited for).
std::wstring recordedCommandLine(const std::wstring& program) {
  const std::wstring record = program + L".record";
  zelotest::waitUntil([&] { return pathExists(record); });  // renamed into place when complete
  std::wstring text = zelotest::readUtf16File(record);
  // Only the first line of the record is the command line.
  return text.substr(0, text.find(L'\n'));
}

// Each test starts with no pending quit code. On teardown the fixture removes the install traces
// and the setup data folder before the base fixture cleans up.
class SilentChainTest : public InstallerKeyTest {
 protected:
  void SetUp() override {
    InstallerKeyTest::SetUp();
    // Discards any quit code left from earlier, so install() returns only this run's code.
    takeQuitCode();
  }
  void TearDown() override {
    removeInstallTraces();
    std::wstring data = setupDataDirUnder(dataRoot(), D());
    // The data folder path ends in a separator, since files are appended to it directly; the
    // separator is dropped before the tree is removed.
    zelotest::removeTree(data.substr(0, data.size() - 1));
    InstallerKeyTest::TearDown();
  }
  // The target folder with a trailing separator; the command line passes it without one.
  std::wstring D() const { return dir_.path() + L"\\OrviZelo\\"; }

  int install() {
    auto owned = std::make_unique<RecordingSetupUI>();
    // The raw pointer stays usable after ownership moves into the control, so the UI's calls can
    // still be read.
    RecordingSetupUI* ui = owned.get();
    ZeloSetupControl control(std::move(owned));
    control.startSetup(L"ZeloSetup.exe -silence \"" + dir_.path() + L"\\OrviZelo\"");
    // A silent run must not call the UI at all.
    EXPECT_TRUE(ui->calls().empty());
    return takeQuitCode();
  }

  TempFolder dir_{L"chain"};
};

}  // namespace

TEST_F(SilentChainTest, InstallsTheDemoProductAndSetsUpTheMachine) {
  zelotest::LogTail tail;
  ASSERT_EQ(install(), 0);
  for (const wchar_t* file : {L"OrviZelo.exe", L"zelolauncher.exe", L"Launcher.xml",
                              L"1.1.6.0\\setupmetrics.exe", L"1.1.6.0\\zelorun.exe",
                              L"1.1.6.0\\ReleaseNotes.txt", L"1.1.6.0\\layout\\fonts.xml",
                              L"Microsoft.VC90.CRT\\Microsoft.VC90.CRT.manifest",
                              L"Microsoft.VC90.CRT\\zelocrt90.dll"})
    EXPECT_TRUE(pathExists(D() + file)) << file;
  const std::wstring data = setupDataDirUnder(dataRoot(), D());
  for (const wchar_t* file : {L"ReleaseNotes.txt", L"lang.config", L"install.dat"})
    EXPECT_TRUE(pathExists(data + file)) << file;
  EXPECT_TRUE(zelotest::readFileBytes(data + L"install.dat").empty());
  EXPECT_FALSE(pathExists(D() + L"InstallDir"));

  EXPECT_EQ(registryString(product::kRegistryKey, L"RootDir"), D());
  // setupmetrics gets one argument made of fields joined by bars, with the version in the second
  // field.
  EXPECT_EQ(recordedCommandLine(D() + L"1.1.6.0\\setupmetrics.exe"),
            L"\"" + D() + L"1.1.6.0\\setupmetrics.exe\" \"\"|1.1.6.0|4|i|\"\"");
  EXPECT_EQ(recordedCommandLine(D() + L"1.1.6.0\\zelorun.exe"),
            L"\"" + D() + L"1.1.6.0\\zelorun.exe\" \"-reg\"");
  EXPECT_TRUE(tail.contains(L"ZeloSetupCore::_installCrt, installAsm return-value is 0."));
  EXPECT_EQ(tail.last(), L"Quit application, exit code is 0");
}

TEST_F(SilentChainTest, ReinstallOverAnEarlierInstallationSucceeds) {
  ASSERT_EQ(install(), 0);
  ASSERT_TRUE(zelotest::writeTextFile(D() + L"1.1.6.0\\stale.txt", "left over\n"));
  // A second run over the first must still exit with 0.
  EXPECT_EQ(install(), 0);
  EXPECT_TRUE(pathExists(D() + L"OrviZelo.exe"));
  EXPECT_FALSE(pathExists(D() + L"1.1.6.0\\stale.txt"));  // the version folder was cleared
}
