#pragma once

#include "base/WorkerThread.h"
#include "install/InstallRecord.h"
#include "uninstall/UninstallPaths.h"

#include <functional>
#include <string>

class ZeloUninstallListener;

// The removal proper, run by the relocated uninstaller: the product's statistics and
// registration programs run one last time, whatever still runs from the installation folder is
// ended, and what the installation owns is deleted: the files its record lists and the folders
// it created, then the folder itself when the installation created it and nothing else is left.
// Reports progress and "finished" when it has a listener. A folder that does not plainly hold an
// installation is left untouched.
class ZeloFileCleaner : public WorkerThread {
 public:
  // Every report carries this denominator, whatever the number of files.
  static constexpr int kProgressTotal = 200;

  ZeloFileCleaner(ZeloUninstallListener* listener, UninstallPaths paths)
      : listener_(listener), paths_(std::move(paths)) {}
  ~ZeloFileCleaner() override;

  // installPath ends in a backslash; an empty path is not taken.
  void setPath(const std::wstring& installPath);
  const std::wstring& path() const { return path_; }
  void setListener(ZeloUninstallListener* listener) { listener_ = listener; }
  // Called on the cleaner's thread once a run has ended, whatever it did: a refused folder
  // reports nothing to the listener.
  void setWhenDone(std::function<void()> done) { whenDone_ = std::move(done); }

  // onWorker: execute on a new worker thread; otherwise in the calling thread.
  void run(bool onWorker) { start(onWorker); }
  void execute();
  // True once execute has removed everything the installation owns; false when it refused the
  // folder or left any of it. What others put into the folder stays and does not count.
  bool removedEverything() const { return removed_; }

 protected:
  void run() override {
    execute();
    if (whenDone_) whenDone_();
  }

 private:
  void _startSetupmetrics();
  void _startZeloRun();
  void _endProcessesInFolder();
  InstallRecord _ownedItems() const;
  void _deleteOwned(const InstallRecord& owned);
  bool _reachedThroughLink(const std::wstring& folder, const std::wstring& path) const;
  bool _allGone(const InstallRecord& owned) const;
  void _deleteDirectory(const std::wstring& folder);
  void _deleteFile(const std::wstring& path);
  void _reportProgress(const std::wstring& itemPath);
  void _logWhatStayed(const std::wstring& folder);
  // True when refusal is empty; otherwise logs it and the removal must stop.
  bool _passes(const std::wstring& refusal) const;

  ZeloUninstallListener* listener_ = nullptr;
  std::function<void()> whenDone_;
  UninstallPaths paths_;
  std::wstring path_;
  int progressCount_ = 0;
  bool removed_ = false;  // items reported in this run; execute runs once per process
};
