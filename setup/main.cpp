// ZeloSetup: the installer's entry. Logging, the UI framework's application object and the
// controller come to life in this order and go away in reverse; the message loop's result is
// the process exit code (in the silent model, the code of the installation's outcome).
#include "base/LogFile.h"
#include "base/SpecialFolders.h"
#include "setup/ProductNames.h"
#include "setup/ZeloSetupControl.h"
#include "setup/ZeloSetupDecompressor.h"
#include "ui/access/KxAccessBridge.h"
#include "ui/core/runtime/KxApplication.h"

#include <windows.h>

#include <memory>

namespace {

// Runs before every other initializer (a lower priority runs first, across all objects), so
// before the log's below, which asks the shell for folders: from here on a library loaded by
// name, by this program or by the system for it, comes from System32 alone, never from the
// folder the installer was started from, which is mostly the user's downloads folder.
__attribute__((constructor(101))) void loadLibrariesFromSystem32Only() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Built before the entry runs; lines before setLogFileName would go to "setup.log".
LogFile g_setupLog(appDataFolder() + L"\\" + product::kMaker + L"\\" + product::kName + L"\\setup\\",
                   L"setup.log");

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
  setLogFileName(L"setupV2.log");
  writeLog(L"Setup start, command line is %s", commandLine);
  // A silent run decodes its archive from here on, beside the rest of the start-up.
  auto decompressor = std::make_unique<ZeloSetupDecompressor>();
  if (ZeloSetupControl::isSilentRun(GetCommandLineW())) decompressor->decodeAhead();
  KxAccessBridge::install();
  KxApplication application;
  int exitCode = 0;
  {
    ZeloSetupControl control(std::move(decompressor));
    control.startSetup(GetCommandLineW());
    exitCode = application.exec();
  }  // the workers are stopped and joined, then the windows go
  return exitCode;
}
