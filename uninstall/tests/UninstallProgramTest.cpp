// Installation and removal as a user's script would run them: ZeloSetup.exe -silence, then
// Uninstall.exe -silence from the install folder, which hands over to its relocated copy.
#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "install/InstallRecord.h"
#include "install/ShellLink.h"
#include "setup/tests/InstallTraces.h"
#include "testing/AccessTreeTool.h"
#include "testing/PlantedLibraries.h"
#include "testing/TestSupport.h"
#include "testing/XInput.h"
#include "uninstall/UninstallNames.h"
#include "uninstall/UninstallPaths.h"
#include "uninstall/ZeloProcessChecker.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;
using namespace uninstalltest;

namespace {

// Where the installer keeps its per-installation data.
std::wstring installerDataRoot() {
  return dataRootUnder(std::wstring(L"\\") + installed::kName + L"\\");
}

std::wstring uninstallLog() { return appDataFolder() + L"\\tarsel\\zelo\\setup\\unistV2.log"; }

int runProgram(const std::wstring& path, const std::wstring& commandLine) {
  HelperProcess process;
  if (!process.start(path, commandLine, false)) return -1000;
  return process.waitExit(60000);
}

// The ids of the processes whose executable lies below folder.
std::vector<DWORD> processesBelow(const std::wstring& folder) {
  std::vector<DWORD> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, entry.th32ProcessID);
    MODULEENTRY32W module = {};
    module.dwSize = sizeof module;
    if (modules != INVALID_HANDLE_VALUE && Module32FirstW(modules, &module) &&
        _wcsnicmp(module.szExePath, folder.c_str(), folder.size()) == 0)
      found.push_back(entry.th32ProcessID);
    if (modules != INVALID_HANDLE_VALUE) CloseHandle(modules);
  }
  CloseHandle(snapshot);
  return found;
}

void endProcessesBelow(const std::wstring& folder) {
  for (DWORD pid : processesBelow(folder)) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!process) continue;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}

class UninstallProgram : public ::testing::Test {
 protected:
  void TearDown() override {
    // A failed test may leave a relocated copy running: it would hold the installer lock and
    // fail the tests after it.
    for (const std::wstring& copy : relocatedCopies(UninstallPaths().resolvedDataRoot()))
      if (std::find(before_.begin(), before_.end(), copy) == before_.end()) endProcessesBelow(copy);
    removeInstallTraces();
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\OrviZelo");
    std::wstring data = setupDataDirUnder(installerDataRoot(), D() + L"\\");
    zelotest::removeTree(data.substr(0, data.size() - 1));
    for (const std::wstring& copy : relocatedCopies(UninstallPaths().resolvedDataRoot()))
      if (std::find(before_.begin(), before_.end(), copy) == before_.end()) zelotest::removeTree(copy);
  }
  std::wstring D() const { return dir_.path() + L"\\OrviZelo"; }

  // Runs D's uninstaller with -silence (its exit code into *code) and waits until its relocated
  // copy has removed D and ended; the copy's folder, or empty when not one new copy started.
  std::wstring uninstallSilently(int* code) {
    *code = runProgram(D() + L"\\Uninstall.exe", L"\"" + D() + L"\\Uninstall.exe\" -silence");
    std::vector<std::wstring> copies;
    for (const std::wstring& copy : relocatedCopies(UninstallPaths().resolvedDataRoot()))
      if (std::find(before_.begin(), before_.end(), copy) == before_.end()) copies.push_back(copy);
    if (copies.size() != 1) return std::wstring();
    zelotest::waitUntil([&] { return processesBelow(copies[0]).empty(); }, 30000);
    before_.push_back(copies[0]);
    return copies[0];
  }

  TempFolder dir_{L"e2e"};
  std::vector<std::wstring> before_ = relocatedCopies(UninstallPaths().resolvedDataRoot());
};

}  // namespace

TEST_F(UninstallProgram, SilentRemovalOfAnInstallationRunsFromItsRelocatedCopy) {
  const std::wstring bin = zelotest::binFolder();
  ASSERT_EQ(runProgram(bin + L"\\ZeloSetup.exe", L"ZeloSetup.exe -silence \"" + D() + L"\""), 0);
  ASSERT_TRUE(pathExists(D() + L"\\Uninstall.exe"));

  // The older generation's companion programs, and the product left running from the folder.
  StandInRecords records;
  SHCreateDirectoryExW(nullptr, (D() + L"\\8.22.0.2").c_str(), nullptr);
  for (const wchar_t* name : {L"setupmetrics.exe", L"zelorun.exe"})
    ASSERT_TRUE(CopyFileW(standInProgram().c_str(), (D() + L"\\8.22.0.2\\" + name).c_str(), FALSE));
  HelperProcess product;
  ASSERT_TRUE(product.start(D() + L"\\OrviZelo.exe", L"OrviZelo.exe --ignore-quit", false));
  ASSERT_TRUE(waitForFile(D() + L"\\OrviZelo.exe.record"));

  int code = 0;
  const std::wstring copy = uninstallSilently(&code);
  EXPECT_EQ(code, 0);
  ASSERT_FALSE(copy.empty());
  EXPECT_TRUE(pathExists(copy + L"\\uninstall.exe"));
  // The copy removes what the installation put there, then ends; what the test and the product
  // put there stays.
  EXPECT_EQ(treeListing(D()),
            (std::vector<std::wstring>{L"8.22.0.2\\", L"8.22.0.2\\setupmetrics.exe",
                                       L"8.22.0.2\\zelorun.exe", L"OrviZelo.exe.record"}));
  EXPECT_TRUE(processesBelow(copy).empty());
  EXPECT_EQ(records.commandLine(L"setupmetrics.exe"), L"\"|8.22.0.2|1|u|\"");
  EXPECT_EQ(records.commandLine(L"zelorun.exe"), L"-unreg");
  EXPECT_NE(product.waitExit(5000), -1000);  // the product running from the folder was ended
}

namespace {

bool keyExists(const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::wstring runValue() {
  wchar_t value[MAX_PATH] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, installed::kRunKey, installed::kName, RRF_RT_REG_SZ, nullptr,
                   value, &bytes) != ERROR_SUCCESS)
    return std::wstring();
  return value;
}

void setRunValue(const std::wstring& program) {
  RegSetKeyValueW(HKEY_CURRENT_USER, installed::kRunKey, installed::kName, REG_SZ, program.c_str(),
                  static_cast<DWORD>((program.size() + 1) * sizeof(wchar_t)));
}

std::wstring linkTarget(const std::wstring& path) {
  ShellLink link;
  return link.load(path) ? link.target() : std::wstring();
}

}  // namespace

// After a silent installation and a silent removal nothing of the installation is left for
// Windows to list or start; what names another installation's folder stays.
TEST_F(UninstallProgram, SilentRemovalLeavesNothingOfTheInstallationBehind) {
  const std::wstring bin = zelotest::binFolder();
  ASSERT_EQ(runProgram(bin + L"\\ZeloSetup.exe", L"ZeloSetup.exe -silence \"" + D() + L"\""), 0);
  const std::wstring dataFolder =
      appDataFolder() + L"\\OrviZelo\\setup\\" + installKey(D() + L"\\");
  ASSERT_TRUE(pathExists(dataFolder));
  ASSERT_TRUE(keyExists(installed::kUninstallKey));
  const std::wstring desktopLink = productLinkIn(CSIDL_DESKTOPDIRECTORY);
  ASSERT_TRUE(pathExists(desktopLink));
  // The autorun the finish page would set, and a start-menu link of another installation.
  setRunValue(D() + L"\\OrviZelo.exe");
  TempFolder other(L"other");
  const std::wstring otherLink = productLinkIn(CSIDL_STARTMENU);
  {
    ShellLink link;
    link.setTarget(other / L"OrviZelo.exe");
    ASSERT_TRUE(link.save(otherLink));
  }

  int code = 0;
  const std::wstring copy = uninstallSilently(&code);
  EXPECT_EQ(code, 0);
  ASSERT_FALSE(copy.empty());
  ASSERT_FALSE(pathExists(D()));
  ASSERT_TRUE(processesBelow(copy).empty());

  EXPECT_FALSE(keyExists(installed::kUninstallKey));
  EXPECT_FALSE(keyExists(installed::kProductKey));
  EXPECT_EQ(runValue(), L"");
  EXPECT_FALSE(pathExists(desktopLink));
  EXPECT_FALSE(pathExists(programGroup()));
  EXPECT_FALSE(pathExists(dataFolder));
  EXPECT_EQ(linkTarget(otherLink), other / L"OrviZelo.exe");
}

namespace {

// Files of the user's that were in the install folder before the installation, with their
// contents; one of them in the folder the product's version also uses.
const std::pair<const wchar_t*, const char*> kUserFiles[] = {
    {L"notes.txt", "the user's notes"},
    {L"photos\\cat.jpg", "a photo"},
    {L"1.1.6.0\\mine.txt", "kept beside the version's files"},
};

void writeUserFiles(const std::wstring& folder) {
  for (const auto& file : kUserFiles) {
    const std::wstring path = folder + L"\\" + file.first;
    SHCreateDirectoryExW(nullptr, path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
    ASSERT_TRUE(zelotest::writeTextFile(path, file.second));
  }
}

// Only the user's files are left in folder, each as it was, and what the companion programs
// wrote while they ran into the version folder, which was the user's and so stays.
void expectOnlyUserFiles(const std::wstring& folder) {
  EXPECT_EQ(treeListing(folder),
            (std::vector<std::wstring>{L"1.1.6.0\\", L"1.1.6.0\\mine.txt",
                                       L"1.1.6.0\\setupmetrics.exe.record",
                                       L"1.1.6.0\\zelorun.exe.record", L"notes.txt", L"photos\\",
                                       L"photos\\cat.jpg"}));
  for (const auto& file : kUserFiles) {
    const std::vector<uint8_t> bytes = zelotest::readFileBytes(folder + L"\\" + file.first);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), file.second) << file.first;
  }
}

}  // namespace

// The folder chosen already held the user's files: the removal takes only what the installation
// put there.
TEST_F(UninstallProgram, UsersFilesInTheFolderOutliveInstallationAndRemoval) {
  writeUserFiles(D());
  ASSERT_EQ(runProgram(zelotest::binFolder() + L"\\ZeloSetup.exe",
                       L"ZeloSetup.exe -silence \"" + D() + L"\""),
            0);
  ASSERT_TRUE(pathExists(D() + L"\\OrviZelo.exe"));
  ASSERT_TRUE(pathExists(D() + L"\\1.1.6.0\\setupmetrics.exe"));
  // An upgrade over it keeps them too.
  ASSERT_EQ(runProgram(zelotest::binFolder() + L"\\ZeloSetup.exe",
                       L"ZeloSetup.exe -silence \"" + D() + L"\""),
            0);
  int code = 0;
  ASSERT_FALSE(uninstallSilently(&code).empty());
  EXPECT_EQ(code, 0);
  expectOnlyUserFiles(D());
  EXPECT_FALSE(keyExists(installed::kUninstallKey));
}

// Without a readable record an installation is known by its marks, and only they go.
TEST_F(UninstallProgram, DamagedRecordRemovesOnlyTheMarks) {
  ASSERT_EQ(runProgram(zelotest::binFolder() + L"\\ZeloSetup.exe",
                       L"ZeloSetup.exe -silence \"" + D() + L"\""),
            0);
  const std::wstring record = D() + L"\\InstallRecord.txt";
  std::vector<uint8_t> bytes = zelotest::readFileBytes(record);
  ASSERT_GT(bytes.size(), 40u);
  ASSERT_TRUE(zelotest::writeFileBytes(record, bytes.data(), bytes.size() / 2));  // cut short
  zelotest::LogTail log(uninstallLog());
  int code = 0;
  ASSERT_FALSE(uninstallSilently(&code).empty());
  EXPECT_EQ(code, 0);
  for (const wchar_t* mark : {L"Uninstall.exe", L"OrviZelo.exe", L"Launcher.xml", L"1.1.6.0",
                              L"InstallRecord.txt"})
    EXPECT_FALSE(pathExists(D() + L"\\" + mark)) << mark;
  EXPECT_TRUE(pathExists(D() + L"\\zelolauncher.exe"));
  EXPECT_TRUE(pathExists(D() + L"\\Microsoft.VC90.CRT\\zelocrt90.dll"));
  EXPECT_TRUE(log.contains(
      L"ZeloFileCleaner::execute, the install record is damaged, only the product's marks are "
      L"removed."));
}

// A silent removal whose folder is gone ends at once with 1, instead of asking nobody.
TEST_F(UninstallProgram, SilentRemovalOfAMissingFolderEndsWithOne) {
  EXPECT_EQ(runProgram(zelotest::binFolder() + L"\\Uninstall.exe",
                       L"-silencedelete -path \"" + D() + L"\\gone\""),
            1);
}

// Installer and uninstaller started together on one installation: whichever takes the lock
// first goes on, and the installation is whole or removed, never a mix.
TEST_F(UninstallProgram, InstallerAndUninstallerStartedTogetherNeverMix) {
  const std::wstring setup = zelotest::binFolder() + L"\\ZeloSetup.exe";
  const std::wstring setupLine = L"ZeloSetup.exe -silence \"" + D() + L"\"";
  ASSERT_EQ(runProgram(setup, setupLine), 0);
  InstallRecord record;
  ASSERT_TRUE(readInstallRecord(D(), &record));
  for (int round = 0; round < 3; ++round) {
    HelperProcess installer;
    HelperProcess uninstaller;
    ASSERT_TRUE(uninstaller.start(D() + L"\\Uninstall.exe",
                                  L"\"" + D() + L"\\Uninstall.exe\" -silence", false));
    ASSERT_TRUE(installer.start(setup, setupLine, false));
    const int setupCode = installer.waitExit(60000);
    const int uninstallCode = uninstaller.waitExit(60000);
    EXPECT_TRUE(setupCode == 0 || setupCode == -1) << setupCode;
    EXPECT_TRUE(uninstallCode == 0 || uninstallCode == 1) << uninstallCode;
    for (const std::wstring& copy : relocatedCopies(UninstallPaths().resolvedDataRoot()))
      zelotest::waitUntil([&] { return processesBelow(copy).empty(); }, 30000);
    size_t present = 0;
    for (const std::wstring& file : record.files()) present += pathExists(D() + L"\\" + file);
    EXPECT_TRUE(present == 0 || present == record.files().size()) << present << " in round "
                                                                   << round;
    EXPECT_EQ(keyExists(installed::kUninstallKey), present != 0) << round;
    if (present == 0) {
      ASSERT_EQ(runProgram(setup, setupLine), 0);
    }
  }
}

// An entry of another installation stays where the removed one goes.
TEST_F(UninstallProgram, SilentRemovalKeepsEntriesOfAnotherInstallation) {
  const std::wstring bin = zelotest::binFolder();
  ASSERT_EQ(runProgram(bin + L"\\ZeloSetup.exe", L"ZeloSetup.exe -silence \"" + D() + L"\""), 0);
  TempFolder other(L"other");
  const std::wstring otherProgram = other / L"OrviZelo.exe";
  setRunValue(otherProgram);
  RegSetKeyValueW(HKEY_CURRENT_USER, installed::kProductKey, L"RootDir", REG_SZ,
                  (other.path() + L"\\").c_str(),
                  static_cast<DWORD>((other.path().size() + 2) * sizeof(wchar_t)));

  int code = 0;
  const std::wstring copy = uninstallSilently(&code);
  EXPECT_EQ(code, 0);
  ASSERT_FALSE(copy.empty());
  ASSERT_FALSE(pathExists(D()));
  EXPECT_EQ(runValue(), otherProgram);
  EXPECT_TRUE(keyExists(installed::kProductKey));  // its RootDir names the other folder
  EXPECT_FALSE(keyExists(installed::kUninstallKey));
}

// A user downloaded the uninstaller into Downloads and ran it there with -silence: its copy is
// given Downloads to remove and must refuse it, leaving every file of the user's.
TEST_F(UninstallProgram, UninstallerRunFromDownloadsDeletesNothing) {
  PWSTR known = nullptr;
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Downloads, 0, nullptr, &known)));
  const std::wstring downloads = known;
  CoTaskMemFree(known);
  SHCreateDirectoryExW(nullptr, downloads.c_str(), nullptr);
  const std::wstring uninstaller = downloads + L"\\Uninstall.exe";
  const std::wstring userFile = downloads + L"\\" + zelotest::uniqueName(L"report") + L".txt";
  ASSERT_TRUE(zelotest::writeTextFile(userFile, "the user's own"));
  const bool hadUninstaller = pathExists(uninstaller);
  ASSERT_TRUE(CopyFileW((zelotest::binFolder() + L"\\Uninstall.exe").c_str(),
                        uninstaller.c_str(), TRUE) || hadUninstaller);
  zelotest::LogTail log(appDataFolder() + L"\\tarsel\\zelo\\setup\\unistV2.log");

  EXPECT_EQ(runProgram(uninstaller, L"\"" + uninstaller + L"\" -silence"), 0);
  const std::wstring refusal =
      L"ZeloUninstallControl::uninstall, " + downloads + L"\\ was not removed, exit code is 1.";
  EXPECT_TRUE(zelotest::waitUntil([&] { return log.contains(refusal); }, 30000));
  EXPECT_TRUE(pathExists(userFile));
  EXPECT_TRUE(pathExists(uninstaller));

  DeleteFileW(userFile.c_str());
  if (!hadUninstaller) DeleteFileW(uninstaller.c_str());
}

namespace {

const wchar_t kFinishLine[] = L"Clean finish, stop timer.";
const wchar_t kIgnoredCloseLine[] =
    L"ZeloMainWindow::onCloseRequest, the removal runs, the window stays.";
const wchar_t kRunningLine[] =
    L"ZeloUninstallUI::productRunning, post message MSG_UNINST_RUNNING to prompt window.";


// The uninstaller's window of another process, by its class and title; null until it shows.
HWND findUninstallWindow() {
  HWND window = FindWindowW(L"DUI_HOST_WINDOW", L"Zelo8 卸载");
  return window && IsWindowVisible(window) ? window : nullptr;
}

// A real click, as the X server gets it from a mouse, on the button named name of the
// uninstaller's shown window, found through the window's accessible tree as a screen reader
// finds it.
void clickButton(const wchar_t* name) {
  std::string tree;
  ASSERT_EQ(zelotest::runAccessTree(L"--wait 10000 \"Zelo8 卸载\"", &tree), 0) << tree;
  RECT r = {};
  ASSERT_TRUE(zelotest::accessibleRect(tree, name, &r)) << tree;
  ASSERT_TRUE(zelotest::xclick((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// A window manager may leave the keyboard with a window that has gone: a click on the caption
// band, which does nothing there, gives it to window as a person's click would. Then window is
// the foreground window.
void giveKeysByClick(HWND window) {
  RECT r = {};
  ASSERT_TRUE(GetWindowRect(window, &r));
  ASSERT_TRUE(zelotest::xclick(r.left + (r.right - r.left) / 3, r.top + 18));
  ASSERT_TRUE(zelotest::waitUntil([&] { return GetForegroundWindow() == window; }));
}

size_t count(const zelotest::LogTail& tail, const std::wstring& line) {
  const std::vector<std::wstring> messages = tail.messages();
  return static_cast<size_t>(std::count(messages.begin(), messages.end(), line));
}

std::wstring uninstallCommand() {
  wchar_t value[MAX_PATH] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, installed::kUninstallKey, L"UninstallString", RRF_RT_REG_SZ,
                   nullptr, value, &bytes) != ERROR_SUCCESS)
    return std::wstring();
  return value;
}

}  // namespace

// A person's removal: what "Apps and features" starts, the prompt, its relocated copy's window
// and its finish.
class InteractiveUninstall : public UninstallProgram {
 protected:
  void SetUp() override {
    writeUserFiles(D());
    ASSERT_EQ(runProgram(zelotest::binFolder() + L"\\ZeloSetup.exe",
                         L"ZeloSetup.exe -silence \"" + D() + L"\""),
              0);
    desktopLink_ = productLinkIn(CSIDL_DESKTOPDIRECTORY);
    ASSERT_TRUE(pathExists(desktopLink_));
    ShellLink link;
    link.setTarget(other_ / L"OrviZelo.exe");
    ASSERT_TRUE(link.save(otherLink_));
    // Started as the system starts the registered command: the command line alone.
    const std::wstring command = uninstallCommand();
    ASSERT_EQ(command, L"\"" + D() + L"\\Uninstall.exe\"");
    ASSERT_TRUE(first_.start(L"", command, false));
    ASSERT_TRUE(zelotest::waitUntil([&] { return findUninstallWindow() != nullptr; }));
  }

  // Waits for the relocated copy and its main window; *process (to be closed) is the copy's.
  void waitForMainWindow(HWND* main, HANDLE* process) {
    std::wstring copy;
    ASSERT_TRUE(zelotest::waitUntil([&] {
      for (const std::wstring& c : relocatedCopies(UninstallPaths().resolvedDataRoot()))
        if (std::find(before_.begin(), before_.end(), c) == before_.end()) copy = c;
      return !copy.empty();
    }));
    ASSERT_TRUE(zelotest::waitUntil([&] { return (*main = findUninstallWindow()) != nullptr; }));
    DWORD pid = 0;
    GetWindowThreadProcessId(*main, &pid);
    *process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    ASSERT_NE(*process, nullptr);
  }

  // Waits for process to end with exit code 0, and closes it.
  static void expectEndsWithZero(HANDLE process) {
    EXPECT_EQ(WaitForSingleObject(process, zelotest::HelperProcess::kExitTimeoutMs), WAIT_OBJECT_0);
    DWORD code = 1000;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    EXPECT_EQ(code, 0u);
  }

  // Waits for the relocated copy's main window, its finish and the click that closes it; then
  // for the copy to end with exit code 0.
  void finishThroughTheMainWindow() {
    HWND main = nullptr;
    HANDLE process = nullptr;
    ASSERT_NO_FATAL_FAILURE(waitForMainWindow(&main, &process));
    ASSERT_TRUE(zelotest::waitUntil([&] { return tail_.contains(kFinishLine); }, 60000));
    clickButton(L"确定");
    expectEndsWithZero(process);
  }

  // count more files in a folder of the installation's own, as the record lists them.
  void addRecordedFiles(int count) {
    InstallRecord record;
    ASSERT_TRUE(readInstallRecord(D(), &record));
    ASSERT_TRUE(CreateDirectoryW((D() + L"\\bulk").c_str(), nullptr));
    record.addFolder(L"bulk");
    for (int i = 0; i < count; ++i) {
      const std::wstring file = L"bulk\\file" + std::to_wstring(i) + L".dat";
      ASSERT_TRUE(zelotest::writeTextFile(D() + L"\\" + file, "product data"));
      record.addFile(file);
    }
    ASSERT_TRUE(writeInstallRecord(D(), record));
  }

  // The first process ended with 0, and the installation is as it was.
  void expectEndedWithNothingChanged() {
    EXPECT_EQ(first_.waitExit(), 0);
    EXPECT_TRUE(pathExists(D() + L"\\Uninstall.exe"));
    EXPECT_TRUE(keyExists(installed::kUninstallKey));
    EXPECT_TRUE(pathExists(desktopLink_));
    EXPECT_EQ(relocatedCopies(UninstallPaths().resolvedDataRoot()), before_);
  }

  void expectInstallationGone() {
    expectOnlyUserFiles(D());
    EXPECT_FALSE(keyExists(installed::kUninstallKey));
    EXPECT_FALSE(keyExists(installed::kProductKey));
    EXPECT_FALSE(pathExists(desktopLink_));
    EXPECT_FALSE(pathExists(programGroup()));
    EXPECT_EQ(linkTarget(otherLink_), other_ / L"OrviZelo.exe");  // another installation's
  }

  zelotest::LogTail tail_{uninstallLog()};
  TempFolder other_{L"other"};
  std::wstring otherLink_ = productLinkIn(CSIDL_STARTMENU);
  std::wstring desktopLink_;
  HelperProcess first_;
};

TEST_F(InteractiveUninstall, OkRemovesTheInstallationThroughTheRelocatedCopysWindow) {
  clickButton(L"确定");
  EXPECT_EQ(first_.waitExit(), 0);
  finishThroughTheMainWindow();
  expectInstallationGone();
  EXPECT_EQ(count(tail_, kRunningLine), 0u);
}

TEST_F(InteractiveUninstall, RetryWaitsUntilTheProductHasEnded) {
  ASSERT_TRUE(CopyFileW(zelotest::helperProgram().c_str(), (D() + L"\\Zelo.exe").c_str(), FALSE));
  HelperProcess product;
  ASSERT_TRUE(product.start(D() + L"\\Zelo.exe", L"Zelo.exe sleep 60000", false));
  for (size_t reports = 1; reports <= 2; ++reports) {
    clickButton(reports == 1 ? L"确定" : L"重试");
    ASSERT_TRUE(zelotest::waitUntil(
        [&] { return count(tail_, kRunningLine) == reports && findUninstallWindow(); }));
    EXPECT_TRUE(pathExists(D() + L"\\Uninstall.exe"));
  }
  product.kill();
  ASSERT_TRUE(
      zelotest::waitUntil([&] { return !ZeloProcessChecker::isProductRunning(D() + L"\\"); }));
  DeleteFileW((D() + L"\\Zelo.exe").c_str());  // the test's, not the installation's
  clickButton(L"重试");
  EXPECT_EQ(first_.waitExit(), 0);
  finishThroughTheMainWindow();
  expectInstallationGone();
}

// A close command (Alt+F4 or, on a desktop, the window manager's close request) on the question
// is its close button.
TEST_F(InteractiveUninstall, CloseCommandOnTheQuestionEndsWithNothingChanged) {
  ASSERT_NO_FATAL_FAILURE(giveKeysByClick(findUninstallWindow()));
  ASSERT_TRUE(zelotest::xdotool("key alt+F4"));
  expectEndedWithNothingChanged();
}

// A removal of a few thousand files, long enough for Alt+F4 in its middle: the close command
// changes nothing until the finish (the window stays, the removal goes on), and after the
// finish it is "确定": the copy ends with 0, and nothing of the installation is left, its entry
// in the system's list of programs and its desktop link included.
TEST_F(InteractiveUninstall, CloseCommandsWaitForTheFinishAndThenActAsOk) {
  ASSERT_NO_FATAL_FAILURE(addRecordedFiles(3000));
  clickButton(L"确定");
  EXPECT_EQ(first_.waitExit(), 0);
  HWND main = nullptr;
  HANDLE process = nullptr;
  ASSERT_NO_FATAL_FAILURE(waitForMainWindow(&main, &process));
  ASSERT_NO_FATAL_FAILURE(giveKeysByClick(main));
  ASSERT_TRUE(zelotest::xdotool("key alt+F4"));
  ASSERT_TRUE(zelotest::waitUntil([&] { return tail_.contains(kIgnoredCloseLine); }));
  EXPECT_TRUE(IsWindowVisible(main));
  ASSERT_TRUE(zelotest::waitUntil([&] { return tail_.contains(kFinishLine); }, 60000));
  const std::vector<std::wstring> lines = tail_.messages();
  EXPECT_LT(std::find(lines.begin(), lines.end(), kIgnoredCloseLine),
            std::find(lines.begin(), lines.end(), kFinishLine))
      << "the close command came during the removal";
  EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  ASSERT_TRUE(zelotest::xdotool("key alt+F4"));
  expectEndsWithZero(process);
  expectInstallationGone();
}

TEST_F(InteractiveUninstall, CancelEndsTheUninstallerWithNothingChanged) {
  clickButton(L"取消");
  expectEndedWithNothingChanged();
}

// A removal run given a folder that is no installation refuses it; its window still reaches the
// finish, and the run ends with the silent run's code for a refusal.
TEST_F(UninstallProgram, RemovalRunOfARefusedFolderReachesItsFinishAndEndsWithOne) {
  TempFolder folder(L"notinst");
  ASSERT_TRUE(zelotest::writeTextFile(folder / L"keep.txt", "user data"));
  zelotest::LogTail tail(uninstallLog());
  HelperProcess removal;
  ASSERT_TRUE(removal.start(zelotest::binFolder() + L"\\Uninstall.exe",
                            L"-delete -path \"" + folder.path() + L"\"", false));
  ASSERT_TRUE(zelotest::waitUntil([&] { return findUninstallWindow() != nullptr; }));
  ASSERT_TRUE(zelotest::waitUntil([&] { return tail.contains(kFinishLine); }));
  clickButton(L"确定");
  EXPECT_EQ(removal.waitExit(), 1);
  EXPECT_TRUE(pathExists(folder / L"keep.txt"));
}

// The uninstaller runs from the installation's folder, and a downloaded copy from the user's
// downloads folder: libraries in either named like system libraries the uninstaller uses are
// never loaded, neither by a silent removal nor by the question read by a screen reader.
TEST_F(UninstallProgram, LibrariesBesideTheUninstallerAreNeverLoaded) {
  zelotest::PlantedLibraries planted;
  const std::wstring bin = zelotest::binFolder();
  ASSERT_EQ(runProgram(bin + L"\\ZeloSetup.exe", L"ZeloSetup.exe -silence \"" + D() + L"\""), 0);
  ASSERT_TRUE(planted.plantIn(D()));
  int code = 0;
  EXPECT_FALSE(uninstallSilently(&code).empty());
  EXPECT_EQ(code, 0);
  // The installation's files are gone; the planted ones were never the installation's.
  EXPECT_EQ(treeListing(D()),
            (std::vector<std::wstring>{L"gdiplus.dll", L"oleacc.dll", L"sxs.dll"}));
  EXPECT_EQ(planted.loads(), L"");

  TempFolder downloads(L"downloads");
  const std::wstring uninstaller = downloads / L"Uninstall.exe";
  ASSERT_TRUE(CopyFileW((bin + L"\\Uninstall.exe").c_str(), uninstaller.c_str(), FALSE));
  ASSERT_TRUE(planted.plantIn(downloads.path()));
  HelperProcess question;
  ASSERT_TRUE(question.start(uninstaller, L"\"" + uninstaller + L"\"", false));
  EXPECT_TRUE(zelotest::waitUntil([&] { return findUninstallWindow() != nullptr; }));
  std::string output;
  EXPECT_EQ(zelotest::runAccessTree(L"--wait 10000 \"Zelo8 卸载\" --press 取消", &output), 0)
      << output;
  EXPECT_EQ(question.waitExit(), 0);
  EXPECT_EQ(planted.loads(), L"");
}
