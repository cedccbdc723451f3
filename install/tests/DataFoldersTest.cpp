/*
 * Tests how an install folder maps to its data folders. The key is a digest of the normalised
 * folder, and the data root is created under the application data folder. Of the two per-install
 * folders built from the key, only the setup one is created.
 */
#include "install/DataFolders.h"

#include "base/SpecialFolders.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

TEST(DataFolders, InstallKeyIsTheDigestOfTheNormalisedFolder) {
  // MD5 of the ANSI bytes "C:\PROGRAM FILES\TARSEL\ORVIZELO".
  const wchar_t* expected = L"8b7ebc25b2617592512b9226079fec74";
  EXPECT_EQ(installKey(L"C:\\PROGRAM FILES\\TARSEL\\ORVIZELO"), expected);
  // Forward slashes, doubled separators, a trailing separator and case all normalise away; only
  // the drive letter changes the key below.
  EXPECT_EQ(installKey(L"c:/program files//tarsel/orvizelo/"), expected);
  EXPECT_EQ(installKey(L"C:\\Program Files\\tarsel\\OrviZelo\\"), expected);
  EXPECT_NE(installKey(L"D:\\Program Files\\tarsel\\OrviZelo\\"), expected);
}

TEST(DataFolders, DataRootIsCreatedBelowTheApplicationData) {
  const std::wstring relative = L"\\" + zelotest::uniqueName(L"zelo-root") + L"\\data\\";
  const std::wstring root = dataRootUnder(relative);
  EXPECT_EQ(root, appDataFolder() + relative);
  EXPECT_TRUE(zelotest::pathExists(root));
  // Removes the top folder of relative; find starting at index 1 skips the leading backslash.
  zelotest::removeTree(appDataFolder() + relative.substr(0, relative.find(L'\\', 1)));
}

TEST(DataFolders, SetupDataDirIsCreatedAndUpdateDataDirIsNot) {
  const std::wstring folder = L"T:\\" + zelotest::uniqueName(L"datadirs") + L"\\";
  const std::wstring root = L"T:\\" + zelotest::uniqueName(L"dataroot") + L"\\";
  const std::wstring setup = setupDataDirUnder(root, folder);
  EXPECT_EQ(setup, root + L"setup\\" + installKey(folder) + L"\\");
  EXPECT_TRUE(zelotest::pathExists(setup));
  const std::wstring update = updateDataDirUnder(root, folder);
  EXPECT_EQ(update, root + L"update\\" + installKey(folder) + L"\\");
  EXPECT_FALSE(zelotest::pathExists(update));
  zelotest::removeTree(root);
}
