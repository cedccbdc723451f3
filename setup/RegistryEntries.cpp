/*
 * Writes the installer's HKEY_CURRENT_USER state: the product key, the uninstall entry and the Run
 * value. writeInstallRegistry creates both keys and fills the uninstall entry through
 * writeUninstallEntry, and setRegString serves all of them. Only a key that fails to open or be
 * created is logged; the result of each single value write is ignored.
 */
#include "setup/RegistryEntries.h"

#include "base/LogFile.h"
#include "base/WinHandles.h"
#include "setup/InstalledSize.h"
#include "setup/ProductNames.h"

#include <cwchar>

namespace {

// Stores the four bytes of value as REG_DWORD.
bool setRegDword(HKEY key, const wchar_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

// Today as the uninstall entry's "InstallDate" holds it: yyyymmdd.
std::wstring today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t text[16];
  // Four-digit year, then two-digit month and day, all zero-padded: eight characters plus the
  // terminator, which fits in 16.
  std::swprintf(text, 16, L"%04u%02u%02u", unsigned(now.wYear), unsigned(now.wMonth),
                unsigned(now.wDay));
  return text;
}

// NOTE: Windows starts the uninstall commands through a command line, where an unquoted path
// with blanks is first tried as its first word ("C:\Program.exe"), which anyone who can write
// there would own.
void writeUninstallEntry(HKEY key, const std::wstring& installDir) {
  // installDir is joined straight to the file name, so it must already end in a backslash.
  const std::wstring uninstaller = L"\"" + installDir + product::kUninstaller + L"\"";
  setRegString(key, L"UninstallString", uninstaller);
  setRegString(key, L"DisplayName", product::kDisplayName);
  setRegString(key, L"Publisher", product::kPublisher);
  setRegString(key, L"URLInfoAbout", product::kWebSite);
  setRegString(key, L"DisplayVersion", product::kVersion);
  // What the system's list of programs shows and offers besides.
  setRegString(key, L"InstallLocation", installDir);
  setRegString(key, L"DisplayIcon", installDir + product::kExecutable + L",0");
  // The size is read from the install record, so this is 0 unless the record is written first.
  setRegDword(key, L"EstimatedSize", installedSizeKiB(installDir));
  // "-silence" goes after the closing quote, so it stays an argument and is not read as part of
  // the path.
  setRegString(key, L"QuietUninstallString", uninstaller + L" -silence");
  // A value of 1 makes the list of programs offer only removal, with no modify or repair.
  setRegDword(key, L"NoModify", 1);
  setRegDword(key, L"NoRepair", 1);
  setRegString(key, L"InstallDate", today());
}

}  // namespace

bool setRegString(HKEY key, const wchar_t* name, const std::wstring& value) {
  // Counts the terminator: "abc" is 4 characters of 2 bytes each, so 8 bytes.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        bytes) == ERROR_SUCCESS;
}

void writeInstallRegistry(const std::wstring& installDir) {
  UniqueRegKey productKey;
  if (RegCreateKeyW(HKEY_CURRENT_USER, product::kRegistryKey, productKey.receive()) !=
      ERROR_SUCCESS) {
    writeLog(L"ZeloSetupCore::_writeRegedit, RegCreateKey STR_ZELO_REG_LOCATION fail.");
  } else {
    setRegString(productKey.get(), L"InstallDir", installDir);
    setRegString(productKey.get(), L"RootDir", installDir);
    // The product key's handle is released here rather than held until the function returns.
    productKey.reset();
  }

  UniqueRegKey uninstallKey;
  if (RegCreateKeyW(HKEY_CURRENT_USER, product::kUninstallKey, uninstallKey.receive()) !=
      ERROR_SUCCESS) {
    writeLog(L"ZeloSetupCore::_writeRegedit, RegCreateKey strUninstallKey fail.");
    // A failure with the product key does not stop this step; a failure here skips the whole
    // uninstall entry.
    return;
  }
  writeUninstallEntry(uninstallKey.get(), installDir);
}

void writeAutoRun(const std::wstring& executable, bool on) {
  UniqueRegKey run;
  if (RegOpenKeyW(HKEY_CURRENT_USER, product::kRunKey, run.receive()) != ERROR_SUCCESS) return;
  writeLog(L"ZeloSetupCore::setAutoRun=%d, write REGEDIT (auto run app).", on ? 1 : 0);
  // Turning it off deletes the value and ignores the result, so a value that is not there is no
  // error.
  if (on)
    setRegString(run.get(), product::kName, executable);
  else
    RegDeleteValueW(run.get(), product::kName);
}
