/*
 * Turns shell folder identifiers (CSIDL values) into paths and checks that a path can take data.
 * specialFolderPath asks the shell in one call, and shellFolderPath goes through an item list and
 * reports which of its two steps failed. appDataFolder passes the direct lookup through
 * isUsableFolder, which rejects anything but a full drive or share path before it touches the file
 * system.
 */
#include "SpecialFolders.h"

#include <shlobj.h>
#include <windows.h>

#include <cwctype>

std::wstring specialFolderPath(int csidl) {
  wchar_t path[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE)) return std::wstring();
  return path;
}

std::wstring shellFolderPath(int csidl, ShellFolderFailure* failure) {
  ShellFolderFailure ignored;
  if (!failure) failure = &ignored;
  *failure = ShellFolderFailure::kLocation;
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || !list) return std::wstring();
  wchar_t path[MAX_PATH] = {};
  const BOOL found = SHGetPathFromIDListW(list, path);
  // The item list is freed before the path is checked, so both outcomes release it.
  CoTaskMemFree(list);
  if (!found || !path[0]) {
    *failure = ShellFolderFailure::kPath;
    return std::wstring();
  }
  *failure = ShellFolderFailure::kNone;
  return path;
}

bool isUsableFolder(const std::wstring& folder) {
  const bool onDrive = folder.size() >= 3 && std::iswalpha(folder[0]) && folder[0] < 0x80 &&
                       folder[1] == L':' && folder[2] == L'\\';
  const bool onShare = folder.size() > 2 && folder[0] == L'\\' && folder[1] == L'\\' &&
                       folder[2] != L'?' && folder[2] != L'.' && folder[2] != L'\\';
  if (!onDrive && !onShare) return false;
  // An unexpanded variable ("%NAME%") or a stream name is no folder of its own.
  if (folder.find_first_of(L"%*?\"<>|") != std::wstring::npos ||
      folder.find(L':', onDrive ? 2 : 0) != std::wstring::npos)
    return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const int created = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  return created == ERROR_SUCCESS || created == ERROR_ALREADY_EXISTS;
}

std::wstring appDataFolder() {
  const std::wstring folder = specialFolderPath(CSIDL_APPDATA);
  return isUsableFolder(folder) ? folder : std::wstring();
}
