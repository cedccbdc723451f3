/*
 * Owns the uninstaller's file cleaner, its process checker and the installer lock, and makes the
 * relocated copy. prepareUninstall refuses a relocation folder reached through a link or holding a
 * protected folder. Otherwise it empties that folder, copies the running program into a fresh
 * GUID-named subfolder, and starts the copy with a removal command line built from path_ and
 * silent_, handing it the lock. setSilent detaches both workers' listener, so it has to come
 * before they run.
 */
#include "uninstall/ZeloUninstallCore.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/PathText.h"
#include "base/ProcessUtils.h"
#include "install/FolderChain.h"
#include "install/ProtectedFolders.h"
#include "uninstall/ZeloFileCleaner.h"
#include "uninstall/ZeloProcessChecker.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

namespace {

constexpr int kGuidChars = 39;  // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" and its terminator

std::wstring newGuidText() {
  GUID guid = {};
  CoCreateGuid(&guid);
  wchar_t text[kGuidChars] = {};
  StringFromGUID2(guid, text, kGuidChars);
  return text;
}

}  // namespace

ZeloUninstallCore::ZeloUninstallCore(ZeloUninstallListener* listener, UninstallPaths paths)
    : paths_(std::move(paths)),
      fileCleaner_(std::make_unique<ZeloFileCleaner>(listener, paths_)),
      processChecker_(std::make_unique<ZeloProcessChecker>(listener)) {}

ZeloUninstallCore::~ZeloUninstallCore() {
  processChecker_->stop();
  fileCleaner_->stop();
}

void ZeloUninstallCore::setPath(const std::wstring& path) {
  writeLog(L"ZeloUninstallCore::setPath, path is %s", path.c_str());
  // path_ always ends in a backslash, so the workers can append file names to it directly.
  path_ = withTrailingBackslash(path);
}

void ZeloUninstallCore::setSilent(bool silent) {
  silent_ = silent;
  if (!silent) return;
  fileCleaner_->setListener(nullptr);
  processChecker_->setListener(nullptr);
}

std::wstring ZeloUninstallCore::relocationFolder() const { return paths_.relocationFolder(); }

std::wstring ZeloUninstallCore::relaunchCommandLine() const {
  const std::wstring folder = withoutTrailingBackslashes(path_);
  // With path_ "C:\Zelo\" and silent set, this gives -silencedelete -path "C:\Zelo". The trailing
  // backslash is stripped so that it does not stand right before the closing quote.
  return std::wstring(silent_ ? L"-silencedelete" : L"-delete") + L" -path \"" + folder + L"\"";
}

bool ZeloUninstallCore::prepareUninstall() {
  const std::wstring self = paths_.resolvedExecutable();
  const std::wstring relocation = relocationFolder();
  // The folder is emptied below: a link at or above it would empty another folder instead.
  std::wstring refusal = relocation.empty()
                             ? std::wstring(L"there is no application-data folder")
                             : folderChainRefusal(paths_.resolvedDataRoot(), relocation);
  if (refusal.empty() && isOrHoldsProtectedFolder(relocation))
    refusal = relocation + L" is or holds a folder of the system or the user";
  if (!refusal.empty()) {
    writeLog(L"ZeloUninstallCore::prepareUninstall, no relocation: %s.", refusal.c_str());
    return false;
  }
  // Earlier copies are done with by now; the folder itself stays.
  deleteDirContents(relocation.substr(0, relocation.size() - 1));
  // A new GUID per run keeps this copy apart from any earlier one that could not be deleted.
  const std::wstring copyFolder = relocation + newGuidText();
  SHCreateDirectory(nullptr, copyFolder.c_str());
  const std::wstring copy = copyFolder + L"\\uninstall.exe";
  bool copied = CopyFileW(self.c_str(), copy.c_str(), FALSE) != FALSE;
  if (!copied)
    writeLog(
        L"ZeloUninstallCore::prepareUninstall, copy file fail dest file is %s, last error is %d",
        copy.c_str(), static_cast<int>(GetLastError()));
  const std::wstring parameter = relaunchCommandLine();
  writeLog(L"para is %s", parameter.c_str());
  // The copy is started even when copying failed, but the result below still reports the failure.
  bool started = runExeFile(copy, parameter, false, lock_.handleForChild());
  lock_.childStarted();
  // True only when the program was both copied and started.
  return copied && started;
}
