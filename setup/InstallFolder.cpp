#include "setup/InstallFolder.h"

#include "base/LogFile.h"
#include "base/PathText.h"
#include "base/SpecialFolders.h"
#include "base/TextConvert.h"
#include "base/WinHandles.h"
#include "install/InstallPath.h"
#include "install/ProductInstallation.h"
#include "install/ProtectedFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace {

// The folder used for trimmed text: "C:/Apps" used as typed would be cut to the drive below.
std::wstring normalizedFolder(const std::wstring& text) {
  std::wstring dir = withTrailingBackslash(withSingleBackslashes(text));
  size_t firstSlash = dir.find(L'\\');
  size_t lastOther = dir.find_last_not_of(L'\\');
  if (lastOther != std::wstring::npos && firstSlash == lastOther + 1 && dir.size() > 3)
    dir.resize(3);
  if (PathIsRootW(dir.c_str())) dir += std::wstring(product::kName) + L"\\";
  return dir;
}

// The longest path below the folder must fit the 260-character buffers of the system's calls.
bool fitsItems(const std::wstring& path, size_t longestItemChars) {
  constexpr size_t kSetAsideSuffix = 4;          // ".old"
  constexpr size_t kLongestUsable = MAX_PATH - 2;  // the shell's rename keeps two terminators
  const size_t longest = std::max(longestItemChars, std::wcslen(product::kUninstaller));
  return path.size() + longest + kSetAsideSuffix <= kLongestUsable;
}

}  // namespace

InstallFolder::InstallFolder(const std::wstring& text, size_t longestItemChars)
    : text_(trimBlanks(text)), path_(normalizedFolder(text_)), refusal_(kNone), reason_() {
  if (!isValidInstallPath(text_))
    refuse(kInvalid, L"it is not a valid folder");
  else if (!fitsItems(path_, longestItemChars))
    refuse(kTooLong, L"it is too long for the installation");
  else if (std::wstring harm = installFolderHarm(path_); !harm.empty())
    refuse(kHarmful, std::move(harm));
}

void InstallFolder::requireSpace(uint64_t requiredMB, double freeMB) {
  if (accepted() && !hasEnoughSpace(freeMB, requiredMB))
    refuse(kNoSpace, L"its drive has too little free space");
}

void InstallFolder::refuse(Refusal refusal, std::wstring reason) {
  refusal_ = refusal;
  reason_ = std::move(reason);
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
  // Judged as an installation would judge it: a folder too long for the payload's items is
  // refused too, so that the default is offered instead of a folder the run would refuse.
  const InstallFolder folder(dir, 0);
  if (!folder.accepted()) {
    writeLog(L"ZeloSetupControl::initSetupPath, previous folder %s not used: %s.", dir.c_str(),
             folder.refusal() == InstallFolder::kInvalid ? L"it is no valid folder"
                                                         : folder.reason().c_str());
    return std::wstring();
  }
  if (!isProductInstallation(folder.path())) {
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
  return withTrailingBackslash(programFiles) + product::kMaker + L"\\" + product::kName;
}
