#include "setup/InstallCleanUp.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/PathText.h"
#include "install/FolderChain.h"
#include "install/InstallJournal.h"
#include "install/InstallRecord.h"
#include "install/ProductInstallation.h"
#include "setup/InstallDataFolders.h"

#include <windows.h>

bool isBelowFolder(const std::wstring& path, const std::wstring& root) {
  const std::wstring base = withoutTrailingBackslashes(root);
  if (base.empty() || path.size() <= base.size() + 1 || path[base.size()] != L'\\') return false;
  if (CompareStringOrdinal(path.c_str(), static_cast<int>(base.size()), base.c_str(), -1, TRUE) !=
      CSTR_EQUAL)
    return false;
  const std::wstring rest = L"\\" + path.substr(base.size() + 1) + L"\\";
  return rest.find(L"\\..\\") == std::wstring::npos && rest.find(L"\\.\\") == std::wstring::npos &&
         rest.find(L'/') == std::wstring::npos && rest.find(L':') == std::wstring::npos;
}

namespace {

// With a journal the entry is moved aside, so that a failed installation can bring it back;
// without one it is deleted. A link goes as a link, never its target's contents.
void discard(const std::wstring& path, unsigned long attributes, const std::wstring& root,
             InstallJournal* journal) {
  if (journal && journal->active())
    journal->moveAside(path, root);
  else
    removeTreeEntry(path, attributes);
}

// A link at or above folder would lead the deletion to wherever it points: only a folder whose
// every element from the data root down is a plain folder is cleared.
void clearFolderInside(const std::wstring& folder, const std::wstring& root,
                       InstallJournal* journal) {
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  const std::wstring refusal = folderChainRefusal(root, folder);
  if (!refusal.empty()) {
    writeLog(L"ZeloSetupCore::cleanUpFile, skip %s: %s", folder.c_str(), refusal.c_str());
    return;
  }
  // The backups go beside the folder, not into the folder being walked.
  const std::wstring parent = withoutTrailingBackslashes(folder);
  const std::wstring besides = parent.substr(0, parent.find_last_of(L'\\'));
  forEachEntry(parent, [&](const std::wstring& path, unsigned long attributes) {
    discard(path, attributes, besides, journal);
  });
}

void deleteFile(const std::wstring& path, InstallJournal* journal) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  discard(path, attributes, path.substr(0, path.find_last_of(L'\\')), journal);
}

void removeVersionFolder(const std::wstring& folder, const std::wstring& installDir,
                         InstallJournal* journal) {
  DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  if (!isBelowFolder(folder, installDir)) return;  // launcherVersionFolders logged it
  discard(folder, attributes, installDir, journal);
}

// Only a version folder that an installation created goes whole: one that was there before may
// hold the user's files.
void removeEarlierVersionFolders(const std::wstring& installDir, InstallJournal* journal) {
  writeLog(L"ZeloSetupCore::cleanUpFile, clean single directory old files.");
  InstallRecord owned;
  if (!readInstallRecord(installDir, &owned)) holdsProductMarks(installDir, &owned);
  for (const std::wstring& folder : launcherVersionFolders(installDir)) {
    const std::wstring name = folder.substr(folder.find_last_of(L'\\') + 1);
    if (owned.hasFolder(name))
      removeVersionFolder(folder, installDir, journal);
    else
      writeLog(L"ZeloSetupCore::cleanUpFile, keep %s, no installation created it.", folder.c_str());
  }
  writeLog(L"ZeloSetupCore::cleanUpFile, clean old directories before install.");
}

}  // namespace

void cleanUpInstallation(const std::wstring& installDir, InstallJournal* journal) {
  const std::wstring root = dataRoot();
  if (root.empty()) {
    writeLog(L"ZeloSetupCore::cleanUpFile, no application-data folder, data folders skipped.");
    deleteFile(installDir + L"\\oem.txt", journal);
    removeEarlierVersionFolders(installDir, journal);
    return;
  }
  const std::wstring setupDir = setupDataDir(installDir);
  const std::wstring temp = setupDir + L"temp";
  clearFolderInside(temp, root, journal);
  writeLog(L"ZeloSetupCore::cleanUpFile, delete temp directory %s", temp.c_str());
  const std::wstring updateFiles = setupDir + L"updatefiles";
  clearFolderInside(updateFiles, root, journal);
  writeLog(L"ZeloSetupCore::cleanUpFile, Delete temp directory %s", updateFiles.c_str());
  const std::wstring updateCache = updateDataDir(installDir);
  clearFolderInside(updateCache, root, journal);
  writeLog(L"ZeloSetupCore::cleanUpFile, strUpdateCachePath=%s", updateCache.c_str());
  const bool setupDirPlain = folderChainRefusal(root, setupDir).empty();
  for (const std::wstring& file : {installDir + L"\\oem.txt", setupDir + L"ProductInfo.txt"}) {
    if (file.compare(0, setupDir.size(), setupDir) == 0 && !setupDirPlain) continue;
    deleteFile(file, journal);
    writeLog(L"ZeloSetupCore::cleanUpFile, Delete temp directory %s", file.c_str());
  }
  removeEarlierVersionFolders(installDir, journal);
}
