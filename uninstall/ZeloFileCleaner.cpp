#include "uninstall/ZeloFileCleaner.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/ProcessImages.h"
#include "base/ProcessUtils.h"
#include "base/SpecialFolders.h"
#include "base/WideFormat.h"
#include "base/WinHandles.h"
#include "install/DataFolders.h"
#include "install/FolderChain.h"
#include "install/InstallJournal.h"
#include "install/InstallRecord.h"
#include "install/ProductInstallation.h"
#include "uninstall/ProductInfo.h"
#include "uninstall/RemovalGuard.h"
#include "uninstall/UninstallNames.h"
#include "uninstall/ZeloUninstallListener.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

constexpr DWORD kEndWaitMs = 500;

}  // namespace

ZeloFileCleaner::~ZeloFileCleaner() { stop(); }

void ZeloFileCleaner::setPath(const std::wstring& installPath) {
  if (installPath.empty()) {
    writeLog(L"ZeloFileCleaner::setPath, path is empty.");
    return;
  }
  writeLog(L"ZeloFileCleaner::setPath, path is %s.", installPath.c_str());
  path_ = installPath;
}

void ZeloFileCleaner::execute() {
  writeLog(L"ZeloFileCleaner::execute begin.");
  // No handle of this process may keep the installation folder busy.
  SetCurrentDirectoryW(paths_.executableFolder().c_str());
  // Without a folder the programs would be started by relative paths and every process whose
  // folder cannot be read would count as running from it: nothing of the removal may run.
  if (path_.empty()) {
    writeLog(L"Begin delete files, directory is %s", path_.c_str());
    writeLog(L"Exception case.");
    return;  // removed_ stays false
  }
  if (!_passes(removalRefusal(path_, paths_))) return;
  // An installation cut short over this one is rolled back first: what is removed is then the
  // installation as it was before that run.
  const std::wstring appData = appDataFolder();
  if (!appData.empty())
    recoverInstallJournal(setupDataDirNameUnder(appData + L"\\" + installed::kName + L"\\", path_));
  const FolderIdentity checked = folderIdentity(path_);
  _reportProgress(path_ + L"UnInstall.exe");
  _startSetupmetrics();
  _startZeloRun();
  _endProcessesInFolder();
  // The programs had seconds in which the folder could be swapped for a link to other data.
  if (!_passes(lateRemovalRefusal(path_, checked))) return;
  const InstallRecord owned = _ownedItems();
  writeLog(L"Begin delete files, directory is %s", path_.c_str());
  _deleteOwned(owned);
  writeLog(L"End delete files.");
  removed_ = _allGone(owned);
  // The folder goes only when the installation made it and nothing of anyone else is in it.
  if (owned.createdFolder() && !RemoveDirectoryW(path_.c_str()))
    writeLog(L"RemoveDirectory %s fail, last error is %d", path_.c_str(),
             static_cast<int>(GetLastError()));
  if (GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES)
    _logWhatStayed(path_.substr(0, path_.size() - 1));
  if (listener_) listener_->onFinished();
}

// What the installation owns: what its record lists, or for an installation from before records
// only its marks (the removal guard has seen the one or the other).
InstallRecord ZeloFileCleaner::_ownedItems() const {
  InstallRecord owned;
  std::wstring problem;
  if (readInstallRecord(path_, &owned, &problem)) return owned;
  holdsProductMarks(path_, &owned);
  writeLog(L"ZeloFileCleaner::execute, %s, only the product's marks are removed.",
           problem.c_str());
  return owned;
}

// The recorded files one by one, then the folders the installation created, whole: what the
// product wrote into them while it ran is the product's. Last the record itself.
void ZeloFileCleaner::_deleteOwned(const InstallRecord& owned) {
  const std::wstring folder = path_.substr(0, path_.size() - 1);
  for (const std::wstring& file : owned.files()) {
    const std::wstring path = path_ + file;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (_reachedThroughLink(folder, path)) continue;
    _deleteFile(path);
  }
  // Shortest first: a folder inside another created one goes with it.
  std::vector<std::wstring> folders = owned.folders();
  std::stable_sort(folders.begin(), folders.end(),
                   [](const std::wstring& a, const std::wstring& b) { return a.size() < b.size(); });
  for (const std::wstring& created : folders) {
    const std::wstring path = path_ + created;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (_reachedThroughLink(folder, path)) continue;
    if (isReparsePoint(attributes)) {
      if (!removeLink(path))
        writeLog(L"ZeloFileCleaner::_deleteDirectory, link %s left in place.", path.c_str());
      continue;
    }
    _deleteDirectory(path);
    RemoveDirectoryW(path.c_str());
  }
  deleteInstallRecord(path_);
}

// A link on the way from the install folder would lead the deletion into another folder.
bool ZeloFileCleaner::_reachedThroughLink(const std::wstring& folder,
                                          const std::wstring& path) const {
  const std::wstring parent = path.substr(0, path.find_last_of(L'\\'));
  const std::wstring refusal = folderChainRefusal(folder, parent);
  if (refusal.empty()) return false;
  writeLog(L"ZeloFileCleaner::execute, %s left: %s.", path.c_str(), refusal.c_str());
  return true;
}

bool ZeloFileCleaner::_allGone(const InstallRecord& owned) const {
  for (const std::vector<std::wstring>* list : {&owned.files(), &owned.folders()})
    for (const std::wstring& item : *list)
      if (GetFileAttributesW((path_ + item).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  return true;
}

void ZeloFileCleaner::_logWhatStayed(const std::wstring& folder) {
  forEachEntry(folder, [this](const std::wstring& path, unsigned long attributes) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !isReparsePoint(attributes))
      _logWhatStayed(path);
    else
      writeLog(L"ZeloFileCleaner::execute, %s stayed.", path.c_str());
  });
}

bool ZeloFileCleaner::_passes(const std::wstring& refusal) const {
  if (refusal.empty()) return true;
  writeLog(L"ZeloFileCleaner::execute, refuse to remove %s, %s.", path_.c_str(), refusal.c_str());
  return false;
}

void ZeloFileCleaner::_reportProgress(const std::wstring& itemPath) {
  if (!listener_) return;
  listener_->onProgress(itemPath, ++progressCount_, kProgressTotal);
}

void ZeloFileCleaner::_startSetupmetrics() {
  const std::wstring program = path_ + older::kVersionFolder + L"\\" + older::kSetupMetrics;
  const std::wstring dataDir = setupDataDirUnder(paths_.resolvedDataRoot(), path_);
  int productId = dataDir.empty() ? 1 : readProductId(dataDir);
  const std::wstring parameter = formatWide(L"\"|%s|%d|u|\"", older::kVersionFolder, productId);
  _reportProgress(program);
  runExeFile(program, parameter, true);
  writeLog(L"ZeloFileCleaner::_startSetupmetrics, path is %s, parameter is %s", program.c_str(),
           parameter.c_str());
}

void ZeloFileCleaner::_startZeloRun() {
  const std::wstring program = path_ + older::kVersionFolder + L"\\" + older::kZeloRun;
  const std::wstring parameter = L"-unreg";
  _reportProgress(program);
  runExeFile(program, parameter, true);
  writeLog(L"ZeloFileCleaner::_startZeloRun, path is %s, parameter is %s", program.c_str(),
           parameter.c_str());
}

void ZeloFileCleaner::_endProcessesInFolder() {
  const DWORD self = GetCurrentProcessId();
  for (const ProcessImage& image : runningProcesses()) {
    // Never this process: a removal started from inside the folder must not end itself. A
    // process whose module cannot be read runs from nowhere known, so never from the folder.
    if (image.processId == self || image.modulePath.empty() || path_.empty() ||
        folderOf(image.modulePath) != path_)
      continue;
    UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, image.processId));
    if (process && WaitForSingleObject(process.get(), kEndWaitMs) != WAIT_OBJECT_0)
      TerminateProcess(process.get(), 0);
  }
}

void ZeloFileCleaner::_deleteDirectory(const std::wstring& folder) {
  if (folder.empty()) {
    writeLog(L"ZeloFileCleaner::_deleteDirectory, directory is empty.");
    return;
  }
  forEachEntry(folder, [this](const std::wstring& path, unsigned long attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A junction or directory link goes as a link; what it points to is not ours.
      if (!isReparsePoint(attributes)) {
        _deleteDirectory(path);
        RemoveDirectoryW(path.c_str());
      } else if (!removeLink(path)) {
        writeLog(L"ZeloFileCleaner::_deleteDirectory, link %s left in place.", path.c_str());
      }
      return;
    }
    _deleteFile(path);
  });
}

void ZeloFileCleaner::_deleteFile(const std::wstring& path) {
  // A file still there after a reported deletion (one another process holds open) failed.
  if (DeleteFileW(path.c_str()) && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
    writeLog(L"delete file %s success", path.c_str());
  else
    writeLog(L"delete file %s fail, last error is %d", path.c_str(),
             static_cast<int>(GetLastError()));
  _reportProgress(path);
}
