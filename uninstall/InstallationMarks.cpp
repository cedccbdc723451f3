/*
 * Decides whether a folder is an installation of the product from two sources: folders named in
 * the current user's registry, matched by folder identity rather than spelling, and marker files
 * inside the folder itself for either product generation. registeredInstallFolders reads a fixed
 * table of values and turns each command value into the folder of its program;
 * isRecognisedInstallation tries that list first and falls back to holdsProductMarks.
 */
#include "uninstall/InstallationMarks.h"

#include "base/FolderIdentity.h"
#include "base/LauncherFile.h"
#include "base/PathText.h"
#include "base/WinHandles.h"
#include "uninstall/UninstallNames.h"

#include <windows.h>

namespace {

struct RegistryPlace {
  const wchar_t* key;
  const wchar_t* value;
  bool isCommand;  // the value is a command line whose program lies in the folder
};

const RegistryPlace kInstallFolderValues[] = {
    {installed::kProductKey, L"RootDir", false},
    {installed::kProductKey, L"InstallDir", false},
    {installed::kUninstallKey, L"UninstallString", true},
    {older::kProductKey, L"RootDir", false},
    {older::kProductKey, L"InstallDir", false},
    {older::kUninstallKey, L"InstallLocation", false},
    {older::kUninstallKey, L"UninstallString", true},
};

// Reads under HKEY_CURRENT_USER only; a missing key or value, or a non-string type, gives empty.
// The byte count leaves the last wchar_t of the zeroed buffer unwritten, so the result is
// terminated; REG_EXPAND_SZ comes back unexpanded.
std::wstring readString(const wchar_t* keyPath, const wchar_t* name) {
  UniqueRegKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_QUERY_VALUE, key.receive()) !=
      ERROR_SUCCESS)
    return std::wstring();
  wchar_t value[MAX_PATH * 2] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::wstring();
  return value;
}

bool isFile(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFolder(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool holdsThisGeneration(const std::wstring& folder) {
  if (!isFile(folder + L"\\" + installed::kExecutable)) return false;
  // One plain entry whose version folder exists is enough; entries whose folder is missing are
  // skipped.
  for (const LauncherEntry& entry : readLauncherEntries(folder + L"\\" + installed::kLauncherXml))
    if (entry.plain && isFolder(folder + L"\\" + entry.zeloPath)) return true;
  return false;
}

bool holdsOlderGeneration(const std::wstring& folder) {
  const std::wstring version = folder + L"\\" + older::kVersionFolder;
  return isFolder(version) && (isFile(version + L"\\" + older::kSetupMetrics) ||
                               isFile(version + L"\\" + older::kZeloRun));
}

}  // namespace

std::wstring folderOfCommand(const std::wstring& command) {
  std::wstring program = command;
  if (!program.empty() && program[0] == L'"') {
    size_t close = program.find(L'"', 1);
    // Quoted: the text between the quotes, or to the end when the closing quote is missing;
    // unquoted: the whole command, cut at its last backslash.
    program = program.substr(1, close == std::wstring::npos ? close : close - 1);
  }
  size_t slash = program.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash);
}

std::vector<std::wstring> registeredInstallFolders() {
  std::vector<std::wstring> folders;
  for (const RegistryPlace& place : kInstallFolderValues) {
    std::wstring value = readString(place.key, place.value);
    if (place.isCommand) value = folderOfCommand(value);
    value = withoutTrailingBackslashes(value);
    // An absent value, or a command with no backslash, becomes empty and is dropped; duplicates
    // are kept.
    if (!value.empty()) folders.push_back(value);
  }
  return folders;
}

bool holdsProductMarks(const std::wstring& folder) {
  return holdsThisGeneration(folder) || holdsOlderGeneration(folder);
}

bool isRecognisedInstallation(const std::wstring& folder) {
  const FolderIdentity identity = folderIdentity(folder);
  // When the folder cannot be identified, the registry is not consulted and only the marks decide.
  if (identity.known)
    for (const std::wstring& registered : registeredInstallFolders())
      if (folderIdentity(registered) == identity) return true;
  return holdsProductMarks(folder);
}
