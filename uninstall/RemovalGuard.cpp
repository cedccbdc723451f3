#include "uninstall/RemovalGuard.h"

#include "base/FileUtils.h"
#include "base/PathText.h"
#include "base/ProcessImages.h"
#include "install/FolderIdentity.h"
#include "install/ProductInstallation.h"
#include "install/ProtectedFolders.h"

#include <shlobj.h>
#include <windows.h>

#include <cwctype>
#include <vector>

namespace {

bool isDriveAbsolute(const std::wstring& path) {
  return path.size() >= 3 && iswalpha(path[0]) && path[1] == L':' && path[2] == L'\\';
}

// "\\server\share\..." but none of the device forms "\\?\", "\\.\" and "\??\".
bool isShareAbsolute(const std::wstring& path) {
  return path.size() > 2 && path[0] == L'\\' && path[1] == L'\\' && path[2] != L'?' &&
         path[2] != L'.' && path[2] != L'\\';
}

bool isRoot(const std::wstring& folder) {
  if (isDriveAbsolute(folder + L"\\")) return folder.size() <= 2;
  size_t server = folder.find(L'\\', 2);
  return server == std::wstring::npos || folder.find(L'\\', server + 1) == std::wstring::npos;
}

// The uninstaller's own program as this process runs it and as the paths name it.
std::vector<std::wstring> executableFolders(const UninstallPaths& paths) {
  return {folderOf(ownProgramPath()), folderOf(paths.resolvedExecutable())};
}

// Why folder (without trailing backslashes) is not written as a plain full path; empty when it is.
std::wstring spellingRefusal(const std::wstring& folder) {
  if (!isDriveAbsolute(folder + L"\\") && !isShareAbsolute(folder))
    return L"it is not a full path on a drive or share";
  // A stream name ("Desktop::$INDEX_ALLOCATION") names the folder it belongs to.
  if (folder.find(L':', isDriveAbsolute(folder + L"\\") ? 2 : 0) != std::wstring::npos)
    return L"it holds a colon after the drive letter";
  // With its backslash, "C:" names the drive's root rather than the drive's current folder.
  if (!equalNoCase(withoutTrailingBackslashes(systemFullPath(folder + L"\\")), folder))
    return L"it is not written as a plain full path";
  if (isRoot(folder)) return L"it is the root of a drive or share";
  return std::wstring();
}

// Why the folder (of the given identity) belongs to someone else than the installation.
std::wstring ownerRefusal(const std::wstring& folder, const FolderIdentity& identity,
                          const UninstallPaths& paths) {
  if (enclosesAny(folder, identity, protectedFolders()))
    return L"it is or holds a folder of the system or the user";
  if (liesInSystemTree(folder)) return L"it lies in a folder of the system";
  const std::wstring relocation = withoutTrailingBackslashes(paths.relocationFolder());
  if (enclosesAny(folder, identity, {relocation}) ||
      enclosesAny(relocation, folderIdentity(relocation), {folder}))
    return L"it is, holds or lies in the uninstaller's relocation folder";
  if (enclosesAny(folder, identity, executableFolders(paths)))
    return L"it holds the running uninstaller";
  return std::wstring();
}

}  // namespace

std::wstring removalRefusal(const std::wstring& installPath, const UninstallPaths& paths) {
  const std::wstring folder = withoutTrailingBackslashes(installPath);
  std::wstring refusal = spellingRefusal(folder);
  if (!refusal.empty()) return refusal;
  DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return L"it is not a folder";
  const FolderIdentity identity = folderIdentity(folder);
  if (!identity.known) return L"it cannot be opened to tell which folder it is";
  refusal = ownerRefusal(folder, identity, paths);
  if (!refusal.empty()) return refusal;
  if (isReparsePoint(attributes)) return L"it is a link";
  if (!isProductInstallation(folder))
    return L"it holds neither an install record nor all marks of the product";
  return std::wstring();
}

std::wstring lateRemovalRefusal(const std::wstring& installPath, const FolderIdentity& checked) {
  const std::wstring folder = withoutTrailingBackslashes(installPath);
  if (isLinkNow(folder)) return L"it has become a link";
  if (folderIdentity(folder) != checked) return L"it is no longer the folder that was checked";
  return std::wstring();
}
