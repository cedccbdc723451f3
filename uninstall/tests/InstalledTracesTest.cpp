// What the installer of this system registered goes with the folder it names, however the
// uninstall entry names it.
#include "uninstall/InstalledTraces.h"

#include "testing/TestSupport.h"
#include "uninstall/UninstallNames.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

void setString(const wchar_t* name, const std::wstring& value) {
  // The size counts the terminating null character.
  RegSetKeyValueW(HKEY_CURRENT_USER, installed::kUninstallKey, name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void setNumber(const wchar_t* name, DWORD value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, installed::kUninstallKey, name, REG_DWORD, &value,
                  sizeof value);
}

// The whole entry an installation into folder writes, with the uninstall command as given.
void writeEntry(const std::wstring& folder, const std::wstring& command) {
  // Only UninstallString changes between cases; every other value is the same each time.
  setString(L"UninstallString", command);
  setString(L"DisplayName", L"OrviZelo1");
  setString(L"InstallLocation", folder + L"\\");
  setString(L"DisplayIcon", folder + L"\\OrviZelo.exe,0");
  setString(L"QuietUninstallString", L"\"" + folder + L"\\Uninstall.exe\" -silence");
  setString(L"InstallDate", L"20240102");
  setNumber(L"EstimatedSize", 1234);
  setNumber(L"NoModify", 1);
  setNumber(L"NoRepair", 1);
}

class InstalledTracesTest : public uninstalltest::UninstallTest {
 protected:
  // Deletes the key after each test, whatever its outcome.
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, installed::kUninstallKey);
    UninstallTest::TearDown();
  }
  // Folders with blanks, as under Program Files.
  zelotest::TempFolder removed_{L"Program Files "};
  // A second folder, so that a command naming it can be told apart from one naming the removed
  // folder.
  zelotest::TempFolder other_{L"Program Files "};
};

}  // namespace

TEST_F(InstalledTracesTest, UninstallEntryGoesWhenItsCommandNamesTheFolderQuotedOrNot) {
  const std::wstring mine = removed_ / L"Uninstall.exe";
  const std::wstring others = other_ / L"Uninstall.exe";
  const struct {
    const char* name;
    std::wstring command;
    bool removed;
  } cases[] = {
      {"quoted, as installations write it", L"\"" + mine + L"\"", true},
      {"unquoted, as older installations hold it", mine, true},
      {"quoted, with an option after it", L"\"" + mine + L"\" -x", true},
      {"another folder, quoted", L"\"" + others + L"\"", false},
      {"another folder, unquoted", others, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeEntry(removed_.path(), c.command);
    // The folder is passed with a trailing backslash, while the entry's command names it without
    // one.
    removeInstalledTraces(removed_.path() + L"\\");
    HKEY key = nullptr;
    // The entry counts as kept when its key can still be opened.
    const bool stays = RegOpenKeyExW(HKEY_CURRENT_USER, installed::kUninstallKey, 0, KEY_READ,
                                     &key) == ERROR_SUCCESS;
    if (key) RegCloseKey(key);
    EXPECT_EQ(stays, !c.removed);
    // Clears the key so that each case starts without an entry.
    RegDeleteTreeW(HKEY_CURRENT_USER, installed::kUninstallKey);
  }
}
