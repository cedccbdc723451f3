#pragma once

#include "base/SpecialFolders.h"
#include "setup/ProductNames.h"

#include <shlobj.h>
#include <windows.h>

#include <string>

// The installer's log, which stays when the installation goes.
inline std::wstring setupLog() {
  return appDataFolder() + L"\\tarsel\\OrviZelo\\setup\\setupV2.log";
}

// The window class of the demo product's main window, which "完成" starts.
constexpr wchar_t kMainFrameClass[] =
    L"TARSEL SPEAK MAIN FRAME | 4D1BB563-E5FC-4771-AD17-6442A4147044";

// What an installation leaves outside its folder, removed again by the tests that install:
// the uninstall entry, the product's Run value, its links and the favourite link. The tests
// that call this hold the registry and shell-folder locks.
inline std::wstring productLinkIn(int csidl) {
  return specialFolderPath(csidl) + L"\\" + product::kName + L".lnk";
}

inline std::wstring programGroup() {
  return specialFolderPath(CSIDL_PROGRAMS) + L"\\" + product::kName;
}

inline void removeInstallTraces() {
  RegDeleteTreeW(HKEY_CURRENT_USER, product::kUninstallKey);
  HKEY run = nullptr;
  if (RegOpenKeyW(HKEY_CURRENT_USER, product::kRunKey, &run) == ERROR_SUCCESS) {
    RegDeleteValueW(run, product::kName);
    RegCloseKey(run);
  }
  DeleteFileW(productLinkIn(CSIDL_DESKTOPDIRECTORY).c_str());
  DeleteFileW(productLinkIn(CSIDL_STARTMENU).c_str());
  const std::wstring group = programGroup();
  DeleteFileW((group + L"\\" + product::kName + L".lnk").c_str());
  DeleteFileW((group + L"\\" + product::kUninstallLinkName + L".lnk").c_str());
  RemoveDirectoryW(group.c_str());
  DeleteFileW((specialFolderPath(CSIDL_FAVORITES) + L"\\" + product::kFavouriteLink).c_str());
}

// How many entries a folder holds (none for a folder that is not there).
inline int entriesIn(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  int entries = 0;
  if (find == INVALID_HANDLE_VALUE) return 0;
  do entries += entry.cFileName[0] != L'.';
  while (FindNextFileW(find, &entry));
  FindClose(find);
  return entries;
}
