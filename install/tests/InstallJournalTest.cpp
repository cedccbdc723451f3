/*
 * Tests InstallJournal on a temporary folder that holds a file and a folder. change() begins a
 * journal in a data folder, moves both aside, records the new paths and creates them. After that,
 * rollBack must restore the starting state, commit must keep the changes and drop the journal
 * file, and recoverInstallJournal must roll back the journal a killed run left.
 */
#include "install/InstallJournal.h"

#include "testing/TestSupport.h"

#include <shlobj.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

std::string text(const std::wstring& path) {
  const std::vector<uint8_t> bytes = zelotest::readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

class InstallJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The starting state that expectAsBefore checks: old.txt holding "old" and version\\in.txt
    // holding "in".
    zelotest::writeTextFile(root_ / L"old.txt", "old");
    CreateDirectoryW((root_ / L"version").c_str(), nullptr);
    zelotest::writeTextFile(root_ / L"version\\in.txt", "in");
  }
  // A run's changes: a file replaced, a folder removed, a file and a folder tree created.
  void change(InstallJournal& journal) {
    ASSERT_TRUE(journal.begin(data()));
    ASSERT_TRUE(journal.moveAside(root_ / L"old.txt", root_.path()));
    // Noted as created before it is written, so a rollback deletes the new file before putting the
    // old one back.
    ASSERT_TRUE(journal.noteCreated(root_ / L"old.txt"));
    zelotest::writeTextFile(root_ / L"old.txt", "new");
    ASSERT_TRUE(journal.moveAside(root_ / L"version", root_.path()));
    // Only the file is noted, yet expectAsBefore wants "made" gone too, so a rollback also removes
    // the folders created above it.
    ASSERT_TRUE(journal.noteCreated(root_ / L"made\\deep\\file.txt"));
    SHCreateDirectoryExW(nullptr, (root_ / L"made\\deep").c_str(), nullptr);
    zelotest::writeTextFile(root_ / L"made\\deep\\file.txt", "made");
  }
  void expectAsBefore() {
    EXPECT_EQ(text(root_ / L"old.txt"), "old");
    EXPECT_EQ(text(root_ / L"version\\in.txt"), "in");
    EXPECT_FALSE(zelotest::pathExists(root_ / L"made"));
    EXPECT_FALSE(zelotest::pathExists(data()));  // created for the journal, gone with it
    WIN32_FIND_DATAW entry;
    // Backups are looked for in root_ under the "~OrviZelo.undo" prefix; none may outlive a
    // rollback.
    HANDLE find = FindFirstFileW((root_ / L"~OrviZelo.undo*").c_str(), &entry);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "a backup folder is left";
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
  }
  std::wstring data() const { return holder_ / L"data"; }

  zelotest::TempFolder root_{L"journal"};
  zelotest::TempFolder holder_{L"journaldata"};
};

}  // namespace

TEST_F(InstallJournalTest, RollBackUndoesEveryChange) {
  InstallJournal journal;
  change(journal);
  journal.rollBack();
  expectAsBefore();
}

TEST_F(InstallJournalTest, CommitKeepsTheChangesAndDropsTheBackups) {
  InstallJournal journal;
  change(journal);
  journal.commit();
  EXPECT_EQ(text(root_ / L"old.txt"), "new");
  EXPECT_FALSE(zelotest::pathExists(root_ / L"version"));
  EXPECT_FALSE(zelotest::pathExists(data() + L"\\InstallJournal.txt"));
  EXPECT_TRUE(zelotest::pathExists(root_ / L"made\\deep\\file.txt"));
}

// A run killed part-way leaves its journal, its last line perhaps cut short; the next run rolls
// it back.
TEST_F(InstallJournalTest, JournalOfACutShortRunIsRolledBack) {
  {
    InstallJournal journal;
    change(journal);
  }  // killed: neither committed nor rolled back
  HANDLE file = CreateFileW((data() + L"\\InstallJournal.txt").c_str(), FILE_APPEND_DATA, 0,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  // Nine bytes forming a record with no line end, as a write cut off by the kill would leave;
  // recovery must still succeed.
  WriteFile(file, "C\tT:\\half", 9, &written, nullptr);  // no line end: cut short
  CloseHandle(file);
  EXPECT_TRUE(recoverInstallJournal(data()));
  expectAsBefore();
  // The journal is gone after recovery, so a second call finds nothing and returns false.
  EXPECT_FALSE(recoverInstallJournal(data()));
}
