/*
 * Builds per-installation data paths: a key, the 32-digit MD5 hex of the normalized install path
 * in the ANSI code page, goes under "setup\" or "update\" below a data root. An empty root passes
 * through as empty. Only the root and setup folders are created on disk.
 */
#include "install/DataFolders.h"

#include "base/Md5.h"
#include "base/SpecialFolders.h"
#include "base/TextConvert.h"
#include "install/InstallPath.h"

#include <shlobj.h>
#include <windows.h>

namespace {

std::wstring createdFolder(const std::wstring& folder) {
  // The result is ignored: a folder that already exists is fine, and the path is returned either
  // way.
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  return folder;
}

}  // namespace

std::wstring installKey(const std::wstring& installDir) {
  std::wstring normalized = normalizePath(installDir);
  std::string ansi = wideToMultiByte(normalized.c_str(), -1, CP_ACP);
  return md5Hex(ansi.data(), ansi.size());
}

std::wstring dataRootUnder(const std::wstring& relative) {
  const std::wstring appData = appDataFolder();
  // An empty application-data path stays empty, so nothing is created from the relative part
  // alone.
  return appData.empty() ? appData : createdFolder(appData + relative);
}

std::wstring setupDataDirUnder(const std::wstring& dataRoot, const std::wstring& installDir) {
  const std::wstring folder = setupDataDirNameUnder(dataRoot, installDir);
  return folder.empty() ? folder : createdFolder(folder);
}

std::wstring setupDataDirNameUnder(const std::wstring& dataRoot, const std::wstring& installDir) {
  if (dataRoot.empty()) return dataRoot;
  return dataRoot + L"setup\\" + installKey(installDir) + L"\\";
}

std::wstring updateDataDirUnder(const std::wstring& dataRoot, const std::wstring& installDir) {
  if (dataRoot.empty()) return dataRoot;
  return dataRoot + L"update\\" + installKey(installDir) + L"\\";
}
