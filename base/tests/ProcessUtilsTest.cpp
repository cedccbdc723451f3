/*
 * Tests runProcess, runExeFile and findProcessWindow by starting copies of a recorder program
 * placed at paths each test picks, then reading the record file the copy leaves beside itself.
 * Line one of that record is the command line the program received and line two its working
 * folder, so each test compares those lines with the quoting and folder it expects. Tests that do
 * not wait hold the recorder open through a named event and release it before the temporary folder
 * is removed. A helper process that opens a window with a known class checks the window lookup.
 */
#include "base/ProcessUtils.h"

#include "base/WinHandles.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

using zelotest::TempFolder;

namespace {

// A copy of the recorder at a path of the test's choosing; read() gives the two lines it wrote.
class Recorder {
 public:
  // Each test gets its own copy, so the path in the recorded command line is exactly the one the
  // test chose; FALSE lets the copy replace an existing file.
  explicit Recorder(std::wstring path) : path_(std::move(path)) {
    CopyFileW(zelotest::recorderProgram().c_str(), path_.c_str(), FALSE);
  }
  const std::wstring& path() const { return path_; }
  // Only the record's existence is checked.
  bool ran() const { return zelotest::pathExists(path_ + L".record"); }
  std::wstring commandLine() const { return line(0); }
  std::wstring workingDir() const { return line(1); }
  // The recorder runs on after runProcess returns when not waited for.
  bool waitRecord() const { return zelotest::waitUntil([this] { return ran(); }); }
  // The tests treat this file as the sign that the recorder has finished.
  bool done() const { return zelotest::pathExists(path_ + L".done"); }

 private:
  // Skips index newlines, then takes text up to the next one: for "cmd\ncwd\n" and index 1, start
  // becomes 4 and the result is "cwd".
  std::wstring line(int index) const {
    std::wstring text = zelotest::readUtf16File(path_ + L".record");
    size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find(L'\n', start) + 1;
    return text.substr(start, text.find(L'\n', start) - start);
  }
  std::wstring path_;
};

// A child started without a working folder inherits this process's folder, so this is the expected
// second line.
std::wstring currentDir() {
  wchar_t cwd[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, cwd);
  return cwd;
}

}  // namespace

TEST(RunProcess, WithArgumentQuotesBothAndUsesTheWorkingFolder) {
  TempFolder dir(L"runprocess");
  Recorder recorder(dir / L"setupmetrics.exe");
  runProcess(recorder.path(), L"-reg", dir.path().c_str(), true);
  ASSERT_TRUE(recorder.ran());
  // Path and argument are quoted separately, with one blank between them.
  EXPECT_EQ(recorder.commandLine(), L"\"" + recorder.path() + L"\" \"-reg\"");
  EXPECT_EQ(recorder.workingDir(), dir.path());
}

TEST(RunProcess, WithoutArgumentPassesThePathAloneUnquoted) {
  TempFolder dir(L"runprocess");
  Recorder recorder(dir / L"zelorun.exe");
  // Both argument and working folder are null.
  runProcess(recorder.path(), nullptr, nullptr, true);
  ASSERT_TRUE(recorder.ran());
  EXPECT_EQ(recorder.commandLine(), recorder.path());
  EXPECT_EQ(recorder.workingDir(), currentDir());
}

// Unquoted, "T:\...\Program Files\x.exe" would start "T:\...\Program.exe" if one exists.
TEST(RunProcess, PathWithBlanksNeverStartsAShorterPrefix) {
  TempFolder dir(L"runprocess");
  CreateDirectoryW((dir / L"Program Files").c_str(), nullptr);
  // This decoy sits where the first blank-separated word of the target's path would lead.
  Recorder decoy(dir / L"Program.exe");
  Recorder target(dir / L"Program Files\\zelorun.exe");
  runProcess(target.path(), nullptr, nullptr, true);
  EXPECT_TRUE(target.ran());
  EXPECT_FALSE(decoy.ran());
  // The recorded command line is still the bare path, yet the decoy stayed unstarted.
  EXPECT_EQ(target.commandLine(), target.path());
}

TEST(RunProcess, WithoutWaitReturnsWhileTheProgramRuns) {
  TempFolder dir(L"runprocess");
  Recorder recorder(dir / L"r.exe");
  // A unique name keeps tests that run at the same time from sharing one event.
  const std::wstring eventName = zelotest::uniqueName(L"zelo-recorder-release");
  // The event resets manually and starts unsignalled, so the recorder given "wait:<name>" stays
  // blocked until SetEvent.
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
  runProcess(recorder.path(), (L"wait:" + eventName).c_str(), nullptr, false);
  EXPECT_TRUE(recorder.waitRecord());
  EXPECT_FALSE(recorder.done());  // it waits for the event, so runProcess did not wait for it
  SetEvent(release);
  EXPECT_TRUE(zelotest::waitUntil([&] { return recorder.done(); }));  // ended before the folder goes
  CloseHandle(release);
}

TEST(RunProcess, MissingProgramIsSilent) {
  zelotest::LogTail tail;
  // A missing program leaves no log message from runProcess.
  runProcess(L"T:\\no\\such\\program.exe", L"-reg", nullptr, true);
  EXPECT_TRUE(tail.messages().empty());
}

TEST(RunExeFile, PassesTheCommandLineUnchangedWithoutWorkingFolder) {
  TempFolder dir(L"runexe");
  Recorder recorder(dir / L"uninstall.exe");
  EXPECT_TRUE(
      runExeFile(recorder.path(), L"-silencedelete -path \"C:\\Program Files\\x\"", true));
  ASSERT_TRUE(recorder.ran());
  // runExeFile passes this text as the whole command line, without the program path in front.
  EXPECT_EQ(recorder.commandLine(), L"-silencedelete -path \"C:\\Program Files\\x\"");
  EXPECT_EQ(recorder.workingDir(), currentDir());
}

TEST(RunExeFile, FailureIsLoggedWithTheSystemError) {
  zelotest::LogTail tail;
  EXPECT_FALSE(runExeFile(zelotest::binFolder() + L"\\no-such-program.exe", L"x", true));
  // Error 2 from CreateProcess appears in the single logged line.
  EXPECT_EQ(tail.messages(), std::vector<std::wstring>{
                                 L"runExeFile, CreateProcess return false, last error is 2."});
}

// The programs wait ten seconds; the test gives a shorter wait through the same parameter, to a
// program that runs until the test releases it, so only the time-out can end the wait.
TEST(RunExeFile, WaitGivesUpAfterItsTime) {
  // Fixes the default wait at ten seconds.
  EXPECT_EQ(kRunExeWaitMs, 10000u);
  TempFolder dir(L"runexe");
  Recorder recorder(dir / L"held.exe");
  const std::wstring eventName = zelotest::uniqueName(L"zelo-recorder-release");
  UniqueHandle release(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
  zelotest::LogTail tail;
  const DWORD start = GetTickCount();
  // The fifth argument sets the wait to 500 ms, and the call still returns true after timing out.
  EXPECT_TRUE(runExeFile(recorder.path(), L"wait:" + eventName, true, nullptr, 500));
  EXPECT_GE(GetTickCount() - start, 450u);  // the clock may step in 16 ms ticks
  EXPECT_TRUE(recorder.waitRecord());
  EXPECT_FALSE(recorder.done()) << "the program still runs: the wait gave up on its own";
  EXPECT_EQ(tail.messages(), std::vector<std::wstring>{L"runExeFile, WaitForSingleObject timeout."});
  SetEvent(release.get());
  EXPECT_TRUE(zelotest::waitUntil([&] { return recorder.done(); }));  // before the folder goes
}

TEST(FindProcessWindow, FindsTheWindowOfTheProcessByExactClass) {
  const std::wstring className = zelotest::uniqueName(L"ZeloTestClass");
  zelotest::HelperProcess helper;
  // The helper opens a window of the given class.
  ASSERT_TRUE(helper.start(zelotest::helperProgram(), L"helper window " + className, true));
  HWND window = findProcessWindow(helper.pid(), className);
  ASSERT_NE(window, nullptr);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  EXPECT_EQ(owner, helper.pid());

  std::wstring otherCase = className;
  // Changing only the case of the first letter must break the match, so the class compare is
  // case-sensitive.
  otherCase[0] = L'z';
  EXPECT_EQ(findProcessWindow(helper.pid(), otherCase), nullptr);
  // The same class looked up for this process finds nothing, so the search is limited to the given
  // process.
  EXPECT_EQ(findProcessWindow(GetCurrentProcessId(), className), nullptr);
}
