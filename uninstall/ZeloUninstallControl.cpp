#include "uninstall/ZeloUninstallControl.h"

#include "base/CommandLine.h"
#include "base/LogFile.h"
#include "uninstall/IUninstallUI.h"
#include "uninstall/InstalledTraces.h"
#include "uninstall/UninstallActions.h"
#include "uninstall/ZeloFileCleaner.h"
#include "uninstall/ZeloProcessChecker.h"
#include "uninstall/ZeloUninstallCore.h"

#include <shlwapi.h>
#include <windows.h>

ZeloUninstallControl::ZeloUninstallControl(std::unique_ptr<IUninstallUI> ui,
                                           UninstallPaths paths)
    : core_(std::make_unique<ZeloUninstallCore>(this, std::move(paths))), ui_(std::move(ui)) {
  ui_->setControl(this);
}

ZeloUninstallControl::~ZeloUninstallControl() {
  core_.reset();
  ui_.reset();
}

ZeloUninstallControl::RunModel ZeloUninstallControl::chooseModel(const std::wstring& commandLine,
                                                                 std::wstring* path) {
  const std::vector<std::wstring> tokens = tokenizeCommandLine(commandLine);
  if (findOption(tokens, L"-silence")) return kSilentFirst;
  std::wstring value;
  bool hasPath = findOption(tokens, L"-path", &value) && !value.empty() &&
                 PathFileExistsW(value.c_str());
  if (hasPath) *path = value;
  if (hasPath && findOption(tokens, L"-delete")) return kRemove;
  // A silent removal never falls back to a window that nobody would answer: it fails instead.
  if (findOption(tokens, L"-silencedelete")) {
    if (!hasPath) *path = value;
    return kSilentRemove;
  }
  return kPrompt;
}

void ZeloUninstallControl::uninstall(const std::wstring& commandLine) {
  std::wstring path;
  model_ = chooseModel(commandLine, &path);
  const bool pathExists = !path.empty() && PathFileExistsW(path.c_str());
  if (model_ == kRemove || (model_ == kSilentRemove && pathExists)) core_->setPath(path);
  writeLog(L"ZeloUninstallControl::uninstall, run model is %d.", static_cast<int>(model_));
  switch (model_) {
    case kPrompt:
      _initPath();
      ui_->showPromptWindow();
      break;
    case kSilentFirst:
      _initPath();
      core_->setSilent(true);
      if (!_takeLock(false)) {
        PostQuitMessage(kRelocationFailedCode);
        break;
      }
      // A script reads the exit code: 0 only when the copy has taken over.
      if (core_->prepareUninstall()) {
        PostQuitMessage(0);
      } else {
        writeLog(L"ZeloUninstallControl::uninstall, relocation failed, exit code is %d.",
                 kRelocationFailedCode);
        PostQuitMessage(kRelocationFailedCode);
      }
      break;
    case kRemove:
      ui_->showMainWindow();
      if (!_takeLock(true)) {
        ui_->finished();  // removedEverything stays false: the exit code tells it
        break;
      }
      core_->fileCleaner().setPath(core_->path());
      core_->fileCleaner().setWhenDone([this] { _finishUnreported(); });
      core_->fileCleaner().run(true);
      break;
    case kSilentRemove:
      core_->setSilent(true);
      if (!pathExists) {
        writeLog(L"ZeloUninstallControl::uninstall, -path %s is no folder, exit code is %d.",
                 path.c_str(), kRemovalIncompleteCode);
        PostQuitMessage(kRemovalIncompleteCode);
        break;
      }
      if (!_takeLock(true)) {
        PostQuitMessage(kRemovalIncompleteCode);
        break;
      }
      core_->fileCleaner().setPath(core_->path());
      core_->fileCleaner().run(false);
      // A script reads the exit code: 0 only when the installation is gone.
      if (core_->fileCleaner().removedEverything()) removeInstalledTraces(core_->path());
      PostQuitMessage(_incompleteCode());
      break;
  }
}

int ZeloUninstallControl::_incompleteCode() const {
  if (core_->fileCleaner().removedEverything()) return 0;
  writeLog(L"ZeloUninstallControl::uninstall, %s was not removed, exit code is %d.",
           core_->path().c_str(), kRemovalIncompleteCode);
  return kRemovalIncompleteCode;
}

// NOTE: the loop may end before the removal does (the window destroyed from outside); the
// outcome, and what the finish removes besides the files, are only known once it has ended.
int ZeloUninstallControl::exitCode(int loopCode) {
  if (model_ == kPrompt) return _relocateIfConfirmed(loopCode);
  if (model_ != kRemove) return loopCode;
  core_->fileCleaner().wait();
  return loopCode != 0 ? loopCode : _incompleteCode();
}

// The check's thread only reports; the copy is made and started here, on the main thread once
// the prompt has closed, so that nothing of it races the window's closing or the exit.
int ZeloUninstallControl::_relocateIfConfirmed(int loopCode) {
  core_->processChecker().stop();
  if (!relocationDue_.load()) return loopCode;
  if (core_->prepareUninstall()) return loopCode;
  writeLog(L"ZeloUninstallControl::uninstall, relocation failed, exit code is %d.",
           kRelocationFailedCode);
  return kRelocationFailedCode;
}

void ZeloUninstallControl::_finishUnreported() {
  if (finishReported_.load()) return;
  writeLog(L"ZeloUninstallControl::_finishUnreported, the removal ended without its finish.");
  ui_->finished();
}

void ZeloUninstallControl::_initPath() {
  std::wstring self = core_->paths().resolvedExecutable();
  std::wstring folder = self.substr(0, self.find_last_of(L'\\') + 1);
  writeLog(L"ZeloUninstallControl::_initPath, current path is : %s", folder.c_str());
  core_->setPath(folder);
}

// A removal run goes on with the lock its first process passed on; started by hand, it takes
// the lock itself.
bool ZeloUninstallControl::_takeLock(bool inherited) {
  if ((inherited && core_->lock().adoptInherited()) || core_->lock().acquire()) return true;
  writeLog(L"ZeloUninstallControl::uninstall, an installer or another uninstaller runs, nothing "
           L"is removed.");
  return false;
}

void ZeloUninstallControl::startCheck() {
  if (!_takeLock(false)) {
    ui_->installerRunning();
    return;
  }
  core_->processChecker().setPath(core_->path());
  core_->processChecker().start(true);
}

void ZeloUninstallControl::onRunning() { ui_->productRunning(); }

void ZeloUninstallControl::onReady() {
  relocationDue_.store(true);
  ui_->closePrompt();
}

void ZeloUninstallControl::onProgress(const std::wstring& itemPath, int count, int total) {
  ui_->progress(count, total);
}

void ZeloUninstallControl::onFinished() {
  removeRegistryEntries();
  removeShortcuts();
  // What the installer of this system left outside the folder goes once the folder has.
  if (core_->fileCleaner().removedEverything()) removeInstalledTraces(core_->path());
  finishReported_.store(true);
  ui_->finished();
}
