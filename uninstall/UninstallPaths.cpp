/*
 * Resolves the uninstaller's own path and data root, falling back to the running program and the
 * default root when the members are empty.
 */
#include "uninstall/UninstallPaths.h"

#include "base/ProcessImages.h"
#include "install/DataFolders.h"
#include "uninstall/UninstallNames.h"

#include <windows.h>

std::wstring UninstallPaths::resolvedExecutable() const {
  return executable.empty() ? ownProgramPath() : executable;
}

std::wstring UninstallPaths::resolvedDataRoot() const {
  return dataRoot.empty() ? dataRootUnder(older::kDataRoot) : dataRoot;
}

std::wstring UninstallPaths::relocationFolder() const {
  const std::wstring root = resolvedDataRoot();
  return root.empty() ? root : root + L"setup\\uninstall\\";
}

std::wstring UninstallPaths::executableFolder() const {
  std::wstring path = resolvedExecutable();
  size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}
