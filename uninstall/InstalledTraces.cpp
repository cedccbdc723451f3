/*
 * Removes what the installer placed outside the install folder once that folder is gone: registry
 * entries, shortcuts and per-installation data folders. Every step first reads where a trace
 * points and passes that to namesFolder, so a trace of an installation elsewhere stays. Each step
 * opens its own key or file and returns quietly when that is absent or fails, so
 * removeInstalledTraces always runs all five in turn.
 */
#include "uninstall/InstalledTraces.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/SpecialFolders.h"
#include "base/WinHandles.h"
#include "install/DataFolders.h"
#include "install/FolderChain.h"
#include "install/InstallPath.h"
#include "install/ShellLink.h"
#include "uninstall/UninstallNames.h"

#include <shlobj.h>
#include <windows.h>

namespace {

// The folder of the program that a command line starts, quoted or not.
std::wstring folderOfCommand(const std::wstring& command) {
  std::wstring program = command;
  if (!program.empty() && program[0] == L'"') {
    size_t close = program.find(L'"', 1);
    program = program.substr(1, close == std::wstring::npos ? close : close - 1);
  }
  size_t slash = program.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash);
}

// Takes a key that is already open; an unreadable or non-string value gives empty, and the
// untouched last wchar_t keeps the result terminated.
std::wstring readString(HKEY key, const wchar_t* name) {
  wchar_t value[MAX_PATH * 2] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::wstring();
  return value;
}

// A failed query counts as not empty, so the caller keeps the key.
bool isEmptyKey(HKEY key) {
  DWORD subKeys = 0;
  DWORD values = 0;
  return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                          nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
         subKeys == 0 && values == 0;
}

void removeUninstallEntry(const std::wstring& folder) {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, installed::kUninstallKey, 0, KEY_QUERY_VALUE,
                    key.receive()) != ERROR_SUCCESS)
    return;
  const std::wstring command = readString(key.get(), L"UninstallString");
  key.reset();
  // The whole uninstall key, subkeys included, goes only when its command's program lies in
  // folder; a missing command yields an empty folder, which namesFolder rejects.
  if (!namesFolder(folderOfCommand(command), folder)) return;
  RegDeleteTreeW(HKEY_CURRENT_USER, installed::kUninstallKey);
  writeLog(L"ZeloUninstallControl::removeInstalledTraces, uninstall entry removed.");
}

void removeProductValues(const std::wstring& folder) {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, installed::kProductKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                    key.receive()) != ERROR_SUCCESS)
    return;
  // Each value goes only when it names folder, so a value pointing at another installation
  // survives and keeps the key.
  for (const wchar_t* name : {L"RootDir", L"InstallDir"})
    if (namesFolder(readString(key.get(), name), folder)) RegDeleteValueW(key.get(), name);
  const bool empty = isEmptyKey(key.get());
  key.reset();
  // The handle is closed first, and the key is deleted only when no value or subkey remains.
  if (empty) RegDeleteKeyW(HKEY_CURRENT_USER, installed::kProductKey);
}

void removeRunValue(const std::wstring& folder) {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, installed::kRunKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                    key.receive()) != ERROR_SUCCESS)
    return;
  const std::wstring program = readString(key.get(), installed::kName);
  if (!program.empty() && namesFolder(folderOfCommand(program), folder))
    RegDeleteValueW(key.get(), installed::kName);
}

// Deletes the link when it starts something in folder.
void removeLinkInto(const std::wstring& linkPath, const std::wstring& folder) {
  if (GetFileAttributesW(linkPath.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  ShellLink link;
  if (!link.load(linkPath)) return;
  const std::wstring target = link.target();
  // A link whose target cannot be read, or which starts something outside folder, is kept.
  if (target.empty() || !namesFolder(target, folder)) return;
  if (DeleteFileW(linkPath.c_str()))
    writeLog(L"ZeloUninstallControl::removeInstalledTraces, link %s removed.", linkPath.c_str());
}

void removeShortcutsInto(const std::wstring& folder) {
  const std::wstring link = std::wstring(L"\\") + installed::kName + L".lnk";
  const std::wstring desktop = shellFolderPath(CSIDL_DESKTOPDIRECTORY);
  if (!desktop.empty()) removeLinkInto(desktop + link, folder);
  const std::wstring startMenu = shellFolderPath(CSIDL_STARTMENU);
  if (!startMenu.empty()) removeLinkInto(startMenu + link, folder);
  const std::wstring programs = shellFolderPath(CSIDL_PROGRAMS);
  if (programs.empty()) return;
  const std::wstring group = programs + L"\\" + installed::kName;
  removeLinkInto(group + link, folder);
  // Both the program's link and the uninstaller's link in the group are checked before the group
  // folder itself is tried.
  removeLinkInto(group + L"\\" + installed::kUninstallLinkName + L".lnk", folder);
  RemoveDirectoryW(group.c_str());  // only when nothing else is in it
}

// The installer's data folders of this installation, keyed by its folder; a link at or above
// one would lead the removal elsewhere.
void removeDataFolders(const std::wstring& folder) {
  const std::wstring appData = appDataFolder();
  if (appData.empty()) return;
  const std::wstring root = appData + L"\\" + installed::kName;
  // The data folders are named by the installKey of this folder, so other installations' folders
  // under the same root are not touched.
  const std::wstring key = installKey(folder);
  for (const wchar_t* kind : {L"setup", L"update"}) {
    const std::wstring data = root + L"\\" + kind + L"\\" + key;
    if (GetFileAttributesW(data.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    // A non-empty refusal leaves this kind's folder and moves on to the next kind.
    const std::wstring refusal = folderChainRefusal(root, data);
    if (!refusal.empty()) {
      writeLog(L"ZeloUninstallControl::removeInstalledTraces, %s left: %s.", data.c_str(),
               refusal.c_str());
      continue;
    }
    deleteDirContents(data);
    // Emptied first because RemoveDirectoryW removes only an empty folder.
    RemoveDirectoryW(data.c_str());
  }
}

}  // namespace

bool namesFolder(const std::wstring& path, const std::wstring& folder) {
  const std::wstring inner = normalizePath(path);
  const std::wstring outer = normalizePath(folder);
  // An empty normalised path or folder never matches, and neither does a path shorter than the
  // folder.
  if (inner.empty() || outer.empty() || inner.size() < outer.size()) return false;
  if (inner.compare(0, outer.size(), outer) != 0) return false;
  // The character after the prefix must be a separator: after normalisation, folder C:\A matches
  // C:\A\x, but C:\AB\x shares the prefix, has B next, and does not.
  return inner.size() == outer.size() || inner[outer.size()] == L'\\';
}

void removeInstalledTraces(const std::wstring& removedFolder) {
  removeUninstallEntry(removedFolder);
  removeProductValues(removedFolder);
  removeRunValue(removedFolder);
  removeShortcutsInto(removedFolder);
  removeDataFolders(removedFolder);
}
