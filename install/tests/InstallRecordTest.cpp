#include "install/InstallRecord.h"

#include "install/ProductInstallation.h"
#include "testing/TestSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

InstallRecord sample() {
  InstallRecord record;
  record.setCreatedFolder(true);
  record.addFolder(L"1.1.6.0");
  record.addFile(L"Uninstall.exe");
  record.addFile(L"1.1.6.0\\\u4e2d\u6587.dll");  // names beyond ASCII keep their characters
  return record;
}

}  // namespace

TEST(InstallRecord, ReadsBackWhatWasWritten) {
  zelotest::TempFolder folder(L"record");
  ASSERT_TRUE(writeInstallRecord(folder.path(), sample()));
  EXPECT_FALSE(zelotest::pathExists(folder / L"InstallRecord.txt.new"));
  InstallRecord read;
  ASSERT_TRUE(readInstallRecord(folder.path() + L"\\", &read));
  EXPECT_TRUE(read.createdFolder());
  EXPECT_EQ(read.folders(), sample().folders());
  EXPECT_EQ(read.files(), sample().files());
}

// Entries that would lead outside the folder are never taken, and a path is kept once.
TEST(InstallRecord, KeepsOnlyContainedPathsOnce) {
  InstallRecord record;
  for (const wchar_t* path : {L"..\\x.dll", L"a\\..\\..\\x", L"C:\\Windows\\x", L"\\x", L"a\\\\b",
                              L"x:stream", L"a\\", L"a.", L"", L"a/b"})
    record.addFile(path);
  EXPECT_TRUE(record.empty());
  record.addFile(L"Dir\\File.txt");
  record.addFile(L"dir\\FILE.TXT");
  EXPECT_EQ(record.files().size(), 1u);
}

// A record cut short or changed by hand is damaged as a whole: its uninstaller must not take
// a part of it for all of it.
TEST(InstallRecord, DamagedTextIsRefused) {
  const std::string whole = sample().serialize();
  InstallRecord read;
  ASSERT_TRUE(InstallRecord::parse(whole, &read));
  const std::string rows[] = {
      whole.substr(0, whole.size() - 1),                // no final line feed
      whole.substr(0, whole.find("end")),               // no closing count
      whole.substr(0, whole.find("F ")) + "end 3\n",    // count of more entries than there are
      "something else\n" + whole.substr(whole.find('\n') + 1),
      whole + "F extra.dll\n",                           // after the end
      std::string("OrviZelo install record 1\nfolder created\nF ..\\boot.ini\nend 1\n"),
      std::string(),
  };
  for (const std::string& text : rows) EXPECT_FALSE(InstallRecord::parse(text, &read)) << text;
}

TEST(InstallRecord, KeepExistingDropsWhatIsGone) {
  zelotest::TempFolder folder(L"record");
  zelotest::writeTextFile(folder / L"Uninstall.exe", "x");
  InstallRecord record = sample();
  record.keepExisting(folder.path());
  EXPECT_EQ(record.files(), std::vector<std::wstring>{L"Uninstall.exe"});
  EXPECT_TRUE(record.folders().empty());
  EXPECT_TRUE(record.createdFolder());
}

// Before installations kept records, an installation was known by all of its marks.
TEST(ProductInstallation, KnownByItsRecordOrAllItsMarks) {
  zelotest::TempFolder folder(L"marks");
  EXPECT_FALSE(isProductInstallation(folder.path()));
  zelotest::writeTextFile(folder / L"Uninstall.exe", "x");
  zelotest::writeTextFile(folder / L"OrviZelo.exe", "x");
  zelotest::writeTextFile(folder / L"Launcher.xml",
                          "<?xml version=\"1.0\"?>\n<LauncherInfo>\n    <VersionInfo No=\"1\" "
                          "zeloPath=\"1.1.6.0\"/>\n    <VersionInfo zeloPath=\"..\"/>\n"
                          "</LauncherInfo>\n");
  EXPECT_FALSE(isProductInstallation(folder.path()));  // the version folder is missing
  CreateDirectoryW((folder / L"1.1.6.0").c_str(), nullptr);
  InstallRecord marks;
  ASSERT_TRUE(holdsProductMarks(folder.path(), &marks));
  EXPECT_EQ(marks.files(),
            (std::vector<std::wstring>{L"Uninstall.exe", L"Launcher.xml", L"OrviZelo.exe"}));
  EXPECT_EQ(marks.folders(), std::vector<std::wstring>{L"1.1.6.0"});

  zelotest::TempFolder recorded(L"recorded");
  ASSERT_TRUE(writeInstallRecord(recorded.path(), InstallRecord()));
  EXPECT_TRUE(isProductInstallation(recorded.path()));
  zelotest::writeTextFile(recorded / L"InstallRecord.txt", "OrviZelo install record 1\n");
  EXPECT_FALSE(isProductInstallation(recorded.path()));
}
