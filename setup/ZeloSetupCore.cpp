/*
 * Performs the installer's work. The constructor creates the environment checker and the
 * extraction worker and points both at the notify target. It gives the extractor a clean-up
 * callback that routes back into this core. setInstallDir keeps the core's folder and the
 * extractor's target the same. After a successful extraction, doAfterDecompress runs the install
 * actions against that folder. The remaining methods serve the wizard's finish options.
 */
#include "setup/ZeloSetupCore.h"

#include "base/LogFile.h"
#include "install/AssemblyInstaller.h"
#include "setup/CompanionPrograms.h"
#include "setup/FavouriteLink.h"
#include "setup/InstallCleanUp.h"
#include "setup/InstallDataFolders.h"
#include "setup/InstallFolder.h"
#include "setup/ProductNames.h"
#include "setup/RegistryEntries.h"
#include "setup/SetupChecker.h"
#include "setup/Shortcuts.h"
#include "setup/WinsockCategory.h"
#include "setup/ZeloSetupDecompressor.h"

#include <shellapi.h>
#include <windows.h>

ZeloSetupCore::ZeloSetupCore(ISetupNotify* notify,
                             std::unique_ptr<ZeloSetupDecompressor> decompressor)
    : checker_(std::make_unique<SetupChecker>()),
      decompressor_(decompressor ? std::move(decompressor)
                                 : std::make_unique<ZeloSetupDecompressor>()) {
  checker_->setNotify(notify);
  decompressor_->setNotify(notify);
  // The callback captures this, which is why the destructor stops the extractor before the core
  // goes away.
  decompressor_->setCleanUp(
      [this](const std::wstring& dir, InstallJournal* journal) { cleanUpFile(dir, journal); });
}

ZeloSetupCore::~ZeloSetupCore() {
  checker_->stop();
  decompressor_->stop();  // its clean-up step calls back into this core
  checker_.reset();
  decompressor_.reset();
}

void ZeloSetupCore::setInstallDir(const InstallFolder& folder) {
  installDir_ = folder.path();
  decompressor_->setTargetDir(installDir_);
}

void ZeloSetupCore::cleanUpFile(const std::wstring& installDir, InstallJournal* journal) {
  cleanUpInstallation(installDir, journal);
}

// Runs the steps in this fixed order; none of them reports back to this method, so a failing step
// never stops the ones after it.
void ZeloSetupCore::doAfterDecompress() {
  writeLog(L"ZeloSetupCore::doAfterDecompress, decompress finished.");
  _writeRegedit();
  _createShortcuts();
  _updatePinnedShortcuts();
  _do3XUpdate();
  _installCrt();
  runSetupmetrics();
  runZeloRun();
  CustomLsp();
}

// Before setInstallDir this is the bare file name, because installDir_ is still empty.
std::wstring ZeloSetupCore::executable() const { return installDir_ + product::kExecutable; }

void ZeloSetupCore::_writeRegedit() { writeInstallRegistry(installDir_); }
void ZeloSetupCore::_createShortcuts() { createProductShortcuts(installDir_, dataRoot()); }
void ZeloSetupCore::_updatePinnedShortcuts() { updatePinnedShortcuts(installDir_, dataRoot()); }
void ZeloSetupCore::_do3XUpdate() { runWizardUpdate(installDir_); }

int ZeloSetupCore::_installCrt() {
  // Installs the runtime assembly shipped in the install folder for the executable; the result is
  // only logged here.
  int result = installAsm(installDir_ + product::kRuntimeAssembly, executable());
  writeLog(L"ZeloSetupCore::_installCrt, installAsm return-value is %d.", result);
  return result;
}

void ZeloSetupCore::runSetupmetrics() { runSetupMetrics(installDir_); }
void ZeloSetupCore::runZeloRun() { ::runZeloRun(installDir_); }
bool ZeloSetupCore::CustomLsp() { return setWinsockCategory(executable()); }

void ZeloSetupCore::runApp() { runProduct(installDir_, dataRoot()); }
void ZeloSetupCore::setAutoRun(bool on) { writeAutoRun(executable(), on); }
void ZeloSetupCore::collectTarsel() { writeFavouriteLink(); }

void ZeloSetupCore::viewReleaseNote() {
  writeLog(L"ZeloSetupCore::viewReleaseNote, view releaseNote.txt.");
  // The notes sit in the version folder inside the install folder; a failed open is not reported.
  const std::wstring notes = installDir_ + product::kVersion + L"\\ReleaseNotes.txt";
  ShellExecuteW(nullptr, L"open", notes.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// NOTE: the shell opens a bare host name as a file; the full address reaches the browser.
void ZeloSetupCore::openWebSite() {
  ShellExecuteW(nullptr, L"open", product::kWebSite, nullptr, nullptr, SW_SHOWNORMAL);
}
