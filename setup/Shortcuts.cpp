/*
 * Creates the product's shortcuts after installation and repoints pinned ones that already exist.
 * createProductShortcuts builds up to four links: the executable on the desktop, in its own
 * program group and on the start menu, and the uninstaller in that group. It saves them on
 * parallel threads. updatePinnedShortcuts looks in the Quick Launch folder and its two User Pinned
 * subfolders. Each link there whose target is the product's launcher or executable directly inside
 * installDir is rewritten to point at the executable, with the new working folder. installDir is
 * joined directly to file names, so it keeps its trailing backslash.
 */
#include "setup/Shortcuts.h"

#include "base/LogFile.h"
#include "base/PathText.h"
#include "base/SpecialFolders.h"
#include "base/WinHandles.h"
#include "install/ShellLink.h"
#include "setup/ProductNames.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <windows.h>

#include <thread>
#include <utility>
#include <vector>

// Gives up at the first failing stage (the shell-link object, then its persistence interface),
// logging which one, so no partly set link is saved.
void createShortcut(const std::wstring& target, const std::wstring& linkPath,
                    const std::wstring& workingDir) {
  ShellLink link;
  if (!link.created()) {
    writeLog(L"ZeloSetupCore::_createShortcut, CoCreateInstance fail.");
    return;
  }
  link.setTarget(target);
  link.setWorkingDir(workingDir);
  if (!link.persistent()) {
    writeLog(L"ZeloSetupCore::_createShortcut, QueryInterface fail.");
    return;
  }
  link.save(linkPath);
}

namespace {

// The special folder, or empty after logging why not.
std::wstring resolveFolder(int csidl) {
  ShellFolderFailure failure = ShellFolderFailure::kNone;
  const std::wstring folder = shellFolderPath(csidl, &failure);
  if (failure == ShellFolderFailure::kLocation)
    writeLog(L"ZeloSetupCore::_createShortcut, SHGetSpecialFolderLocation fail.");
  else if (failure == ShellFolderFailure::kPath)
    writeLog(L"ZeloSetupCore::_createShortcut, SHGetPathFromIDList fail.");
  return folder;
}

// For a name "X" this gives "\X.lnk", which is appended to a folder path that has no trailing
// backslash.
std::wstring linkName(const wchar_t* name) { return std::wstring(L"\\") + name + L".lnk"; }

}  // namespace

void createProductShortcuts(const std::wstring& installDir, const std::wstring& workingDir) {
  const std::wstring desktop = resolveFolder(CSIDL_DESKTOPDIRECTORY);
  const std::wstring programs = resolveFolder(CSIDL_PROGRAMS);
  const std::wstring startMenu = resolveFolder(CSIDL_STARTMENU);
  const std::wstring exe = installDir + product::kExecutable;
  // NOTE: an empty folder would put the link relative to the current folder: skip it.
  std::vector<std::pair<std::wstring, std::wstring>> links;  // target, link file
  if (!desktop.empty()) links.emplace_back(exe, desktop + linkName(product::kName));
  // group stays empty when the programs folder cannot be resolved, and that also drops the
  // uninstaller link below.
  std::wstring group;
  if (!programs.empty()) {
    group = programs + L"\\" + product::kName;
    SHCreateDirectoryExW(nullptr, group.c_str(), nullptr);
    links.emplace_back(exe, group + linkName(product::kName));
  }
  if (!startMenu.empty()) links.emplace_back(exe, startMenu + linkName(product::kName));
  if (!group.empty())
    links.emplace_back(installDir + product::kUninstaller,
                       group + linkName(product::kUninstallLinkName));
  // Saving a link resolves its target through the shell, which takes longer than anything else
  // the installation does after its files: the links are saved side by side, each on a thread
  // with its own COM apartment.
  std::vector<std::thread> savers;
  // Each lambda holds references into links and to workingDir; links is not changed after this
  // point, so those references stay valid.
  for (const auto& link : links)
    savers.emplace_back([&link, &workingDir] { createShortcut(link.first, link.second, workingDir); });
  // Joining every thread before returning keeps the captured references alive and makes sure all
  // links exist when the caller goes on.
  for (std::thread& saver : savers) saver.join();
}

namespace {

// Compares, case-insensitively, everything before the last backslash with folder minus its
// trailing backslashes. For example, "C:\Zelo\Zelo.exe" against "C:\Zelo\" compares "C:\Zelo" with
// "C:\Zelo" and matches. A target without any backslash never matches.
bool sameFolder(const std::wstring& file, const std::wstring& folder) {
  const size_t slash = file.find_last_of(L'\\');
  if (slash == std::wstring::npos) return false;
  const std::wstring b = withoutTrailingBackslashes(folder);
  return CompareStringOrdinal(file.c_str(), static_cast<int>(slash), b.c_str(), -1, TRUE) ==
         CSTR_EQUAL;
}

// Matches by file name only, ignoring case; the folder is checked separately by sameFolder.
bool isProductProgram(const std::wstring& target) {
  const wchar_t* name = PathFindFileNameW(target.c_str());
  return lstrcmpiW(name, product::kLauncher) == 0 || lstrcmpiW(name, product::kExecutable) == 0;
}

void retarget(const std::wstring& linkPath, const std::wstring& installDir,
              const std::wstring& workingDir) {
  ShellLink link;
  if (!link.load(linkPath)) return;
  const std::wstring target = link.target();
  // Links to other programs, or to a copy of the product in another folder, are left untouched.
  if (!isProductProgram(target) || !sameFolder(target, installDir)) return;
  link.setTarget(installDir + product::kExecutable);
  link.setWorkingDir(workingDir);
  link.save(linkPath);
}

void retargetFolder(const std::wstring& folder, const std::wstring& installDir,
                    const std::wstring& workingDir) {
  WIN32_FIND_DATAW entry;
  // UniqueFind closes the search handle on every return path.
  UniqueFind find(FindFirstFileW((folder + L"\\*.lnk").c_str(), &entry));
  if (!find) return;
  do {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // The pattern also matches longer extensions through short names.
    if (lstrcmpiW(PathFindExtensionW(entry.cFileName), L".lnk") != 0) continue;
    retarget(folder + L"\\" + entry.cFileName, installDir, workingDir);
  } while (FindNextFileW(find.get(), &entry));
}

}  // namespace

void updatePinnedShortcuts(const std::wstring& installDir, const std::wstring& workingDir) {
  wchar_t quickLaunch[MAX_PATH] = {};
  DWORD got = ExpandEnvironmentStringsW(L"%APPDATA%\\Microsoft\\Internet Explorer\\Quick Launch",
                                        quickLaunch, MAX_PATH);
  // A return value above MAX_PATH is the size the expansion needed, so the buffer holds a
  // truncated path; both this and failure skip all retargeting.
  if (got == 0 || got > MAX_PATH) return;
  const std::wstring base = quickLaunch;
  // The empty suffix means the Quick Launch folder itself; folders that do not exist are skipped.
  for (const wchar_t* sub : {L"", L"\\User Pinned\\StartMenu", L"\\User Pinned\\TaskBar"}) {
    const std::wstring folder = base + sub;
    if (PathIsDirectoryW(folder.c_str())) retargetFolder(folder, installDir, workingDir);
  }
}
