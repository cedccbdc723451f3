/*
 * Drives the installer from the command line through the check, the extraction and the finish
 * options. ISetupControl calls from the UI are forwarded to the core or its workers. Worker
 * results arrive as ISetupNotify callbacks. In the interactive model each outcome goes to the UI
 * bridge. In the silent model an outcome either continues the run or posts a quit code: 0 for
 * success, -1 when another installer exists, -2 for an invalid environment, -3 for a rejected
 * folder, -4 when the product is running and -5 when extraction fails.
 */
#include "setup/ZeloSetupControl.h"

#include "base/CommandLine.h"
#include "base/LogFile.h"
#include "install/InstallPath.h"
#include "setup/InstallFolder.h"
#include "setup/SetupChecker.h"
#include "setup/ZeloSetupCore.h"
#include "setup/ZeloSetupDecompressor.h"
#include "setup/ZeloSetupUI.h"

#include <windows.h>

// core_ is declared before ui_, so the core (with this controller as its notify target) exists
// before the UI receives the controller.
ZeloSetupControl::ZeloSetupControl(std::unique_ptr<ISetupUI> ui,
                                   std::unique_ptr<ZeloSetupDecompressor> decompressor)
    : core_(std::make_unique<ZeloSetupCore>(this, std::move(decompressor))), ui_(std::move(ui)) {
  ui_->setControl(this);
}

// The program's own bridge, owned by this controller.
ZeloSetupControl::ZeloSetupControl(std::unique_ptr<ZeloSetupDecompressor> decompressor)
    : ZeloSetupControl(std::make_unique<ZeloSetupUI>(), std::move(decompressor)) {}

bool ZeloSetupControl::isSilentRun(const std::wstring& commandLine) {
  std::wstring folder;
  // The folder that follows the option is discarded; only whether the option is present matters.
  return findOption(tokenizeCommandLine(commandLine), L"-silence", &folder);
}

// NOTE: both workers are joined while core_ is still set: a worker that is just finishing
// reports through this controller, which reaches the core.
ZeloSetupControl::~ZeloSetupControl() {
  core_->checker().stop();
  core_->decompressor().stop();
  core_.reset();
  ui_.reset();
}

void ZeloSetupControl::startSetup(const std::wstring& commandLine) {
  std::wstring folder;
  Model model = kInteractive;
  // A "-silence" option without a folder falls back to initSetupPath; with a folder, that text is
  // taken as given and validated later in continueSilently.
  if (findOption(tokenizeCommandLine(commandLine), L"-silence", &folder)) {
    setupPath_ = folder;
    if (setupPath_.empty()) initSetupPath();
    silent_ = true;
    model = kSilent;
  }
  writeLog(L"ZeloSetupControl::startSetup, install model is %d.", static_cast<int>(model));
  if (model == kInteractive) {
    initSetupPath();
    writeLog(L"Async check environment.");
    ui_->showCheckUI();
    core_->checker().start(true);
  } else {
    // The archive decodes on its own thread while the environment and the folder are checked.
    core_->decompressor().decodeAhead();
    // In the silent model the check runs in-line, and a successful result goes straight on into
    // the in-line extraction through onCheckResult.
    core_->checker().start(false);
  }
}

void ZeloSetupControl::initSetupPath() {
  std::wstring fallback = defaultInstallDir();
  // With no default folder, setupPath_ is left as it was, which can be empty.
  if (!fallback.empty()) {
    std::wstring previous = previousInstallDir();
    setupPath_ = previous.empty() ? fallback : previous;
  }
  writeLog(L"Initialized setup path is %s", setupPath_.c_str());
}

void ZeloSetupControl::quitApplication(int code) {
  writeLog(L"Quit application, exit code is %d", code);
  // The quit request is posted to the calling thread's queue, so its message loop ends with this
  // code as the exit code.
  PostQuitMessage(code);
}

void ZeloSetupControl::recheck() {
  core_->checker().stop();
  // Any check in progress is stopped before a new asynchronous one is started.
  core_->checker().start(true);
}

void ZeloSetupControl::stopCheck() { core_->checker().stop(); }

void ZeloSetupControl::setSetupPath(const InstallFolder& folder) {
  // setupPath_ keeps the folder's text, while the core takes the folder's normalised path.
  setupPath_ = folder.text();
  core_->setInstallDir(folder);
}

void ZeloSetupControl::forceQuit() { core_->decompressor().forceQuit(); }
void ZeloSetupControl::startDecompress(bool async) { core_->decompressor().start(async); }
void ZeloSetupControl::stopDecompress() { core_->decompressor().stop(); }

void ZeloSetupControl::runApp() { core_->runApp(); }
void ZeloSetupControl::setAutoRun(bool enable) { core_->setAutoRun(enable); }
void ZeloSetupControl::viewReleaseNote() { core_->viewReleaseNote(); }
void ZeloSetupControl::collectTarsel() { core_->collectTarsel(); }
void ZeloSetupControl::openWebSite() { core_->openWebSite(); }

void ZeloSetupControl::onCheckResult(CheckResult result) {
  switch (result) {
    case CR_Success:
      writeLog(L"Check result is CR_Success, and then prepare to decompress.");
      if (silent_)
        continueSilently();
      else
        ui_->onPrepareShowMainUI();
      break;
    case CR_SetupExist:
      writeLog(L"Check result is CR_SetupExist");
      if (silent_)
        quitApplication(-1);
      else
        ui_->onShowSetupExist();
      break;
    case CR_SetupInvalid:
      writeLog(L"Check result is CR_SetupInvalid");
      if (silent_)
        quitApplication(-2);
      else
        ui_->onShowSetupInvalid();
      break;
  }
}

void ZeloSetupControl::continueSilently() {
  // The folder is checked against the longest item path in the archive, so a folder whose paths
  // would become too long is rejected before anything is written.
  const InstallFolder folder(setupPath_, core_->decompressor().longestInstallItem());
  if (!folder.accepted()) {
    writeLog(L"ZeloSetupControl::onCheckResult, invalid setup path %s, %s.", setupPath_.c_str(),
             folder.reason().c_str());
    quitApplication(-3);
    return;
  }
  core_->setInstallDir(folder);
  core_->decompressor().start(false);
}

void ZeloSetupControl::onZeloRunning() {
  if (silent_)
    quitApplication(-4);
  else
    ui_->onShowZeloRunning();
}

void ZeloSetupControl::onProgress(unsigned index, unsigned count) {
  if (!silent_) ui_->onShowProgress(index, count);
}

void ZeloSetupControl::onDecompressFail(const std::wstring& fileName) {
  writeLog(L"ZeloSetupControl::onDecompressFail, decompress fail, file is %s", fileName.c_str());
  if (silent_)
    quitApplication(-5);
  else
    ui_->onShowRetryUI();
}

void ZeloSetupControl::onDecompressFinish(bool success) {
  if (!success) {
    writeLog(L"ZeloSetupControl::onDecompressFinish, fail.");
    if (silent_)
      quitApplication(-5);
    else
      ui_->onQuitSetup();
    return;
  }
  writeLog(L"ZeloSetupControl::onDecompressFinish, success.");
  core_->doAfterDecompress();
  // Committing comes only after every post-extraction action, so the journal's backups are
  // discarded only once the installation is complete.
  core_->decompressor().commitInstallation();
  if (silent_)
    quitApplication(0);
  else
    ui_->onDecompressFinish();
}
