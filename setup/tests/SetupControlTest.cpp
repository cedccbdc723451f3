/*
 * Tests ZeloSetupControl from the command line to the quit code, with RecordingSetupUI standing in
 * for the windows and ScriptedDecompressor for the extractor. A silent run (-silence) checks the
 * environment, picks the install folder and runs the script synchronously on the calling thread.
 * It then quits with a code read through takeQuitCode: 0 on success, -1 when another installer
 * holds the setup mutex, -3 for a refused or invalid folder, -4 when the product runs and -5 when
 * extraction fails. An interactive run checks on a worker thread and reports only through UI
 * calls, which tests await with waitCalls. Log lines are compared through LogTail, and registry
 * state comes from InstallerKeyTest.
 */
#include "setup/ZeloSetupControl.h"

#include "base/SpecialFolders.h"
#include "install/InstallRecord.h"
#include "setup/InstallFolder.h"
#include "setup/ZeloSetupCore.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/SetupFakes.h"
#include "testing/TestSupport.h"

#include <shlobj.h>

#include <gtest/gtest.h>

using zelotest::kNoQuit;
using zelotest::takeQuitCode;

namespace {
// The folder proposed when no earlier installation is recorded. It has no trailing backslash,
// while the extractor receives it with one.
std::wstring defaultFolder() {
  return specialFolderPath(CSIDL_PROGRAM_FILES) + L"\\tarsel\\OrviZelo";
}

class SetupControlTest : public InstallerKeyTest {
 protected:
  void SetUp() override {
    InstallerKeyTest::SetUp();
    // takeQuitCode hands out the stored code and clears it, so this call drops a code left by an
    // earlier test and each test's first read is its own.
    takeQuitCode();  // nothing left over from an earlier test
  }
  // A successful silent run performs the real install actions.
  void TearDown() override {
    // The controller owns the extractor, whose destructor stops it, so the worker has ended before
    // the traces written by the run are removed.
    control_.reset();
    removeInstallTraces();
    InstallerKeyTest::TearDown();
  }

  // A controller over the recording UI and an extractor that runs script.
  std::unique_ptr<ISetupUI> takeUi() {
    // ui_ keeps a raw pointer while the controller takes ownership, so ui_ is valid only until
    // control_ is reset or replaced.
    auto ui = std::make_unique<RecordingSetupUI>();
    ui_ = ui.get();
    return ui;
  }
  // Each call builds a new controller with a new extractor for the given script and replaces
  // control_, destroying the previous controller. ui_ and decompressor_ then point into the new
  // one.
  ZeloSetupControl& make(ScriptedDecompressor::Script script = nullptr) {
    auto decompressor = std::make_unique<ScriptedDecompressor>(std::move(script));
    decompressor_ = decompressor.get();
    control_ = std::make_unique<ZeloSetupControl>(takeUi(), std::move(decompressor));
    return *control_;
  }

  RecordingSetupUI* ui_ = nullptr;  // owned by the controller
  // Owned by the controller too, with the same lifetime as ui_.
  ScriptedDecompressor* decompressor_ = nullptr;
  std::unique_ptr<ZeloSetupControl> control_;
};

// Two progress steps out of 2, then the finish. An interactive run turns these into three UI
// calls, while a silent run turns them into none.
ScriptedDecompressor::Script finishWith(bool success) {
  return [success](ISetupNotify& n, ScriptedDecompressor&) {
    n.onProgress(0, 2);
    n.onProgress(1, 2);
    n.onDecompressFinish(success);
  };
}

}  // namespace

// With nothing after -silence there is no folder argument, so the default is used and the log says
// install model 1.
TEST_F(SetupControlTest, SilentAsLastTokenInstallsIntoTheDefaultFolder) {
  zelotest::LogTail tail;
  ZeloSetupControl& control = make(finishWith(true));
  control.startSetup(L"ZeloSetup.exe -silence");
  EXPECT_EQ(takeQuitCode(), 0);
  EXPECT_TRUE(control.isSilent());
  EXPECT_EQ(control.setupPath(), defaultFolder());
  EXPECT_EQ(decompressor_->targetDir(), defaultFolder() + L"\\");
  // Silent extraction runs through the synchronous entry point on the thread that called
  // startSetup.
  EXPECT_EQ(decompressor_->ranOn(), GetCurrentThreadId());
  EXPECT_FALSE(decompressor_->ranAsync());
  EXPECT_TRUE(ui_->calls().empty());  // a silent run posts nothing, progress included
  const std::vector<std::wstring> expected = {
      L"Initialized setup path is " + defaultFolder(),
      L"ZeloSetupControl::startSetup, install model is 1.",
      L"Check step finish, return [CR_Success].",
      L"Check result is CR_Success, and then prepare to decompress.",
      L"ZeloSetupControl::onDecompressFinish, success.",
      L"ZeloSetupCore::doAfterDecompress, decompress finished.",
  };
  std::vector<std::wstring> messages = tail.messages();
  // Only a prefix of the log is compared, because a successful run goes on to the real install
  // actions and logs more lines. Only the quit line at the end is fixed.
  ASSERT_GT(messages.size(), expected.size());
  EXPECT_EQ(std::vector<std::wstring>(messages.begin(), messages.begin() + expected.size()),
            expected);
  EXPECT_EQ(messages.back(), L"Quit application, exit code is 0");
}

// Each case checks one way of giving the folder: separated by a space or by '=', quoted with
// spaces, a drive root (which gets OrviZelo appended) and forward slashes (which become
// backslashes). Each case gets a fresh controller, and it is reset before the next one.
TEST_F(SetupControlTest, SilentFolderForms) {
  const struct {
    const wchar_t* commandLine;
    const wchar_t* target;
  } cases[] = {
      {L"ZeloSetup.exe -silence T:\\Apps\\Test", L"T:\\Apps\\Test\\"},
      {L"ZeloSetup.exe -silence=T:\\Apps\\Test", L"T:\\Apps\\Test\\"},
      {L"\"T:\\my setup\\ZeloSetup.exe\" -silence \"T:\\My Apps\\Zelo\"", L"T:\\My Apps\\Zelo\\"},
      {L"ZeloSetup.exe -silence T:\\", L"T:\\OrviZelo\\"},
      // Read as the validity rule reads it: never cut to the drive root.
      {L"ZeloSetup.exe -silence T:/Apps/Test", L"T:\\Apps\\Test\\"},
  };
  for (const auto& c : cases) {
    ZeloSetupControl& control = make(finishWith(true));
    control.startSetup(c.commandLine);
    EXPECT_EQ(takeQuitCode(), 0) << c.commandLine;
    EXPECT_EQ(control.core().installDir(), c.target) << c.commandLine;
    EXPECT_EQ(decompressor_->targetDir(), c.target) << c.commandLine;
    control_.reset();
  }
}

TEST_F(SetupControlTest, SilentDefaultComesFromThePreviousInstallation) {
  zelotest::TempFolder previous(L"previous");
  // An empty install record is enough for the folder to count as an installation, and setRootDir
  // points the product's RootDir value at it, so the silent default follows it.
  ASSERT_TRUE(writeInstallRecord(previous.path(), InstallRecord()));
  setRootDir(previous.path());
  ZeloSetupControl& control = make(finishWith(true));
  control.startSetup(L"ZeloSetup.exe -silence");
  EXPECT_EQ(takeQuitCode(), 0);
  EXPECT_EQ(decompressor_->targetDir(), previous.path() + L"\\");
}

// "RootDir" is the user's to write: naming a folder of the system, of the user or of another
// program, it is ignored and the default under Program Files is used instead.
TEST_F(SetupControlTest, PreviousFolderThatHoldsNoInstallationIsIgnored) {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring profile = specialFolderPath(CSIDL_PROFILE);
  zelotest::TempFolder other(L"other");  // another program's folder
  zelotest::writeTextFile(other / L"Other.exe", "x");
  // The rows cover the Windows folder with and without a trailing backslash, Program Files itself,
  // the profile and its parent, the system folders and their subfolders, and another program's
  // folder that holds an exe but no install record.
  const std::wstring rows[] = {
      windows, std::wstring(windows) + L"\\", specialFolderPath(CSIDL_PROGRAM_FILES), profile,
      profile.substr(0, profile.find_last_of(L'\\')),  // the folder of all profiles
      specialFolderPath(CSIDL_SYSTEM),
      std::wstring(windows) + L"\\inf",
      specialFolderPath(CSIDL_SYSTEM) + L"\\drivers",
      other.path(),
  };
  for (const std::wstring& stale : rows) {
    setRootDir(stale);
    zelotest::LogTail tail;
    ZeloSetupControl& control = make(finishWith(true));
    control.startSetup(L"ZeloSetup.exe -silence");
    EXPECT_EQ(takeQuitCode(), 0) << stale;
    EXPECT_EQ(decompressor_->targetDir(), specialFolderPath(CSIDL_PROGRAM_FILES) +
                                              L"\\tarsel\\OrviZelo\\")
        << stale;
    // The reason after the colon varies, so the test only checks that some line starts with this
    // prefix. rfind(prefix, 0) == 0 is a starts-with test.
    const std::wstring refused = L"ZeloSetupControl::initSetupPath, previous folder " + stale +
                                 L" not used: ";
    bool logged = false;
    for (const std::wstring& line : tail.messages()) logged |= line.rfind(refused, 0) == 0;
    EXPECT_TRUE(logged) << stale;
  }
}

// A folder whose removal would take the system's or the user's files with it is refused before
// anything is written: -3, and the extraction never starts.
TEST_F(SetupControlTest, SilentRunRefusesFoldersWhoseRemovalWouldHarm) {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  // System subfolders, the roots of Program Files, the profile, Documents and the application-data
  // folders, and OrviZelo placed inside Common Files or the common Microsoft data folder.
  const std::wstring rows[] = {
      std::wstring(windows) + L"\\inf",
      specialFolderPath(CSIDL_SYSTEM) + L"\\drivers",
      specialFolderPath(CSIDL_PROGRAM_FILES),
      specialFolderPath(CSIDL_PROGRAM_FILES_COMMON) + L"\\OrviZelo",
      specialFolderPath(CSIDL_PROFILE),
      specialFolderPath(CSIDL_PERSONAL),
      specialFolderPath(CSIDL_APPDATA),
      specialFolderPath(CSIDL_COMMON_APPDATA),
      specialFolderPath(CSIDL_COMMON_APPDATA) + L"\\Microsoft\\OrviZelo",
  };
  for (const std::wstring& folder : rows) {
    bool started = false;
    // The script only marks that extraction began, so the test can show that the -3 comes before
    // it.
    make([&](ISetupNotify&, ScriptedDecompressor&) { started = true; })
        .startSetup(L"ZeloSetup.exe -silence \"" + folder + L"\"");
    EXPECT_EQ(takeQuitCode(), -3) << folder;
    EXPECT_FALSE(started) << folder;
    control_.reset();
  }
  // Inside Program Files or Documents is where programs and users keep their own folders.
  for (const std::wstring& folder : {specialFolderPath(CSIDL_PROGRAM_FILES) + L"\\Apps\\Zelo",
                                     specialFolderPath(CSIDL_PERSONAL) + L"\\Zelo"}) {
    make(finishWith(true)).startSetup(L"ZeloSetup.exe -silence \"" + folder + L"\"");
    EXPECT_EQ(takeQuitCode(), 0) << folder;
    control_.reset();
  }
}

// A finish with false and a single failed file both give -5, and a running product gives -4. In
// every case the quit line is the last one logged.
TEST_F(SetupControlTest, SilentExitCodeFollowsTheExtraction) {
  const struct {
    const char* what;
    ScriptedDecompressor::Script script;
    int code;
  } cases[] = {
      {"success", finishWith(true), 0},
      {"failure", finishWith(false), -5},
      {"product running", [](ISetupNotify& n, ScriptedDecompressor&) { n.onZeloRunning(); }, -4},
      {"file failed", [](ISetupNotify& n, ScriptedDecompressor&) { n.onDecompressFail(L"a.dll"); },
       -5},
  };
  for (const auto& c : cases) {
    zelotest::LogTail tail;
    make(c.script).startSetup(L"ZeloSetup.exe -silence T:\\Apps");
    EXPECT_EQ(takeQuitCode(), c.code) << c.what;
    EXPECT_EQ(tail.last(), L"Quit application, exit code is " + std::to_wstring(c.code))
        << c.what;
    control_.reset();
  }
}

TEST_F(SetupControlTest, SilentInvalidFolderQuitsBeforeAnyExtraction) {
  // The '|' character cannot appear in a Windows path, so the folder is invalid and the run quits
  // with -3 before the extractor runs even once.
  make(finishWith(true)).startSetup(L"ZeloSetup.exe -silence T:\\Apps\\a|b");
  EXPECT_EQ(takeQuitCode(), -3);
  EXPECT_EQ(decompressor_->runs(), 0);
}

TEST_F(SetupControlTest, SilentWhileAnotherInstallerRunsQuitsWithMinusOne) {
  zelotest::HelperProcess other;
  // A helper process holds the installer's named mutex, which the check looks for.
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  zelotest::LogTail tail;
  make(finishWith(true)).startSetup(L"ZeloSetup.exe -silence T:\\Apps");
  EXPECT_EQ(takeQuitCode(), -1);
  EXPECT_EQ(decompressor_->runs(), 0);
  // The check stops at CR_SetupExist, and neither a decompress step nor a wizard follows before
  // the quit.
  const std::vector<std::wstring> expected = {
      L"ZeloSetupControl::startSetup, install model is 1.",
      L"Check step, _isSetupExist return false [CR_SetupExist].",
      L"Check result is CR_SetupExist",
      L"Quit application, exit code is -1",
  };
  EXPECT_EQ(tail.messages(), expected);
}

TEST_F(SetupControlTest, OptionInCapitalsIsInteractive) {
  ZeloSetupControl& control = make();
  // The option is matched with its exact letter case, so -SILENCE is not recognised and the run is
  // interactive, beginning with the check window.
  control.startSetup(L"ZeloSetup.exe -SILENCE T:\\Apps");
  EXPECT_FALSE(control.isSilent());
  ASSERT_TRUE(ui_->waitCalls(2));
  EXPECT_EQ(ui_->calls()[0], L"showCheckUI");
}

// Without -silence the log says install model 0, and the folder is set up before the asynchronous
// check. The two UI calls come from the worker thread.
TEST_F(SetupControlTest, InteractiveChecksOnAWorkerAndAsksForTheWizard) {
  zelotest::LogTail tail;
  ZeloSetupControl& control = make();
  control.startSetup(L"ZeloSetup.exe");
  ASSERT_TRUE(ui_->waitCalls(2));
  EXPECT_EQ(ui_->calls(), (std::vector<std::wstring>{L"showCheckUI", L"onPrepareShowMainUI"}));
  EXPECT_EQ(control.setupPath(), defaultFolder());  // where the wizard opens
  EXPECT_NE(ui_->lastThread(), GetCurrentThreadId());
  // Ends the check worker before the log is compared. The interactive run sets no quit code, so
  // kNoQuit is expected.
  control.stopCheck();
  const std::vector<std::wstring> expected = {
      L"ZeloSetupControl::startSetup, install model is 0.",
      L"Initialized setup path is " + defaultFolder(),
      L"Async check environment.",
      L"Check step finish, return [CR_Success].",
      L"Check result is CR_Success, and then prepare to decompress.",
  };
  EXPECT_EQ(tail.messages(), expected);
  EXPECT_EQ(takeQuitCode(), kNoQuit);
}

TEST_F(SetupControlTest, InteractiveCheckFindsAnotherInstaller) {
  zelotest::HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  make().startSetup(L"ZeloSetup.exe");
  ASSERT_TRUE(ui_->waitCalls(2));
  // The second UI call is the another-installer window in place of the wizard.
  EXPECT_EQ(ui_->calls()[1], L"onShowSetupExist");
}

// The second installer finds the mutex even while the first one is still on its check window.
TEST_F(SetupControlTest, SecondInstallerInTheSameSessionFindsTheFirst) {
  // control_ stays alive until TearDown, so stopping its check does not release the mutex, and the
  // second controller's silent run finds it and quits with -1.
  make().startSetup(L"ZeloSetup.exe");
  ASSERT_TRUE(ui_->waitCalls(2));
  control_->stopCheck();
  ZeloSetupControl second(std::make_unique<RecordingSetupUI>(),
                          std::make_unique<ScriptedDecompressor>(nullptr));
  second.startSetup(L"ZeloSetup.exe -silence T:\\Apps");
  EXPECT_EQ(takeQuitCode(), -1);
}

TEST_F(SetupControlTest, InteractiveExtractionReportsThroughTheUIFromTheWorker) {
  ZeloSetupControl& control = make(finishWith(true));
  // A drive root given as the folder: setupPath keeps it as given, while the core's install
  // directory appends OrviZelo.
  control.setSetupPath(InstallFolder(L"T:\\", 0));
  EXPECT_EQ(control.setupPath(), L"T:\\");
  EXPECT_EQ(control.core().installDir(), L"T:\\OrviZelo\\");
  // Extraction runs through execute on a worker, so the notifications reach the UI from that
  // thread as three recorded calls.
  control.startDecompress(true);
  ASSERT_TRUE(ui_->waitCalls(3));
  EXPECT_EQ(ui_->calls(), (std::vector<std::wstring>{L"onShowProgress 0/2", L"onShowProgress 1/2",
                                                     L"onDecompressFinish"}));
  EXPECT_NE(ui_->lastThread(), GetCurrentThreadId());
  EXPECT_TRUE(decompressor_->ranAsync());
  EXPECT_EQ(decompressor_->targetDir(), L"T:\\OrviZelo\\");
}

TEST_F(SetupControlTest, InteractiveFailuresBecomeWindowMessages) {
  // Each notification maps to one UI call: running product to onShowZeloRunning, a failed file to
  // the retry window, and a finish with false to onQuitSetup.
  make([](ISetupNotify& n, ScriptedDecompressor&) {
    n.onZeloRunning();
    n.onDecompressFail(L"x.dll");
    n.onDecompressFinish(false);
  }).startDecompress(true);
  ASSERT_TRUE(ui_->waitCalls(3));
  EXPECT_EQ(ui_->calls(), (std::vector<std::wstring>{L"onShowZeloRunning", L"onShowRetryUI",
                                                     L"onQuitSetup"}));
}

// The wizard's cancel while the extractor waits for the user: the worker returns unreported.
TEST_F(SetupControlTest, StopWhileWaitingForTheUserEndsWithoutFinish) {
  // The script blocks after its first notification. stopDecompress wakes it and the script returns
  // without a finish, so only one call is ever recorded.
  ZeloSetupControl& control = make([](ISetupNotify& n, ScriptedDecompressor& self) {
    n.onZeloRunning();
    self.waitForTheUser();
  });
  control.startDecompress(true);
  ASSERT_TRUE(ui_->waitCalls(1));
  control.stopDecompress();
  EXPECT_EQ(ui_->calls(), std::vector<std::wstring>{L"onShowZeloRunning"});
  EXPECT_FALSE(decompressor_->isRunning());
}

TEST_F(SetupControlTest, ForceQuitReachesTheExtractor) {
  zelotest::LogTail tail;
  ZeloSetupControl& control = make();
  // forceQuit sets the extractor's request flag and logs the request.
  control.forceQuit();
  EXPECT_TRUE(decompressor_->isForceQuitRequested());
  EXPECT_TRUE(tail.contains(L"ZeloSetupDecompressor::forceQuit, User want to force quit app."));
}

TEST_F(SetupControlTest, RecheckRunsTheCheckAgain) {
  ZeloSetupControl& control = make();
  control.startSetup(L"ZeloSetup.exe");
  ASSERT_TRUE(ui_->waitCalls(2));
  // The check runs again on a worker and ends once more in the wizard call, the third call in all.
  control.recheck();
  ASSERT_TRUE(ui_->waitCalls(3));
  EXPECT_EQ(ui_->calls()[2], L"onPrepareShowMainUI");
}
