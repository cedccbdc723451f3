/*
 * Tests the data-folder helpers. It covers where the data root and the per-installation setup and
 * update folders lie, the space figures shown before installing, which folder names count as
 * plain, and which version folders Launcher.xml yields.
 */
#include "install/LauncherFile.h"
#include "setup/InstallDataFolders.h"

#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

using zelotest::TempFolder;

TEST(InstallDataFolders, FoldersOfAnInstallFolder) {
  // The folder under T: need not exist; only its path is used to derive the data folders.
  const std::wstring folder = L"T:\\" + zelotest::uniqueName(L"datafolders") + L"\\";
  EXPECT_EQ(dataRoot(), appDataFolder() + L"\\OrviZelo\\");
  EXPECT_TRUE(zelotest::pathExists(dataRoot()));
  // setupDataDir creates its folder, while updateDataDir only names one, as the two pathExists
  // checks show.
  const std::wstring setup = setupDataDir(folder);
  EXPECT_EQ(setup, dataRoot() + L"setup\\" + installKey(folder) + L"\\");
  EXPECT_TRUE(zelotest::pathExists(setup));
  EXPECT_EQ(updateDataDir(folder), dataRoot() + L"update\\" + installKey(folder) + L"\\");
  EXPECT_FALSE(zelotest::pathExists(updateDataDir(folder)));
  // A forward slash and a lower-case drive letter give the same key, so the spelling of the folder
  // does not matter.
  EXPECT_EQ(setupDataDir(L"t:/" + folder.substr(3)), setup);  // same folder, other spelling
  RemoveDirectoryW(setup.c_str());
}

TEST(InstallDataFolders, SpaceFigures) {
  const struct {
    // requiredSpaceMB counts four times the payload in whole MiB, rounded down. 262144 times 4 is
    // exactly 1 MiB and 262143 falls just short. 34867765 times 4 is 139471060 bytes, which is 133
    // MiB.
    uint64_t bytes;
    uint64_t mb;
    const wchar_t* text;
  } cases[] = {
      {34867765, 133, L"\u6240\u9700\u7a7a\u95f4\uff1a133M"},
      {0, 0, L"\u6240\u9700\u7a7a\u95f4\uff1a0M"},
      {262143, 0, L"\u6240\u9700\u7a7a\u95f4\uff1a0M"},
      {262144, 1, L"\u6240\u9700\u7a7a\u95f4\uff1a1M"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(requiredSpaceMB(c.bytes), c.mb) << c.bytes;
    EXPECT_EQ(requiredSpaceText(requiredSpaceMB(c.bytes)), c.text) << c.bytes;
  }
  // freeSpaceText takes MiB and shows GiB with two decimals: 2048 gives 2.00, and 1536.5 gives
  // 1.50.
  EXPECT_EQ(freeSpaceText(2048), L"\u53ef\u7528\u7a7a\u95f4\uff1a2.00G");
  EXPECT_EQ(freeSpaceText(1536.5), L"\u53ef\u7528\u7a7a\u95f4\uff1a1.50G");
  // hasEnoughSpace takes the free figure first, then the required one, and equal figures pass.
  EXPECT_TRUE(hasEnoughSpace(133, 133));
  EXPECT_FALSE(hasEnoughSpace(132.9, 133));
  EXPECT_EQ(archiveResourceBytes(), 0u);  // the test program carries no archive
}

// Four times a 1 GiB payload is 2^32 bytes, which wrapped to 0 MiB in 32-bit arithmetic and let
// the space check pass on any drive.
TEST(InstallDataFolders, RequiredSpaceOfAGigabytePayloadDoesNotWrap) {
  EXPECT_EQ(requiredSpaceMB(1ull << 30), 4096u);
  EXPECT_EQ(requiredSpaceMB(3ull << 30), 12288u);
  // 100 MiB free is short of the 4096 MiB that a 1 GiB payload requires.
  EXPECT_FALSE(hasEnoughSpace(100, requiredSpaceMB(1ull << 30)));
}

// A plain name is one non-empty segment with no separator or drive. It must not consist of dots
// only, hold a wildcard, or end in a dot or a space.
TEST(InstallDataFolders, PlainRelativeFolderNames) {
  const struct {
    const wchar_t* name;
    bool plain;
  } cases[] = {
      {L"1.1.6.0", true}, {L"old version", true}, {L"", false}, {L".", false}, {L"..", false},
      {L"...", false}, {L"x.", false}, {L"x ", false}, {L"..\\..", false}, {L"a\\..", false},
      {L"a\\b", false}, {L"a/b", false}, {L"\\Windows", false}, {L"C:\\Windows", false},
      {L"C:", false}, {L"C:x", false}, {L"\\\\server\\share", false}, {L"*", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPlainRelativeFolder(c.name), c.plain) << c.name;
}

namespace {

std::string launcherXml(const std::string& versionLines) {
  return "<?xml version=\"1.0\"?>\n<LauncherInfo>\n" + versionLines + "</LauncherInfo>\n";
}

std::string versionLine(const std::string& zeloPath) {
  return "    <VersionInfo No=\"1.0.0.0\" zeloPath=\"" + zeloPath +
         "\" Enable=\"1\" First=\"0\" Index=\"1\"/>\n";
}

}  // namespace

TEST(InstallDataFolders, VersionFoldersOfLauncherXml) {
  TempFolder install(L"launcher");
  const std::wstring dir = install.path() + L"\\";
  CreateDirectoryW((install / L"1.0.0.0").c_str(), nullptr);
  CreateDirectoryW((install / L"1.1.6.0").c_str(), nullptr);
  ASSERT_TRUE(zelotest::writeTextFile(
      install / L"Launcher.xml",
      launcherXml(versionLine("1.0.0.0") + versionLine("0.9.0.0") + versionLine("1.1.6.0"))));
  const std::vector<std::wstring> expected = {dir + L"\\1.0.0.0", dir + L"\\1.1.6.0"};
  EXPECT_EQ(launcherVersionFolders(dir), expected);
}

// A missing file, a listing of absent folders only, an unclosed root, a different root element and
// an empty file all give an empty list.
TEST(InstallDataFolders, NoVersionFoldersFromAbsentOrDamagedFiles) {
  TempFolder install(L"launcher");
  const std::wstring dir = install.path() + L"\\";
  CreateDirectoryW((install / L"1.0.0.0").c_str(), nullptr);
  EXPECT_TRUE(launcherVersionFolders(dir).empty());  // no Launcher.xml
  const std::string damaged[] = {
      launcherXml(versionLine("0.9.0.0")),  // names a folder that is gone
      "<?xml version=\"1.0\"?>\n<LauncherInfo>\n" + versionLine("1.0.0.0"),  // root not closed
      "<Other>\n" + versionLine("1.0.0.0") + "</Other>\n",
      "",
  };
  for (const std::string& text : damaged) {
    ASSERT_TRUE(zelotest::writeTextFile(install / L"Launcher.xml", text));
    EXPECT_TRUE(launcherVersionFolders(dir).empty()) << text;
  }
}

// The shipped file has 133 bytes; a file of megabytes (or a device that never ends) is not the
// product's and is not read at all, even when it is well formed.
TEST(InstallDataFolders, OversizedLauncherXmlGivesNoVersionFolders) {
  TempFolder install(L"launcher");
  const std::wstring dir = install.path() + L"\\";
  CreateDirectoryW((install / L"1.0.0.0").c_str(), nullptr);
  // 2 MiB of comment padding puts the file above the 1048576-byte limit while it stays well
  // formed.
  const std::string padding = "<!--" + std::string(2 * 1024 * 1024, 'p') + "-->\n";
  ASSERT_TRUE(zelotest::writeTextFile(install / L"Launcher.xml",
                                      launcherXml(padding + versionLine("1.0.0.0"))));
  zelotest::LogTail tail;
  EXPECT_TRUE(launcherVersionFolders(dir).empty());
  EXPECT_TRUE(tail.contains(
      L"ZeloSetupCore::cleanUpFile, Launcher.xml not used: the file is larger than 1048576 bytes"));
  // The listed folder exists, so the empty result comes from the size limit alone.
  EXPECT_TRUE(zelotest::pathExists(install / L"1.0.0.0"));
}
