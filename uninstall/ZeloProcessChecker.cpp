#include "uninstall/ZeloProcessChecker.h"

#include "base/ProcessImages.h"
#include "uninstall/ZeloUninstallListener.h"

namespace {

constexpr wchar_t kProductExe[] = L"Zelo.exe";

}  // namespace

ZeloProcessChecker::~ZeloProcessChecker() { stop(); }

bool ZeloProcessChecker::isProductRunning(const std::wstring& installPath) {
  return processRunningFrom(installPath + kProductExe) != 0;
}

void ZeloProcessChecker::run() {
  if (!listener_) return;
  if (isProductRunning(path_)) {
    listener_->onRunning();
    // A retry starts a fresh run; this one only waits to be stopped at exit.
    while (!waitForWake()) {
    }
    return;
  }
  listener_->onReady();
}
