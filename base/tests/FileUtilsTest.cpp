/*
 * Tests setAsideFile, which moves a file to the same name with ".old" added, and
 * deleteDirContents, which empties a folder but keeps it. The cases cover an older ".old" file in
 * the way, a file held open by a helper process and a 257-character path. They also cover a
 * missing file or folder, nested and read-only entries, and directory links whose targets must
 * survive.
 */
#include "base/FileUtils.h"

#include "testing/DirectoryLink.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

void writeText(const std::wstring& path, const std::string& text) {
  // A fatal assertion here returns from this helper only, and the calling test goes on.
  ASSERT_TRUE(zelotest::writeTextFile(path, text));
}

std::string readText(const std::wstring& path) {
  std::vector<uint8_t> bytes = zelotest::readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(SetAsideFile, MovesAFileThatIsNotLockedAnyway) {
  TempFolder dir(L"aside");
  writeText(dir / L"OrviZelo.exe", "new");
  // The older ".old" file is replaced, as the check on its content shows.
  writeText(dir / L"OrviZelo.exe.old", "older");
  EXPECT_TRUE(setAsideFile(dir / L"OrviZelo.exe"));
  EXPECT_FALSE(pathExists(dir / L"OrviZelo.exe"));
  EXPECT_EQ(readText(dir / L"OrviZelo.exe.old"), "new");
}

// A running program's file is open with delete sharing, which allows the rename.
TEST(SetAsideFile, MovesAFileHeldOpenByAnotherProcess) {
  TempFolder dir(L"aside");
  writeText(dir / L"OrviZelo.exe", "held");
  HelperProcess holder;
  // The share mode goes to the helper as a decimal number. FILE_SHARE_DELETE is the part that
  // permits the rename.
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_DELETE;
  ASSERT_TRUE(holder.start(zelotest::helperProgram(),
                           L"helper hold-file \"" + (dir / L"OrviZelo.exe") + L"\" " +
                               std::to_wstring(share),
                           true));
  EXPECT_TRUE(setAsideFile(dir / L"OrviZelo.exe"));
  EXPECT_FALSE(pathExists(dir / L"OrviZelo.exe"));
  EXPECT_EQ(readText(dir / L"OrviZelo.exe.old"), "held");
  // The name is free again for the new file.
  writeText(dir / L"OrviZelo.exe", "new");
  EXPECT_EQ(holder.release(), 0);
}

// Cutting the names at 258 characters would rename another file, or to another name.
TEST(SetAsideFile, LongNamesAreUsedWhole) {
  TempFolder dir(L"aside");
  std::wstring path = dir.path() + L"\\";
  // Pads with 'n' to 257 characters in all, so the ".old" name has 261, one past MAX_PATH.
  path += std::wstring(257 - path.size(), L'n');
  ASSERT_EQ(path.size(), 257u);
  writeText(path, "long");
  EXPECT_TRUE(setAsideFile(path));
  EXPECT_EQ(readText(path + L".old"), "long");
  EXPECT_FALSE(pathExists(path));
}

TEST(SetAsideFile, MissingFileFails) {
  TempFolder dir(L"aside");
  EXPECT_FALSE(setAsideFile(dir / L"missing.dll"));
  EXPECT_FALSE(pathExists(dir / L"missing.dll.old"));
}

TEST(DeleteDirContents, LeavesOnlyTheFolderItself) {
  TempFolder dir(L"contents");
  CreateDirectoryW((dir / L"a").c_str(), nullptr);
  CreateDirectoryW((dir / L"a\\b").c_str(), nullptr);
  writeText(dir / L"a\\b\\deep.txt", "x");
  writeText(dir / L"a\\file.txt", "x");
  writeText(dir / L"top.txt", "x");
  writeText(dir / L"readonly.txt", "x");
  // A read-only file must go too.
  SetFileAttributesW((dir / L"readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  deleteDirContents(dir.path());
  EXPECT_TRUE(pathExists(dir.path()));
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((dir / L"*").c_str(), &entry);
  int entries = 0;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      // Counts entries other than "." and "..".
      if (wcscmp(entry.cFileName, L".") && wcscmp(entry.cFileName, L"..")) ++entries;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  EXPECT_EQ(entries, 0);
}

TEST(DeleteDirContents, MissingFolderIsNoError) {
  // Only the folder is missing: the test expects T:\bin to exist, so the drive itself is there.
  const std::wstring missing = L"T:\\" + zelotest::uniqueName(L"missing");
  deleteDirContents(missing);
  EXPECT_FALSE(pathExists(missing));  // returns without creating anything
  EXPECT_TRUE(pathExists(L"T:\\bin"));
}

TEST(DeleteDirContents, NeverFollowsADirectoryLink) {
  TempFolder dir(L"contents");
  TempFolder outside(L"outside");
  writeText(outside / L"precious.txt", "keep");
  std::wstring link = dir / L"link";
  // NOTE: Wine 8 answers TRUE here without making a link; only a link that exists counts.
  zelotest::makeDirectoryLink(link, outside.path());
  const DWORD attributes = GetFileAttributesW(link.c_str());
  // Runs only where a link was really made and shows the reparse attribute.
  if (attributes == INVALID_FILE_ATTRIBUTES || !isReparsePoint(attributes))
    GTEST_SKIP() << "directory links cannot be made here";
  // An empty folder behind a link is the user's as well.
  TempFolder emptyOutside(L"outside");
  ASSERT_TRUE(zelotest::makeDirectoryLink(dir / L"toEmpty", emptyOutside.path()));
  deleteDirContents(dir.path());
  // Whether the link itself remains depends on systemRemovesLinksItself. The target's file must
  // stay either way.
  EXPECT_EQ(pathExists(link), !systemRemovesLinksItself());
  EXPECT_EQ(readText(outside / L"precious.txt"), "keep");
  // The empty target folder is kept too.
  EXPECT_TRUE(pathExists(emptyOutside.path()));
}
