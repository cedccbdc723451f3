#pragma once

#include "base/WorkerThread.h"
#include "install/InstallJournal.h"
#include "setup/extract/ArchiveResource.h"
#include "setup/extract/ItemSink.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class ArchiveExtraction;
class ISetupNotify;
class InstallRecord;

// The extraction worker: writes the archive that the installer carries into the install
// folder, the per-installation data folder and the temporary folder, and reports through
// ISetupNotify. start(true) runs execute() on a thread, start(false) runs _syncDecompress().
class ZeloSetupDecompressor : public WorkerThread, public ICancelQuery {
 public:
  using CleanUp = std::function<void(const std::wstring& installDir, InstallJournal* journal)>;

  ZeloSetupDecompressor();
  ~ZeloSetupDecompressor() override;

  bool start(bool async) override;
  void setNotify(ISetupNotify* notify) { notify_ = notify; }
  // The normalised install folder, ending in a backslash.
  void setTargetDir(const std::wstring& dir) { targetDir_ = dir; }
  const std::wstring& targetDir() const { return targetDir_; }
  // The user agreed to close the running product.
  virtual void forceQuit();
  bool isForceQuitRequested() const { return forceQuitRequested_.load(); }
  bool isStopRequested() const override { return WorkerThread::isStopRequested(); }

  // Clears what an earlier installation left in the install folder; runs once the archive is
  // known to be there, before the first item is written.
  void setCleanUp(CleanUp cleanUp) { cleanUp_ = std::move(cleanUp); }
  // Characters of the longest item path the archive places below the install folder; 0 when the
  // archive cannot be read (the extraction then fails on its own).
  size_t longestInstallItem() const;

  // After the last install action of a successful run: its backups and journal go.
  void commitInstallation() { journal_.commit(); }

  // The module that carries the archive (null: the program itself).
  void setArchiveModule(HMODULE module) { archiveModule_ = module; }
  // Starts decoding the archive into memory while the caller still checks the environment and
  // the folder; the next run's extraction takes it over. Nothing is written; a program without
  // its archive is left to fail (and log) in that run.
  void decodeAhead();

 protected:
  void run() override;
  // The interactive run, on the worker thread.
  virtual void execute();
  // The silent run, in-line.
  virtual void _syncDecompress();

  ISetupNotify* notify() const { return notify_; }

 private:
  // Loads the archive, clears the earlier installation and writes every item.
  bool _decompress(bool cancellable);
  bool _keepRecord(InstallRecord& record);
  bool _beginJournal();

  ISetupNotify* notify_ = nullptr;
  std::wstring targetDir_;
  std::atomic<bool> forceQuitRequested_{false};
  CleanUp cleanUp_;
  InstallJournal journal_;  // of the run in progress; inactive between runs
  HMODULE archiveModule_ = nullptr;
  ArchiveResource archive_;  // loaded by decodeAhead, else by the run
  std::unique_ptr<ArchiveExtraction> extraction_;  // decoding ahead; goes before archive_
  bool async_ = false;
};
