/*
 * Builds two lists, folders an install folder may not be or hold (protectedFolders) and trees it
 * may not lie in (systemTreeFolders), from CSIDLs, known-folder IDs, the Windows directory and
 * environment variables, and tests a folder against them. Each test compares spellings first,
 * ignoring case, and only then opens folders to compare FolderIdentity values, so another spelling
 * of the same folder is caught. The lists are gathered afresh on every call. installFolderHarm
 * joins both tests into one reason text.
 */
#include "install/ProtectedFolders.h"

#include "base/PathText.h"
#include "base/SpecialFolders.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <set>

namespace {

constexpr int kProtectedCsidls[] = {
    CSIDL_WINDOWS,          CSIDL_SYSTEM,           CSIDL_SYSTEMX86,
    CSIDL_PROGRAM_FILES,    CSIDL_PROGRAM_FILESX86, CSIDL_PROGRAM_FILES_COMMON,
    CSIDL_PROGRAM_FILES_COMMONX86,                  CSIDL_PROFILE,
    CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY,
    CSIDL_PERSONAL,         CSIDL_COMMON_DOCUMENTS, CSIDL_APPDATA,
    CSIDL_LOCAL_APPDATA,    CSIDL_COMMON_APPDATA,   CSIDL_STARTMENU,
    CSIDL_COMMON_STARTMENU, CSIDL_PROGRAMS,         CSIDL_COMMON_PROGRAMS,
    CSIDL_STARTUP,          CSIDL_COMMON_STARTUP,   CSIDL_FAVORITES,
    CSIDL_MYMUSIC,          CSIDL_MYPICTURES,       CSIDL_MYVIDEO,
    CSIDL_TEMPLATES,        CSIDL_COMMON_TEMPLATES, CSIDL_FONTS,
    CSIDL_SENDTO,           CSIDL_RECENT,           CSIDL_INTERNET_CACHE,
    CSIDL_COOKIES,          CSIDL_HISTORY,          CSIDL_ADMINTOOLS,
};

// The profile's folders that only the known-folder interface names.
const KNOWNFOLDERID* const kProtectedKnownFolders[] = {
    &FOLDERID_Downloads, &FOLDERID_SavedGames, &FOLDERID_Links,     &FOLDERID_Contacts,
    &FOLDERID_Favorites, &FOLDERID_Documents,  &FOLDERID_Pictures,  &FOLDERID_Music,
    &FOLDERID_Videos,    &FOLDERID_Desktop,    &FOLDERID_Profile,   &FOLDERID_PublicDownloads,
    &FOLDERID_Public,    &FOLDERID_UserProfiles,
};

// A 32-bit process on 64-bit Windows sees "Program Files (x86)" as CSIDL_PROGRAM_FILES; the
// environment names the other roots.
constexpr const wchar_t* kProtectedVariables[] = {
    L"SystemRoot", L"windir",  L"ProgramFiles",  L"ProgramW6432", L"ProgramFiles(x86)",
    L"CommonProgramFiles", L"CommonProgramW6432", L"USERPROFILE", L"PUBLIC", L"ALLUSERSPROFILE",
    L"ProgramData", L"TEMP", L"TMP",
};

// Upper-cases with the system's case mapping, so the sets below hold each folder once however it
// is cased. The empty check keeps &text[0] off an empty string.
std::wstring upperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
  return text;
}

// True when folder is other or lies above it as written (both without trailing backslashes).
bool isSpelledSameOrAbove(const std::wstring& folder, const std::wstring& other) {
  if (other.size() < folder.size()) return false;
  if (!equalNoCase(folder, other.substr(0, folder.size()))) return false;
  // The match must end at a separator: "C:\\A" is above "C:\\A\\B" but not above "C:\\AB", whose
  // next character is 'B'.
  return other.size() == folder.size() || other[folder.size()] == L'\\';
}

// The last element of path in upper case ("C:\\A\\B" gives "B", "C:\\" gives "C:").
std::wstring lastElement(const std::wstring& path) {
  const std::wstring plain = withoutTrailingBackslashes(path);
  // For "C:" find_last_of finds no backslash, so npos + 1 wraps to 0 and the whole "C:" is kept.
  return upperCase(plain.substr(plain.find_last_of(L'\\') + 1));
}

std::wstring longPath(const std::wstring& path) {
  wchar_t buffer[MAX_PATH * 2] = {};
  const DWORD length = GetLongPathNameW(path.c_str(), buffer, MAX_PATH * 2);
  // GetLongPathNameW returns the length without terminator on success, the size it needs when the
  // buffer is too small, and 0 on failure, such as a missing path. Only the first case yields the
  // long form; otherwise the path comes back as given.
  return length > 0 && length < MAX_PATH * 2 ? std::wstring(buffer) : path;
}

std::wstring knownFolderPath(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  std::wstring result;
  // KF_FLAG_DONT_VERIFY gives the path even where the folder does not exist. The buffer is freed
  // whether or not the call succeeded, and a failure gives an empty string.
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path)
    result = path;
  CoTaskMemFree(path);
  return result;
}

}  // namespace

std::vector<std::wstring> protectedFolders() {
  std::vector<std::wstring> folders;
  for (int csidl : kProtectedCsidls) folders.push_back(specialFolderPath(csidl));
  for (const KNOWNFOLDERID* id : kProtectedKnownFolders) folders.push_back(knownFolderPath(*id));
  wchar_t buffer[MAX_PATH] = {};
  if (GetWindowsDirectoryW(buffer, MAX_PATH)) folders.push_back(buffer);
  for (const wchar_t* name : kProtectedVariables) {
    DWORD length = GetEnvironmentVariableW(name, buffer, MAX_PATH);
    // GetEnvironmentVariableW returns 0 for an unset variable and MAX_PATH or more when the value
    // does not fit; both cases are skipped.
    if (length > 0 && length < MAX_PATH) folders.push_back(systemFullPath(buffer));
  }
  std::vector<std::wstring> named;
  for (std::wstring& folder : folders) {
    folder = withoutTrailingBackslashes(folder);
    // Sources that gave nothing are empty after stripping and are dropped here. Duplicates stay,
    // because enclosesAny collapses them.
    if (!folder.empty()) named.push_back(folder);
  }
  return named;
}

bool enclosesAny(const std::wstring& folder, const FolderIdentity& identity,
                 const std::vector<std::wstring>& inners) {
  // Many shell folders coincide, and so do their ancestors: each is opened once.
  std::set<std::wstring> candidates;
  for (const std::wstring& inner : inners) {
    const std::wstring candidate = withoutTrailingBackslashes(inner);
    if (candidate.empty()) continue;
    if (isSpelledSameOrAbove(folder, candidate)) return true;
    candidates.insert(upperCase(candidate));
  }
  // Without an identity, as for a folder that does not exist, the spelling test above is the whole
  // answer.
  if (!identity.known) return false;
  // Another spelling of the same folder ends in the same name, once short names are made long
  // and links followed: only ancestors of that name are opened to compare identities.
  const std::set<std::wstring> names = {lastElement(folder), lastElement(finalPath(folder)),
                                        lastElement(longPath(folder))};
  // Example: for a folder given by its short name, longPath adds the long last element to names.
  // Only those ancestors of a candidate whose last element is one of the names are kept and
  // opened, and the set opens a folder shared by several candidates just once.
  std::set<std::wstring> ancestors;
  for (const std::wstring& candidate : candidates)
    for (const std::wstring& ancestor : selfAndAncestors(candidate))
      if (names.count(lastElement(ancestor))) ancestors.insert(upperCase(ancestor));
  for (const std::wstring& ancestor : ancestors)
    if (folderIdentity(ancestor) == identity) return true;
  return false;
}

bool isOrHoldsProtectedFolder(const std::wstring& folder) {
  const std::wstring plain = withoutTrailingBackslashes(folder);
  if (plain.empty()) return false;
  return enclosesAny(plain, folderIdentity(plain), protectedFolders());
}

std::vector<std::wstring> systemTreeFolders() {
  std::vector<std::wstring> folders;
  for (int csidl : {CSIDL_WINDOWS, CSIDL_PROGRAM_FILES_COMMON, CSIDL_PROGRAM_FILES_COMMONX86})
    folders.push_back(specialFolderPath(csidl));
  const std::wstring programData = specialFolderPath(CSIDL_COMMON_APPDATA);
  // Only ProgramData's Microsoft subfolder is a system tree, here and for the ProgramData variable
  // below.
  if (!programData.empty()) folders.push_back(programData + L"\\Microsoft");
  wchar_t buffer[MAX_PATH] = {};
  if (GetWindowsDirectoryW(buffer, MAX_PATH)) folders.push_back(buffer);
  for (const wchar_t* name : {L"SystemRoot", L"windir", L"CommonProgramFiles",
                              L"CommonProgramW6432", L"CommonProgramFiles(x86)", L"ProgramData"}) {
    const DWORD length = GetEnvironmentVariableW(name, buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) continue;
    std::wstring folder = systemFullPath(buffer);
    if (std::wstring(name) == L"ProgramData" && !folder.empty()) folder += L"\\Microsoft";
    folders.push_back(folder);
  }
  std::vector<std::wstring> named;
  for (std::wstring& folder : folders) {
    folder = withoutTrailingBackslashes(folder);
    if (!folder.empty()) named.push_back(folder);
  }
  return named;
}

bool liesInSystemTree(const std::wstring& folder) {
  const std::wstring plain = withoutTrailingBackslashes(folder);
  if (plain.empty()) return false;
  const std::vector<std::wstring> trees = systemTreeFolders();
  // Each ancestor is compared with each tree, so "C:\\Windows\\Foo\\Bar" matches a tree
  // "C:\\Windows" through its ancestor of that spelling.
  const std::vector<std::wstring> chain = selfAndAncestors(plain);
  for (const std::wstring& tree : trees)
    for (const std::wstring& ancestor : chain)
      if (equalNoCase(withoutTrailingBackslashes(ancestor), tree)) return true;
  // Another spelling: an existing folder on the way that is a system tree's folder.
  std::vector<FolderIdentity> treeIdentities;
  for (const std::wstring& tree : trees) {
    const FolderIdentity identity = folderIdentity(tree);
    if (identity.known) treeIdentities.push_back(identity);
  }
  // Unlike enclosesAny, every ancestor on the way is opened, since any of them may be a tree's
  // folder under another spelling. Ancestors and trees that cannot be opened have no known
  // identity and take no part.
  for (const std::wstring& ancestor : chain) {
    const FolderIdentity identity = folderIdentity(ancestor);
    if (!identity.known) continue;
    for (const FolderIdentity& tree : treeIdentities)
      if (identity == tree) return true;
  }
  return false;
}

std::wstring installFolderHarm(const std::wstring& folder) {
  // The protected test comes first, so a folder that fails both gets its reason. With Windows in
  // C:\\Windows, "C:\\Windows" gets the first text and a new "C:\\Windows\\Foo" the second; an
  // empty result means the folder is allowed.
  if (isOrHoldsProtectedFolder(folder)) return L"it is or holds a folder of the system or the user";
  if (liesInSystemTree(folder)) return L"it lies in a folder of the system";
  return std::wstring();
}
