#include "setup/InstallCleanUp.h"

#include "base/FileUtils.h"
#include "base/FolderChain.h"
#include "base/InstallRecord.h"
#include "base/LogFile.h"
#include "base/ProductInstallation.h"
#include "setup/InstallDataFolders.h"

#include <windows.h>

bool isBelowFolder(const std::wstring& path, const std::wstring& root) {
  std::wstring base = root;
  while (!base.empty() && base.back() == L'\\') base.pop_back();
  if (base.empty() || path.size() <= base.size() + 1 || path[base.size()] != L'\\') return false;
  if (CompareStringOrdinal(path.c_str(), static_cast<int>(base.size()), base.c_str(), -1, TRUE) !=
      CSTR_EQUAL)
    return false;
  const std::wstring rest = L"\\" + path.substr(base.size() + 1) + L"\\";
  return rest.find(L"\\..\\") == std::wstring::npos && rest.find(L"\\.\\") == std::wstring::npos &&
         rest.find(L'/') == std::wstring::npos && rest.find(L':') == std::wstring::npos;
}

namespace {

// A link at or above folder would lead the deletion to wherever it points: only a folder whose
// every element from the data root down is a plain folder is cleared.
void clearFolderInside(const std::wstring& folder, const std::wstring& root) {
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  const std::wstring refusal = folderChainRefusal(root, folder);
  if (!refusal.empty()) {
    writeLog(L"ZeloSetupCore::cleanUpFile, skip %s: %s", folder.c_str(), refusal.c_str());
    return;
  }
  deleteDirContents(folder);
}

void removeVersionFolder(const std::wstring& folder, const std::wstring& installDir) {
  DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  if (!isBelowFolder(folder, installDir)) return;  // launcherVersionFolders logged it
  removeTreeEntry(folder, attributes);  // a link goes as a link, never its target's contents
}

// Only a version folder that an installation created goes whole: one that was there before may
// hold the user's files.
void removeEarlierVersionFolders(const std::wstring& installDir) {
  writeLog(L"ZeloSetupCore::cleanUpFile, clean single directory old files.");
  InstallRecord owned;
  if (!readInstallRecord(installDir, &owned)) holdsProductMarks(installDir, &owned);
  for (const std::wstring& folder : launcherVersionFolders(installDir)) {
    const std::wstring name = folder.substr(folder.find_last_of(L'\\') + 1);
    if (owned.hasFolder(name))
      removeVersionFolder(folder, installDir);
    else
      writeLog(L"ZeloSetupCore::cleanUpFile, keep %s, no installation created it.", folder.c_str());
  }
  writeLog(L"ZeloSetupCore::cleanUpFile, clean old directories before install.");
}

}  // namespace

void cleanUpInstallation(const std::wstring& installDir) {
  const std::wstring root = dataRoot();
  if (root.empty()) {
    writeLog(L"ZeloSetupCore::cleanUpFile, no application-data folder, data folders skipped.");
    DeleteFileW((installDir + L"\\oem.txt").c_str());
    removeEarlierVersionFolders(installDir);
    return;
  }
  const std::wstring setupDir = setupDataDir(installDir);
  const std::wstring temp = setupDir + L"temp";
  clearFolderInside(temp, root);
  writeLog(L"ZeloSetupCore::cleanUpFile, delete temp directory %s", temp.c_str());
  const std::wstring updateFiles = setupDir + L"updatefiles";
  clearFolderInside(updateFiles, root);
  writeLog(L"ZeloSetupCore::cleanUpFile, Delete temp directory %s", updateFiles.c_str());
  const std::wstring updateCache = updateDataDir(installDir);
  clearFolderInside(updateCache, root);
  writeLog(L"ZeloSetupCore::cleanUpFile, strUpdateCachePath=%s", updateCache.c_str());
  const bool setupDirPlain = folderChainRefusal(root, setupDir).empty();
  for (const std::wstring& file : {installDir + L"\\oem.txt", setupDir + L"ProductInfo.txt"}) {
    if (file.compare(0, setupDir.size(), setupDir) == 0 && !setupDirPlain) continue;
    DeleteFileW(file.c_str());
    writeLog(L"ZeloSetupCore::cleanUpFile, Delete temp directory %s", file.c_str());
  }
  removeEarlierVersionFolders(installDir);
}
