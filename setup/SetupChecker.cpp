#include "setup/SetupChecker.h"

#include "base/LogFile.h"
#include "setup/ISetupNotify.h"
#include "setup/InstallRecovery.h"

SetupChecker::~SetupChecker() { stop(); }

// An uninstaller holds the same lock while it removes an installation.
bool SetupChecker::_isSetupExist() { return !lock_.acquire(); }

void SetupChecker::run() {
  if (_isSetupExist()) {
    writeLog(L"Check step, _isSetupExist return false [CR_SetupExist].");
    if (notify_) notify_->onCheckResult(CR_SetupExist);
    return;
  }
  // Holding the lock, this run is the only one: a journal left now belongs to a run that was
  // cut short, and the installation is made sound again before anything else.
  recoverCutShortInstallations();
  if (notify_) {
    writeLog(L"Check step finish, return [CR_Success].");
    notify_->onCheckResult(CR_Success);
  }
}
