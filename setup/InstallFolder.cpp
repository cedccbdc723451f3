#include "setup/InstallFolder.h"

#include "base/InstallPath.h"
#include "base/LogFile.h"
#include "base/ProductInstallation.h"
#include "base/ProtectedFolders.h"
#include "base/SpecialFolders.h"
#include "base/TextConvert.h"
#include "base/WinHandles.h"
#include "setup/ProductNames.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace {

// The folder as the validity rule read it: blanks trimmed, "/" as "\\", runs of backslashes
// made single. Used as typed, "C:/Apps" would be cut to the drive below.
std::wstring cleanedFolder(const std::wstring& folder) {
  std::wstring cleaned;
  for (wchar_t c : trimBlanks(folder)) {
    if (c == L'/') c = L'\\';
    if (c == L'\\' && !cleaned.empty() && cleaned.back() == L'\\') continue;
    cleaned.push_back(c);
  }
  return cleaned;
}

}  // namespace

std::wstring normalizeInstallDir(const std::wstring& folder) {
  std::wstring dir = cleanedFolder(folder);
  if (dir.empty() || dir.back() != L'\\') dir += L'\\';
  size_t firstSlash = dir.find(L'\\');
  size_t lastOther = dir.find_last_not_of(L'\\');
  if (lastOther != std::wstring::npos && firstSlash == lastOther + 1 && dir.size() > 3)
    dir.resize(3);
  if (PathIsRootW(dir.c_str())) dir += std::wstring(product::kName) + L"\\";
  return dir;
}

bool installFolderFits(const std::wstring& folder, size_t longestItemChars) {
  constexpr size_t kSetAsideSuffix = 4;  // ".old"
  constexpr size_t kLongestUsable = MAX_PATH - 2;  // the shell's rename keeps two terminators
  const size_t longest = std::max(longestItemChars, std::wcslen(product::kUninstaller));
  return normalizeInstallDir(folder).size() + longest + kSetAsideSuffix <= kLongestUsable;
}

std::wstring previousInstallDir() {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, product::kRegistryKey, 0, KEY_QUERY_VALUE,
                    key.receive()) != ERROR_SUCCESS)
    return std::wstring();
  // 2,046 bytes, read with room for a terminator that the stored value may lack.
  wchar_t value[1023] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  if (RegQueryValueExW(key.get(), L"RootDir", nullptr, &type, reinterpret_cast<BYTE*>(value),
                       &bytes) != ERROR_SUCCESS)
    return std::wstring();
  std::wstring dir = value;
  if (dir.size() < 4) return std::wstring();
  // A stale or planted value may name a folder of the system, the user or another program:
  // installing there would mix the product into it.
  const std::wstring folder = normalizeInstallDir(dir);
  const std::wstring harm = isValidInstallPath(dir) ? installFolderHarm(folder)
                                                    : std::wstring(L"it is no valid folder");
  if (!harm.empty()) {
    writeLog(L"ZeloSetupControl::initSetupPath, previous folder %s not used: %s.", dir.c_str(),
             harm.c_str());
    return std::wstring();
  }
  if (!isProductInstallation(folder)) {
    writeLog(L"ZeloSetupControl::initSetupPath, previous folder %s not used: it holds no "
             L"installation of the product.",
             dir.c_str());
    return std::wstring();
  }
  return dir;
}

std::wstring defaultInstallDir() {
  std::wstring programFiles = specialFolderPath(CSIDL_PROGRAM_FILES);
  if (programFiles.empty()) return std::wstring();
  if (programFiles.back() != L'\\') programFiles += L'\\';
  return programFiles + product::kMaker + L"\\" + product::kName;
}

std::wstring installFolderRefusal(const std::wstring& folder, size_t longestItemChars) {
  if (!isValidInstallPath(folder)) return L"it is not a valid folder";
  if (!installFolderFits(folder, longestItemChars)) return L"it is too long for the installation";
  return installFolderHarm(normalizeInstallDir(folder));
}
