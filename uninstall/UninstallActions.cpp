/*
 * Removes what the older product generation leaves outside its folder. It deletes the two Run
 * values and the product and uninstall keys under HKEY_CURRENT_USER, then the desktop,
 * program-group and Start-menu shortcuts. No result is checked, so an entry that is already gone
 * is simply passed over.
 */
#include "uninstall/UninstallActions.h"

#include "base/SpecialFolders.h"
#include "base/WinHandles.h"
#include "uninstall/UninstallNames.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

void deleteRunValue(const wchar_t* name) {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_ALL_ACCESS, key.receive()) == ERROR_SUCCESS)
    RegDeleteValueW(key.get(), name);
}

void deleteShortcut(const std::wstring& folder, const wchar_t* name) {
  // The name gets ".lnk" appended, so "Quillon" on the desktop becomes "<desktop>\Quillon.lnk".
  DeleteFileW((folder + L"\\" + name + L".lnk").c_str());
}

}  // namespace

void removeRegistryEntries() {
  deleteRunValue(L"Zelo");
  deleteRunValue(L"ZeloAssistant");
  RegDeleteKeyW(HKEY_CURRENT_USER, older::kProductKey);
  RegDeleteKeyW(HKEY_CURRENT_USER, older::kUninstallKey);
}

void removeShortcuts() {
  const std::wstring desktop = shellFolderPath(CSIDL_DESKTOPDIRECTORY);
  // Without a desktop folder nothing below runs, the program-group and Start-menu shortcuts
  // included.
  if (desktop.empty()) return;
  for (const wchar_t* name : {L"Zelo Corvid", L"Zelo Tamsin", L"Zelo Larkspur", L"Quillon",
                              L"Larkspur"})
    deleteShortcut(desktop, name);
  if (PathFileExistsW((desktop + L"\\Brindle.lnk").c_str())) deleteShortcut(desktop, L"Brindle");
  deleteShortcut(desktop, L"Orlet-Fennick");

  const std::wstring programs = shellFolderPath(CSIDL_PROGRAMS);
  if (programs.empty()) return;
  const std::wstring group = programs + L"\\Tarsel";
  deleteShortcut(group, L"Zelo Corvid");
  deleteShortcut(group, L"卸载Zelo Corvid");
  // RemoveDirectoryW removes only an empty folder, so the group stays while anything else is left
  // in it.
  RemoveDirectoryW(group.c_str());
  const std::wstring startMenu = shellFolderPath(CSIDL_STARTMENU);
  if (!startMenu.empty()) deleteShortcut(startMenu, L"Zelo Corvid");
}
