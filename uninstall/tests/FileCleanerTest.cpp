#include "uninstall/ZeloFileCleaner.h"

#include "base/FileUtils.h"
#include "base/ProcessImages.h"
#include "base/WinHandles.h"
#include "install/DataFolders.h"
#include "testing/DirectoryLink.h"
#include "testing/TestSupport.h"
#include "uninstall/ProductInfo.h"
#include "uninstall/UninstallNames.h"
#include "uninstall/ZeloUninstallControl.h"
#include "uninstall/ZeloUninstallCore.h"
#include "uninstall/tests/RecordingUninstallUI.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <shlobj.h>

#include <gtest/gtest.h>

using uninstalltest::OlderInstallation;
using uninstalltest::OlderRegistryEntries;
using uninstalltest::StandInRecords;

using uninstalltest::takeQuitCode;

namespace {

class FileCleanerTest : public uninstalltest::UninstallTest {
 protected:
  // Discards any quit code left by an earlier test, so each test reads only its own.
  void SetUp() override { takeQuitCode(); }

  // Runs a whole removal through the controller, as the relocated copy does.
  std::vector<std::wstring> removeThrough(const std::wstring& commandLine) {
    // The recorder is moved into the controller; the raw pointer still reads its calls while
    // control lives in this scope.
    auto ui = std::make_unique<RecordingUninstallUI>();
    RecordingUninstallUI* calls = ui.get();
    ZeloUninstallControl control(std::move(ui), paths());
    control.uninstall(commandLine);
    // Waits for the finish report, up to the recorder's default of 20 seconds, and only when the
    // run model is kRemove.
    if (control.runModel() == ZeloUninstallControl::kRemove) {
      EXPECT_TRUE(calls->waitFor(L"finished"));
    }
    return calls->calls();
  }

  void writeProductInfo(const std::wstring& installPath, const std::string& firstLine) {
    // The product info goes into the setup data folder derived from the data root and the install
    // path, not into the installation itself.
    const std::wstring folder = setupDataDirUnder(dataRoot(), installPath);
    // A UTF-8 byte order mark and CRLF lines, with a second id line after the first, so the parser
    // must take the first line only.
    zelotest::writeTextFile(folder + L"ProductInfo.txt",
                            "\xEF\xBB\xBF" + firstLine + "\r\nid=99\r\n");
  }

  StandInRecords records_;
};

}  // namespace

TEST_F(FileCleanerTest, SilentRemovalDeletesTheTreeAndReportsNothing) {
  OlderInstallation install(20);
  writeProductInfo(install.path(), "productid=07");
  // The helper program stands in as the product and is listed in the installation's record, so the
  // removal has to end it.
  CopyFileW(zelotest::helperProgram().c_str(), (install.folder() + L"\\Zelo.exe").c_str(), FALSE);
  install.addToRecord(L"Zelo.exe");
  zelotest::HelperProcess product;  // ignores the polite wait, so it has to be terminated
  ASSERT_TRUE(product.start(install.folder() + L"\\Zelo.exe", L"Zelo.exe sleep 60000", false));
  OlderRegistryEntries entries;

  zelotest::LogTail tail;
  std::vector<std::wstring> calls =
      removeThrough(L"-silencedelete -path \"" + install.folder() + L"\"");
  // Quit code 0: the silent removal left nothing behind.
  EXPECT_EQ(takeQuitCode(), 0);
  // In a silent run the recorder sees no call at all, not even the finish.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(product.waitExit(5000), 0);  // ended with exit code 0 while this process lives on
  EXPECT_FALSE(zelotest::pathExists(install.folder()));
  // The product id 7 from productid=07 appears in the metrics argument.
  EXPECT_EQ(records_.commandLine(L"setupmetrics.exe"), L"\"|8.22.0.2|7|u|\"");
  EXPECT_EQ(records_.commandLine(L"zelorun.exe"), L"-unreg");
  // Without the finished report the older generation's entries stay.
  EXPECT_TRUE(OlderRegistryEntries::runValueExists(L"Zelo"));
  EXPECT_TRUE(OlderRegistryEntries::keyExists(uninstalltest::kUninstallEntry));
  // The log still names the removal's start, each deleted file and the end.
  EXPECT_TRUE(tail.contains(L"Begin delete files, directory is " + install.path()));
  EXPECT_TRUE(tail.contains(L"delete file " + install.path() + L"Uninstall.exe success"));
  EXPECT_TRUE(tail.contains(L"End delete files."));
}

// 150 files, the uninstaller's own entry and the two programs: 153 reports over 200.
// A script reads the silent removal's exit code: 1 whenever the installation is not gone, with
// the log naming what stayed.
TEST_F(FileCleanerTest, SilentRemovalThatLeavesAFileEndsWithOne) {
  OlderInstallation install;
  const std::wstring held = install.folder() + L"\\res\\kept.bin";
  ASSERT_TRUE(zelotest::writeTextFile(held, "held open"));
  // The handle shares reading only; without delete sharing, the file cannot be deleted while the
  // handle is open.
  UniqueFile open(CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(open);
  zelotest::LogTail tail;
  removeThrough(L"-silencedelete -path \"" + install.folder() + L"\"");
  // kRemovalIncompleteCode is the exit code 1 named in the comment above.
  EXPECT_EQ(takeQuitCode(), ZeloUninstallControl::kRemovalIncompleteCode);
  EXPECT_TRUE(zelotest::pathExists(held));
  EXPECT_FALSE(tail.contains(L"delete file " + held + L" success"));
  // The log names the file that stayed, and no success line for it.
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, " + held + L" stayed."));
}

TEST_F(FileCleanerTest, SilentRemovalOfARefusedFolderEndsWithOne) {
  // This folder holds only a copy of the uninstaller and a user file, and the removal leaves both.
  zelotest::TempFolder downloads(L"Downloads");
  zelotest::writeTextFile(downloads / L"Uninstall.exe", "a copy of the uninstaller");
  zelotest::writeTextFile(downloads / L"holiday.jpg", "the user's own");
  zelotest::LogTail tail;
  removeThrough(L"-silencedelete -path \"" + downloads.path() + L"\"");
  EXPECT_EQ(takeQuitCode(), ZeloUninstallControl::kRemovalIncompleteCode);
  EXPECT_TRUE(zelotest::pathExists(downloads / L"holiday.jpg"));
  EXPECT_TRUE(zelotest::pathExists(downloads / L"Uninstall.exe"));
  // The logged path carries the trailing backslash the controller adds.
  EXPECT_TRUE(tail.contains(L"ZeloUninstallControl::uninstall, " + downloads.path() +
                            L"\\ was not removed, exit code is 1."));
}

TEST_F(FileCleanerTest, InteractiveRemovalReportsEveryItemThenFinishes) {
  // The argument is not the total: 147 gives an installation of 150 files.
  OlderInstallation install(147);
  ASSERT_EQ(install.fileCount(), 150);
  OlderRegistryEntries entries;
  // A desktop shortcut that the removal is expected to delete.
  zelotest::writeTextFile(desktop() + L"\\Zelo Corvid.lnk", "link");
  // This system's installer registered the folder too: its entry goes with the folder.
  const std::wstring command = install.path() + L"Uninstall.exe";
  RegSetKeyValueW(HKEY_CURRENT_USER, installed::kUninstallKey, L"UninstallString", REG_SZ,
                  command.c_str(), static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));

  std::vector<std::wstring> calls =
      removeThrough(L"Uninstall.exe -delete -path=" + install.folder());
  // showMainWindow, then one progress report per item, then finished.
  ASSERT_EQ(calls.size(), 1u + 153u + 1u);
  EXPECT_EQ(calls.front(), L"showMainWindow");
  // Progress counts up by one from 1, always over a total of 200.
  for (int i = 1; i <= 153; ++i) EXPECT_EQ(calls[i], L"progress " + std::to_wstring(i) + L"/200");
  EXPECT_EQ(calls.back(), L"finished");
  EXPECT_FALSE(zelotest::pathExists(install.folder()));
  EXPECT_EQ(records_.commandLine(L"setupmetrics.exe"), L"\"|8.22.0.2|1|u|\"");  // no ProductInfo
  EXPECT_FALSE(OlderRegistryEntries::runValueExists(L"Zelo"));
  EXPECT_FALSE(zelotest::pathExists(desktop() + L"\\Zelo Corvid.lnk"));
  EXPECT_FALSE(OlderRegistryEntries::keyExists(installed::kUninstallKey));
  // Deletes the key in case the removal left it, so that no later test finds it.
  RegDeleteTreeW(HKEY_CURRENT_USER, installed::kUninstallKey);
}

TEST_F(FileCleanerTest, FirstReportsAreTheUninstallerAndTheTwoPrograms) {
  // With no extra files the listener gets six items and then the finish. The uninstaller comes
  // first, then the two companion programs from the version folder.
  OlderInstallation install(0);
  struct Listener : ZeloUninstallListener {
    void onRunning() override {}
    void onReady() override {}
    void onProgress(const std::wstring& item, int, int) override { items.push_back(item); }
    void onFinished() override { items.push_back(L"finished"); }
    std::vector<std::wstring> items;
  } listener;
  ZeloFileCleaner cleaner(&listener, paths());
  cleaner.setPath(install.path());
  // The items are read right after run(false) returns, so every listener call has been made by
  // then.
  cleaner.run(false);
  ASSERT_EQ(listener.items.size(), 7u);
  EXPECT_EQ(listener.items[0], install.path() + L"UnInstall.exe");
  EXPECT_EQ(listener.items[1], install.path() + L"8.22.0.2\\setupmetrics.exe");
  EXPECT_EQ(listener.items[2], install.path() + L"8.22.0.2\\zelorun.exe");
  EXPECT_EQ(listener.items[6], L"finished");
}

TEST_F(FileCleanerTest, RemovalNeverDescendsIntoALinkedFolder) {
  OlderInstallation install;
  zelotest::TempFolder outside(L"outside");
  zelotest::writeTextFile(outside / L"precious.txt", "keep");
  const std::wstring link = install.folder() + L"\\res\\linked";
  zelotest::makeDirectoryLink(link, outside.path());
  // Skips the test where the link could not be made as a directory link.
  if (!uninstalltest::isDirectoryLink(link)) GTEST_SKIP() << "no directory links here";
  removeThrough(L"-silencedelete -path \"" + install.folder() + L"\"");
  // Where the system cannot remove the link alone, the link and its folder stay.
  EXPECT_EQ(zelotest::pathExists(install.folder()), !systemRemovesLinksItself());
  // Whatever becomes of the link, the folder it points to keeps its file.
  EXPECT_TRUE(zelotest::pathExists(outside / L"precious.txt"));
}

// A process started suspended has no module list yet, so its folder cannot be read.
class SuspendedProcess {
 public:
  // Starts the helper suspended. On failure the handles stay empty, pid stays 0 and running() is
  // false.
  SuspendedProcess() {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // CreateProcessW may write to its command line, so it gets a string's own writable storage.
    std::wstring commandLine = L"zelo_test_helper.exe sleep 60000";
    if (CreateProcessW(zelotest::helperProgram().c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                       CREATE_SUSPENDED, nullptr, nullptr, &startup, &info)) {
      process_.reset(info.hProcess);
      thread_.reset(info.hThread);
      pid_ = info.dwProcessId;
    }
  }
  ~SuspendedProcess() {
    // Ends the helper so that no suspended process outlives the test; the handles close after this
    // body runs.
    if (process_) TerminateProcess(process_.get(), 0);
  }
  DWORD pid() const { return pid_; }
  bool running() const {
    // A zero-length wait reports WAIT_TIMEOUT only while the process has not ended.
    return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
  }

 private:
  UniqueHandle process_;
  UniqueHandle thread_;
  DWORD pid_ = 0;
};

// With an empty path the programs would start by relative paths (from the uninstaller's folder)
// and every process whose folder cannot be read would match the empty folder and be ended.
TEST_F(FileCleanerTest, EmptyPathStopsBeforeAnyDeletion) {
  zelotest::TempFolder app(L"uninstaller");
  SHCreateDirectoryExW(nullptr, (app / L"8.22.0.2").c_str(), nullptr);
  for (const wchar_t* name : {L"setupmetrics.exe", L"zelorun.exe"})
    ASSERT_TRUE(CopyFileW(uninstalltest::standInProgram().c_str(),
                          (app / L"8.22.0.2\\" + name).c_str(), FALSE));
  SuspendedProcess unreadable;
  ASSERT_TRUE(unreadable.running());
  bool listed = false;
  // Checks the premise: the suspended helper is listed with an empty module path.
  for (const ProcessImage& image : runningProcesses())
    if (image.processId == unreadable.pid()) listed = image.modulePath.empty();
  EXPECT_TRUE(listed) << "the suspended helper's folder was readable";
  UninstallPaths paths = this->paths();
  // The uninstaller appears to run from the fake folder.
  paths.executable = app / L"uninstall.exe";

  zelotest::LogTail tail;
  // No listener, so nothing is reported.
  ZeloFileCleaner cleaner(nullptr, paths);
  cleaner.setPath(L"");
  cleaner.run(false);
  // Sets the current folder back to the test binaries' folder before any check.
  SetCurrentDirectoryW(zelotest::binFolder().c_str());
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::setPath, path is empty."));
  EXPECT_TRUE(tail.contains(L"Begin delete files, directory is "));
  // The run began, then took its error path and never reached the end line.
  EXPECT_TRUE(tail.contains(L"Exception case."));
  EXPECT_FALSE(tail.contains(L"End delete files."));
  EXPECT_FALSE(records_.ran(L"setupmetrics.exe"));
  EXPECT_FALSE(records_.ran(L"zelorun.exe"));
  // Still running: the empty folder matched no process, so none was ended.
  EXPECT_TRUE(unreadable.running());
}

// Between the check and the deletion the companion programs run for seconds; a folder swapped
// in meanwhile (here from the last progress report before them) is not the one that passed.
TEST_F(FileCleanerTest, FolderSwappedWhileTheProgramsRunIsLeft) {
  OlderInstallation install;
  const std::wstring moved = install.folder() + L" moved";
  struct Swapper : ZeloUninstallListener {
    void onRunning() override {}
    void onReady() override {}
    void onProgress(const std::wstring& item, int, int) override {
      // Acts only on the report for zelorun.exe, the last one before the programs run; 11 is the
      // length of that name.
      if (item.size() < 11 || item.compare(item.size() - 11, 11, L"zelorun.exe") != 0) return;
      // Moves the checked folder away and puts a new folder holding a user file in its place.
      swapped = MoveFileW(folder.c_str(), moved.c_str()) &&
                CreateDirectoryW(folder.c_str(), nullptr) &&
                zelotest::writeTextFile(folder + L"\\letter.txt", "user data");
    }
    void onFinished() override { finished = true; }
    std::wstring folder, moved;
    bool swapped = false, finished = false;
  } swapper;
  swapper.folder = install.folder();
  swapper.moved = moved;

  zelotest::LogTail tail;
  ZeloFileCleaner cleaner(&swapper, paths());
  cleaner.setPath(install.path());
  cleaner.run(false);
  // Checks the premise that the swap happened.
  ASSERT_TRUE(swapper.swapped);
  EXPECT_TRUE(zelotest::pathExists(install.folder() + L"\\letter.txt"));
  // The checked folder, moved aside, is left untouched as well.
  EXPECT_TRUE(zelotest::pathExists(moved + L"\\Uninstall.exe"));
  // The refusal ends the run without a finish report.
  EXPECT_FALSE(swapper.finished);
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, refuse to remove " + install.path() +
                            L", it is no longer the folder that was checked."))
      << tail.last();
  // The deletion never began for that path.
  EXPECT_FALSE(tail.contains(L"Begin delete files, directory is " + install.path()));
}

namespace {

struct ProductIdCase {
  const char* name;
  const char* firstLine;  // nullptr: no ProductInfo.txt at all
  int id;
};

// Each row gives the first line of ProductInfo.txt and the id expected; the id=99 on the second
// line is never taken.
const ProductIdCase kProductIdCases[] = {
    {"MissingFileGivesOne", nullptr, 1},
    {"LeadingZeroIsDecimal", "productid=07", 7},
    {"TextGivesOne", "productid=abc", 1},
    {"ZeroGivesOne", "productid=0", 1},
    {"DigitsStopAtTheFirstOtherCharacter", "id=42abc", 42},
    {"NoEqualsGivesOne", "productid 5", 1},
    {"OnlyTheFirstEqualsCounts", "a=3=4", 3},
    {"NegativeIsTaken", "id=-5", -5},
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const ProductIdCase& row, std::ostream* out) { *out << row.name; }

class ProductIdTest : public ::testing::TestWithParam<ProductIdCase> {};

}  // namespace

TEST_P(ProductIdTest, ReadFromTheFirstLineOfProductInfo) {
  zelotest::TempFolder data(L"productinfo");
  // A null first line leaves the folder without the file.
  if (GetParam().firstLine)
    zelotest::writeTextFile(data / L"ProductInfo.txt",
                            std::string("\xEF\xBB\xBF") + GetParam().firstLine + "\r\nid=99\r\n");
  // readProductId takes the folder with a trailing backslash.
  EXPECT_EQ(readProductId(data.path() + L"\\"), GetParam().id);
}

// Each case is named by its row's name.
INSTANTIATE_TEST_SUITE_P(Lines, ProductIdTest, ::testing::ValuesIn(kProductIdCases),
                         [](const ::testing::TestParamInfo<ProductIdCase>& info) {
                           return std::string(info.param.name);
                         });
