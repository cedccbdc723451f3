/*
 * Tests how the uninstaller moves itself out of the folder it removes. A copy of the recorder
 * program stands in as the uninstaller, so the relocated copy writes the command line it received
 * into a record file beside itself. The fixture copies the recorder into an app folder in SetUp
 * and builds each controller with a recording UI and the executable path under test. Cases cover
 * the GUID folder name, the emptying of the relocation folder, a copy that cannot be made or
 * started, the prompt's confirmation, a retry after a running product, and a linked relocation
 * folder. One test apart from the fixture checks that the product counts only when it runs from
 * the given folder.
 */
#include "uninstall/ZeloUninstallControl.h"

#include "testing/DirectoryLink.h"
#include "testing/TestSupport.h"
#include "uninstall/ZeloProcessChecker.h"
#include "uninstall/ZeloUninstallCore.h"
#include "uninstall/tests/RecordingUninstallUI.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

using uninstalltest::relocatedCopies;
using uninstalltest::waitForFile;

using uninstalltest::kNoQuit;
using uninstalltest::takeQuitCode;

namespace {

// "{8-4-4-4-12 hex digits}", as StringFromGUID2 writes it.
bool isGuidText(const std::wstring& name) {
  // 38 characters: two braces, 32 hex digits and four dashes, with the dashes at positions 9, 14,
  // 19 and 24.
  if (name.size() != 38 || name.front() != L'{' || name.back() != L'}') return false;
  for (size_t i = 1; i < 37; ++i) {
    bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? name[i] != L'-' : !iswxdigit(name[i])) return false;
  }
  return true;
}

// Returns the text up to the first newline, or the whole text when it has none.
std::wstring firstRecordLine(const std::wstring& record) {
  std::wstring text = zelotest::readUtf16File(record);
  return text.substr(0, text.find(L'\n'));
}

// The uninstaller "running" from an application folder: a copy of the recorder, so that the
// relocated copy tells what it was started with.
class RelocationTest : public uninstalltest::UninstallTest {
 protected:
  // Clears any earlier quit code and puts the recorder into the app folder as Uninstall.exe.
  void SetUp() override {
    takeQuitCode();
    CopyFileW(zelotest::recorderProgram().c_str(), (app_ / L"Uninstall.exe").c_str(), FALSE);
  }

  // Replaces any earlier controller; ui_ stays valid while control_ holds the recorder.
  ZeloUninstallControl& make(const std::wstring& executable) {
    auto ui = std::make_unique<RecordingUninstallUI>();
    ui_ = ui.get();
    UninstallPaths paths = this->paths();
    paths.executable = executable;
    control_ = std::make_unique<ZeloUninstallControl>(std::move(ui), paths);
    return *control_;
  }
  // No trailing backslash, so copies are compared against this path plus one separator.
  std::wstring relocation() const { return dataRoot() + L"setup\\uninstall"; }

  zelotest::TempFolder app_{L"app folder"};
  RecordingUninstallUI* ui_ = nullptr;
  std::unique_ptr<ZeloUninstallControl> control_;
};

}  // namespace

TEST_F(RelocationTest, SilentStartRunsItsCopyFromAFreshGuidFolder) {
  zelotest::LogTail tail;
  make(app_ / L"Uninstall.exe").uninstall(L"\"" + app_.path() + L"\\Uninstall.exe\" -silence");
  EXPECT_EQ(takeQuitCode(), 0);

  std::vector<std::wstring> copies = relocatedCopies(dataRoot());
  ASSERT_EQ(copies.size(), 1u);
  // The copy's folder name, after the relocation folder and its separator, must be a GUID.
  EXPECT_TRUE(isGuidText(copies[0].substr(relocation().size() + 1))) << copies[0];
  // The record appears only once the started copy has run, so the test waits for it.
  ASSERT_TRUE(waitForFile(copies[0] + L"\\uninstall.exe.record"));
  // No program name comes before the options, and the quoted path has no trailing backslash.
  EXPECT_EQ(firstRecordLine(copies[0] + L"\\uninstall.exe.record"),
            L"-silencedelete -path \"" + app_.path() + L"\"");
  // The whole log of a silent start, in order: nothing else is written.
  const std::vector<std::wstring> expected = {
      L"ZeloUninstallControl::uninstall, run model is 1.",
      L"ZeloUninstallControl::_initPath, current path is : " + app_.path() + L"\\",
      L"ZeloUninstallCore::setPath, path is " + app_.path() + L"\\",
      L"para is -silencedelete -path \"" + app_.path() + L"\"",
  };
  EXPECT_EQ(tail.messages(), expected);
  // A silent start shows nothing.
  EXPECT_TRUE(ui_->calls().empty());
}

TEST_F(RelocationTest, NextRelocationEmptiesTheRelocationFolder) {
  // A leftover copy folder with a nested folder, and a stray file, stand for earlier relocations.
  const std::wstring old = relocation() + L"\\{00000000-0000-0000-0000-000000000000}";
  SHCreateDirectoryExW(nullptr, (old + L"\\nested").c_str(), nullptr);
  zelotest::writeTextFile(old + L"\\uninstall.exe", "earlier copy");
  zelotest::writeTextFile(relocation() + L"\\stray.txt", "x");

  make(app_ / L"Uninstall.exe").uninstall(L"Uninstall.exe -silence");
  EXPECT_EQ(takeQuitCode(), 0);
  std::vector<std::wstring> copies = relocatedCopies(dataRoot());
  ASSERT_EQ(copies.size(), 1u);
  // The new copy gets a fresh folder, not the leftover one.
  EXPECT_NE(copies[0], old);
  ASSERT_TRUE(waitForFile(copies[0] + L"\\uninstall.exe.record"));
  EXPECT_FALSE(zelotest::pathExists(relocation() + L"\\stray.txt"));
}

// A script must not be told that an uninstallation is under way when none is.
TEST_F(RelocationTest, SilentStartExitsWithOneWhenItsCopyCannotBeMade) {
  zelotest::LogTail tail;
  // The executable does not exist, so both the copy and the start fail with error 2, file not
  // found.
  make(app_ / L"missing.exe").uninstall(L"Uninstall.exe -silence");
  EXPECT_EQ(takeQuitCode(), ZeloUninstallControl::kRelocationFailedCode);
  std::vector<std::wstring> copies = relocatedCopies(dataRoot());
  // The GUID folder is still created before the copy fails.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(tail.contains(
      L"ZeloUninstallCore::prepareUninstall, copy file fail dest file is " + copies[0] +
      L"\\uninstall.exe, last error is 2"));
  EXPECT_TRUE(tail.contains(L"runExeFile, CreateProcess return false, last error is 2."));
  EXPECT_TRUE(
      tail.contains(L"ZeloUninstallControl::uninstall, relocation failed, exit code is 1."));
}

TEST_F(RelocationTest, SilentStartExitsWithOneWhenItsCopyCannotStart) {
  // A text file named .exe, so the copy is made but cannot start.
  zelotest::writeTextFile(app_ / L"not a program.exe", "plain text");
  make(app_ / L"not a program.exe").uninstall(L"Uninstall.exe -silence");
  EXPECT_EQ(takeQuitCode(), ZeloUninstallControl::kRelocationFailedCode);
}

// The prompt's OK: the check finds no product, closes the prompt and relocates with "-delete".
TEST_F(RelocationTest, ConfirmedPromptRelocatesWithDelete) {
  ZeloUninstallControl& control = make(app_ / L"Uninstall.exe");
  control.uninstall(L"Uninstall.exe");
  // Runs the check as the prompt's OK would.
  control.startCheck();
  ASSERT_TRUE(ui_->waitFor(L"closePrompt"));
  EXPECT_EQ(control.exitCode(0), 0);  // the prompt's closing has ended the loop: relocates
  std::vector<std::wstring> copies = relocatedCopies(dataRoot());
  ASSERT_EQ(copies.size(), 1u);
  ASSERT_TRUE(waitForFile(copies[0] + L"\\uninstall.exe.record"));
  EXPECT_EQ(firstRecordLine(copies[0] + L"\\uninstall.exe.record"),
            L"-delete -path \"" + app_.path() + L"\"");
  EXPECT_EQ(takeQuitCode(), kNoQuit);  // the prompt window's closing ends the first process
}

TEST_F(RelocationTest, RunningProductParksTheCheckUntilARetryFindsItGone) {
  CopyFileW(zelotest::helperProgram().c_str(), (app_ / L"Zelo.exe").c_str(), FALSE);
  zelotest::HelperProcess product;
  ASSERT_TRUE(product.start(app_ / L"Zelo.exe", L"Zelo.exe sleep 60000", false));
  ZeloUninstallControl& control = make(app_ / L"Uninstall.exe");
  control.uninstall(L"Uninstall.exe");
  control.startCheck();
  // The check finds the product running and parks instead of closing the prompt.
  ASSERT_TRUE(ui_->waitFor(L"productRunning"));

  product.kill();
  control.startCheck();  // the retry: the parked run is stopped, a fresh one starts
  ASSERT_TRUE(ui_->waitFor(L"closePrompt"));
  // Only one productRunning: the parked run reports nothing more once it is stopped.
  const std::vector<std::wstring> expected = {L"showPromptWindow", L"productRunning",
                                              L"closePrompt"};
  EXPECT_EQ(ui_->calls(), expected);
  EXPECT_EQ(control.exitCode(0), 0);
  std::vector<std::wstring> copies = relocatedCopies(dataRoot());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(waitForFile(copies[0] + L"\\uninstall.exe.record"));
}

TEST(ProcessChecker, ProductCountsOnlyWhenRunningFromTheInstallFolder) {
  zelotest::TempFolder installed(L"installed"), elsewhere(L"elsewhere");
  CopyFileW(zelotest::helperProgram().c_str(), (elsewhere / L"Zelo.exe").c_str(), FALSE);
  zelotest::HelperProcess product;
  ASSERT_TRUE(product.start(elsewhere / L"Zelo.exe", L"Zelo.exe sleep 60000", false));
  // The folders are given with a trailing backslash; a product running from another folder does
  // not count.
  EXPECT_FALSE(ZeloProcessChecker::isProductRunning(installed.path() + L"\\"));
  EXPECT_TRUE(ZeloProcessChecker::isProductRunning(elsewhere.path() + L"\\"));
  product.kill();
}

// The relocation folder is emptied before each relocation: with a link at it or above it, the
// emptying would reach the folder the link points to. No relocation happens instead.
TEST_F(RelocationTest, LinkedRelocationFolderLeavesTheLinkedFolderUnchanged) {
  // Once with the link at the relocation folder itself, once at its parent.
  for (const wchar_t* linked : {L"setup\\uninstall", L"setup"}) {
    zelotest::TempFolder users(L"users files");
    ASSERT_TRUE(zelotest::writeTextFile(users / L"letter.txt", "dear"));
    SHCreateDirectoryExW(nullptr, (users / L"album").c_str(), nullptr);
    ASSERT_TRUE(zelotest::writeTextFile(users / L"album\\photo.jpg", "picture"));
    // Each round starts without the setup folder, so the link can be created.
    zelotest::removeTree(dataRoot() + L"setup");
    const std::wstring link = dataRoot() + linked;
    // Creates only the link's parent folder; the link itself takes the last part of the path.
    SHCreateDirectoryExW(nullptr, link.substr(0, link.find_last_of(L'\\')).c_str(), nullptr);
    ASSERT_TRUE(zelotest::makeDirectoryLink(link, users.path())) << linked;
    // A listing of the linked folder taken before the run, compared afterwards to show nothing in
    // it changed.
    const std::vector<std::wstring> before = uninstalltest::treeListing(users.path());

    zelotest::LogTail tail;
    make(app_ / L"Uninstall.exe").uninstall(L"\"" + app_.path() + L"\\Uninstall.exe\" -silence");
    EXPECT_EQ(takeQuitCode(), ZeloUninstallControl::kRelocationFailedCode) << linked;
    EXPECT_EQ(uninstalltest::treeListing(users.path()), before) << linked;
    const std::vector<std::wstring> lines = tail.messages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
      // rfind at position 0 tests for a prefix, since the reason after the colon may vary.
      return line.rfind(L"ZeloUninstallCore::prepareUninstall, no relocation: ", 0) == 0;
    }))
        << linked;
    // Drops the controller before the setup folder is removed.
    control_.reset();
    zelotest::removeTree(dataRoot() + L"setup");
  }
}
