#include "setup/ZeloSetupDecompressor.h"

#include "base/LogFile.h"
#include "install/DataFolders.h"
#include "install/InstallRecord.h"
#include "install/ProductInstallation.h"
#include "setup/ISetupNotify.h"
#include "setup/InstallDataFolders.h"
#include "setup/RunningProduct.h"
#include "setup/extract/ArchiveExtraction.h"
#include "setup/extract/ArchiveResource.h"
#include "setup/extract/CDiskOutputer.h"
#include "setup/extract/ExtractArchive.h"
#include "setup/extract/ItemTarget.h"

#include <algorithm>
#include <vector>

namespace {

bool folderExists(const std::wstring& folder) {
  return GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What installations already own in the folder: their record, or the marks of one made before
// installations kept records. Otherwise a folder not there yet is this installation's own.
InstallRecord startingRecord(const std::wstring& folder) {
  InstallRecord record;
  if (readInstallRecord(folder, &record) || holdsProductMarks(folder, &record)) return record;
  record.setCreatedFolder(!folderExists(folder));
  return record;
}

}  // namespace

ZeloSetupDecompressor::ZeloSetupDecompressor() = default;

ZeloSetupDecompressor::~ZeloSetupDecompressor() {
  stop();
  extraction_.reset();
}

void ZeloSetupDecompressor::decodeAhead() {
  if (extraction_ || !FindResourceW(archiveModule_, MAKEINTRESOURCEW(ArchiveResource::kId), L"zip") ||
      !archive_.load(archiveModule_))
    return;
  extraction_ = std::make_unique<ArchiveExtraction>(archive_.data(), archive_.size());
  extraction_->startDecoding();
}

size_t ZeloSetupDecompressor::longestInstallItem() const {
  // Asked before anything is written: a program without its archive fails later, and logs it.
  if (!FindResourceW(archiveModule_, MAKEINTRESOURCEW(ArchiveResource::kId), L"zip")) return 0;
  ArchiveResource archive;
  std::vector<std::wstring> names;
  if (!archive.load(archiveModule_) || !listArchiveItems(archive.data(), archive.size(), &names))
    return 0;
  size_t longest = 0;
  for (std::wstring& name : names) {
    std::replace(name.begin(), name.end(), L'/', L'\\');
    longest = std::max(longest, installRelativePath(name).size());
  }
  return longest;
}

bool ZeloSetupDecompressor::start(bool async) {
  async_ = async;
  return WorkerThread::start(async);
}

void ZeloSetupDecompressor::forceQuit() {
  writeLog(L"ZeloSetupDecompressor::forceQuit, User want to force quit app.");
  forceQuitRequested_.store(true);
  wake();
}

void ZeloSetupDecompressor::run() {
  if (async_)
    execute();
  else
    _syncDecompress();
}

void ZeloSetupDecompressor::execute() {
  writeLog(L"ZeloSetupDecompressor::execute, aync decompress.");
  forceQuitRequested_.store(false);  // an answer belongs to the question of this run
  if (findRunningProduct(targetDir_)) {
    if (notify_) notify_->onZeloRunning();
    // The wizard asks the user; either the user lets the product close, or cancels.
    while (!isStopRequested()) {
      if (forceQuitRequested_.load()) {
        closeAllProducts(targetDir_);
        break;
      }
      waitForWake();
    }
  }
  if (isStopRequested()) return;
  bool result = _decompress(true);
  if (!result) writeLog(L"ZeloSetupDecompressor::execute, _decompress return false.");
  if (notify_) notify_->onDecompressFinish(result);
}

void ZeloSetupDecompressor::_syncDecompress() {
  writeLog(L"ZeloSetupDecompressor::_syncDecompress begin [silence model].");
  if (findRunningProduct(targetDir_)) {
    writeLog(L"ZeloSetupDecompressor::_syncDecompress, _isZeloRunning return true.");
    if (notify_) notify_->onZeloRunning();
    return;
  }
  bool result = _decompress(false);
  if (notify_) notify_->onDecompressFinish(result);
}

// NOTE: the archive is loaded before anything of the earlier installation is removed, so a
// program without its archive leaves that installation intact.
bool ZeloSetupDecompressor::_decompress(bool cancellable) {
  std::unique_ptr<ArchiveExtraction> extraction = std::move(extraction_);
  if (!extraction) {
    if (!archive_.load(archiveModule_)) {
      writeLog(L"ZeloSetupDecompressor::_decompress, _load7zDataFromResource fail.");
      return false;
    }
    extraction = std::make_unique<ArchiveExtraction>(archive_.data(), archive_.size());
  }
  if (!_beginJournal()) return false;
  InstallRecord record = startingRecord(targetDir_);
  if (cleanUp_) cleanUp_(targetDir_, &journal_);
  ISetupNotify* notify = notify_;
  CDiskOutputer outputer(
      targetDir_,
      [notify](unsigned index, unsigned count) {
        if (notify) notify->onProgress(index, count);
      },
      dataRoot());
  outputer.setRecord(&record);
  outputer.setJournal(&journal_);
  int result = extraction->extract(outputer, cancellable ? this : nullptr);
  if (result != 0) writeLog(L"ZeloSetupDecompressor::_decompress, extract return %d.", result);
  if (result == 0 && _keepRecord(record)) return true;
  // A failed run leaves the machine as it found it.
  journal_.rollBack();
  return false;
}

// Without a data folder there is no place for a journal: the run goes on without one, as the
// installation could before there were journals.
bool ZeloSetupDecompressor::_beginJournal() {
  const std::wstring root = dataRoot();
  if (root.empty()) {
    writeLog(L"ZeloSetupDecompressor::_decompress, no application-data folder, no journal.");
    return true;
  }
  return journal_.begin(setupDataDirNameUnder(root, targetDir_));
}

// Without its record the installation could not be removed again: failing to keep it fails the
// installation.
bool ZeloSetupDecompressor::_keepRecord(InstallRecord& record) {
  if (!folderExists(targetDir_)) return true;
  record.keepExisting(targetDir_);
  const std::wstring previous = targetDir_ + InstallRecord::kFileName;
  if (journal_.active() &&
      ((folderExists(previous) && !journal_.moveAside(previous, targetDir_)) ||
       !journal_.noteCreated(previous) || !journal_.noteCreated(previous + L".new")))
    return false;
  if (!writeInstallRecord(targetDir_, record)) {
    writeLog(L"ZeloSetupDecompressor::_decompress, install record cannot be written to %s, last "
             L"error is %d.",
             targetDir_.c_str(), static_cast<int>(GetLastError()));
    return false;
  }
  writeLog(L"ZeloSetupDecompressor::_decompress, install record of %d files and %d folders "
           L"written.",
           static_cast<int>(record.files().size()), static_cast<int>(record.folders().size()));
  return true;
}
