// ZeloSetup.exe as a real process over an existing installation: a run that fails, or that is
// killed part-way, leaves the machine as it was before it.
#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "install/InstallJournal.h"
#include "install/InstallRecord.h"
#include "install/ShellLink.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "testing/TestSupport.h"

#include <shlobj.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <map>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

// Every file below folder with its bytes, and every folder, by relative path.
using Snapshot = std::map<std::wstring, std::vector<uint8_t>>;

void snapshotInto(const std::wstring& folder, const std::wstring& prefix, Snapshot* snapshot) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = entry.cFileName;
    if (name == L"." || name == L"..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      (*snapshot)[prefix + name + L"\\"];
      snapshotInto(folder + L"\\" + name, prefix + name + L"\\", snapshot);
    } else {
      (*snapshot)[prefix + name] = zelotest::readFileBytes(folder + L"\\" + name);
    }
  } while (FindNextFileW(find, &entry));
  FindClose(find);
}

Snapshot snapshot(const std::wstring& folder) {
  Snapshot result;
  snapshotInto(folder, L"", &result);
  return result;
}

// The paths whose entry differs between the two, or that only one of them has.
std::vector<std::wstring> differences(const Snapshot& now, const Snapshot& before) {
  std::vector<std::wstring> paths;
  for (const auto& entry : now) {
    auto other = before.find(entry.first);
    if (other == before.end() || other->second != entry.second) paths.push_back(entry.first);
  }
  for (const auto& entry : before)
    if (!now.count(entry.first)) paths.push_back(entry.first);
  return paths;
}

std::wstring registryString(const std::wstring& key, const wchar_t* name) {
  wchar_t value[1024] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes) !=
      ERROR_SUCCESS)
    return std::wstring();
  return value;
}

class RollbackProgram : public InstallerKeyTest {
 protected:
  void TearDown() override {
    removeInstallTraces();
    for (const std::wstring& folder : {D(), dir_ / L"Other"})
      zelotest::removeTree(dataDir(folder).substr(0, dataDir(folder).size() - 1));
    InstallerKeyTest::TearDown();
  }

  std::wstring D() const { return dir_ / L"OrviZelo"; }
  static std::wstring dataDir(const std::wstring& folder) {
    return setupDataDirNameUnder(appDataFolder() + L"\\OrviZelo\\", folder + L"\\");
  }
  static std::wstring journal(const std::wstring& folder) {
    return dataDir(folder) + InstallJournal::kFileName;
  }

  int install(const std::wstring& folder, const wchar_t* program = L"ZeloSetup.exe") {
    HelperProcess setup;
    if (!start(setup, folder, program)) return -1000;
    return setup.waitExit(60000);
  }
  bool start(HelperProcess& setup, const std::wstring& folder,
             const wchar_t* program = L"ZeloSetup.exe") {
    return setup.start(zelotest::binFolder() + L"\\" + program,
                       std::wstring(program) + L" -silence \"" + folder + L"\"", false);
  }

  // An installation in D whose every file the upgrade would change: each holds its own text.
  void installPreviousVersion() {
    ASSERT_EQ(install(D()), 0);
    InstallRecord record;
    ASSERT_TRUE(readInstallRecord(D(), &record));
    // The companion programs the installation started may still run for a moment.
    for (const std::wstring& file : record.files())
      ASSERT_TRUE(zelotest::waitUntil([&] {
        return zelotest::writeTextFile(D() + L"\\" + file,
                                       "previous " + std::string(file.begin(), file.end()));
      }));
    zelotest::writeTextFile(dataDir(D()) + L"ProductInfo.txt", "\xEF\xBB\xBFid=5\r\n");
    before_ = snapshot(D());
    dataBefore_ = snapshot(dataDir(D()));
    uninstallBefore_ = registryString(product::kUninstallKey, L"UninstallString");
    linkBefore_ = linkTarget();
  }

  // The installation is the previous one, byte for byte, with its registry entries and links
  // (unless another installation has written its own since), and no backup or journal is left.
  void expectPreviousVersion(bool entriesToo = true) {
    ASSERT_FALSE(before_.empty());
    EXPECT_EQ(differences(snapshot(D()), before_), std::vector<std::wstring>());
    EXPECT_EQ(differences(snapshot(dataDir(D())), dataBefore_), std::vector<std::wstring>());
    EXPECT_FALSE(pathExists(journal(D())));
    if (!entriesToo) return;
    EXPECT_EQ(registryString(product::kUninstallKey, L"UninstallString"), uninstallBefore_);
    EXPECT_EQ(registryString(product::kRegistryKey, L"RootDir"), D() + L"\\");
    EXPECT_EQ(linkTarget(), linkBefore_);
  }

  static std::wstring linkTarget() {
    ShellLink link;
    return link.load(productLinkIn(CSIDL_DESKTOPDIRECTORY)) ? link.target() : std::wstring();
  }

  TempFolder dir_{L"rollback"};
  Snapshot before_, dataBefore_;
  std::wstring uninstallBefore_, linkBefore_;
};

}  // namespace

// A damaged payload over a working installation: -5, and the installation as it was.
TEST_F(RollbackProgram, DamagedUpgradeLeavesThePreviousInstallationAsItWas) {
  installPreviousVersion();
  zelotest::LogTail tail(setupLog());
  EXPECT_EQ(install(D(), L"ZeloSetupDamaged.exe"), -5);
  EXPECT_TRUE(tail.contains(L"InstallJournal::rollBack, undo the installation's changes."));
  expectPreviousVersion();
}

// A damaged first installation leaves no install folder, no folder above it that it created, and
// no data folder.
TEST_F(RollbackProgram, DamagedFirstInstallationLeavesNothing) {
  const std::wstring folder = dir_ / L"new\\deeper\\OrviZelo";
  EXPECT_EQ(install(folder, L"ZeloSetupDamaged.exe"), -5);
  EXPECT_FALSE(pathExists(dir_ / L"new"));
  EXPECT_FALSE(pathExists(dataDir(folder)));
  EXPECT_EQ(registryString(product::kUninstallKey, L"UninstallString"), L"");
}

// A file held open without delete sharing can be neither replaced nor moved aside: the run
// fails and undoes what it had done.
TEST_F(RollbackProgram, FileThatCannotBeMovedAsideFailsTheRunAndRollsBack) {
  installPreviousVersion();
  HANDLE held = CreateFileW((D() + L"\\OrviZelo.exe").c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(install(D()), -5);
  CloseHandle(held);
  expectPreviousVersion();
}

// Killed part-way at several points, an upgrade leaves its journal; the next installer rolls it
// back before anything else (here while it installs into another folder), and the previous
// installation is whole again.
TEST_F(RollbackProgram, KilledUpgradeIsRolledBackByTheNextInstaller) {
  installPreviousVersion();
  // Before, amid and after the version folder's files; the install actions that follow the
  // last item take longer than the time from a log line to the kill.
  for (const wchar_t* item : {L"InstallDir/1.1.6.0/config/config.ini", L"InstallDir/Launcher.xml",
                              L"InstallDir/1.1.6.0/setupmetrics.exe"}) {
    SCOPED_TRACE(std::string(item, item + wcslen(item)));
    zelotest::LogTail tail(setupLog());
    HelperProcess setup;
    ASSERT_TRUE(start(setup, D()));
    ASSERT_TRUE(zelotest::waitUntil(
        [&] { return tail.contains(L"CDiskOutputer::output, file is " + std::wstring(item)); },
        30000));
    setup.kill();
    ASSERT_TRUE(pathExists(journal(D())));

    zelotest::LogTail next(setupLog());
    EXPECT_EQ(install(dir_ / L"Other"), 0);
    EXPECT_TRUE(next.contains(L"InstallJournal::recover, roll back the installation cut short in " +
                              journal(D()) + L"."));
    expectPreviousVersion(false);
  }
}

// The uninstaller started after a killed upgrade rolls it back first, then removes the
// installation it finds.
TEST_F(RollbackProgram, UninstallerRollsBackAKilledUpgradeThenRemoves) {
  installPreviousVersion();
  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  ASSERT_TRUE(start(setup, D()));
  ASSERT_TRUE(zelotest::waitUntil(
      [&] {
        return tail.contains(L"CDiskOutputer::output, file is InstallDir/1.1.6.0/config/config.ini");
      },
      30000));
  setup.kill();
  ASSERT_TRUE(pathExists(journal(D())));
  zelotest::LogTail log(appDataFolder() + L"\\tarsel\\zelo\\setup\\unistV2.log");
  HelperProcess removal;
  ASSERT_TRUE(removal.start(zelotest::binFolder() + L"\\Uninstall.exe",
                            L"-silencedelete -path \"" + D() + L"\"", false));
  EXPECT_EQ(removal.waitExit(60000), 0);
  EXPECT_TRUE(log.contains(L"InstallJournal::recover, roll back the installation cut short in " +
                           journal(D()) + L"."));
  EXPECT_FALSE(pathExists(D()));
  EXPECT_FALSE(pathExists(journal(D())));
}
