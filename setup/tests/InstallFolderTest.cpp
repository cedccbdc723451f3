#include "setup/InstallFolder.h"

#include "base/SpecialFolders.h"
#include "install/InstallRecord.h"
#include "setup/tests/RegistryFixture.h"
#include "testing/TestSupport.h"

#include <shlobj.h>

#include <gtest/gtest.h>

TEST(InstallFolder, NormalisedForUse) {
  const struct {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"C:\\Apps\\Test", L"C:\\Apps\\Test\\"},
      {L"C:\\Apps\\Test\\", L"C:\\Apps\\Test\\"},
      {L"E:\\", L"E:\\OrviZelo\\"},            // a drive root gets the product folder
      {L"E:", L"E:\\OrviZelo\\"},
      {L"E:\\\\\\", L"E:\\OrviZelo\\"},        // several backslashes after the drive
      {L"D:\\A", L"D:\\A\\"},
      {L"D:\\A\\\\", L"D:\\A\\"},               // doubled separators made single
      // Read as the validity rule read it: used as typed, these would be cut to the drive root.
      {L"C:/Apps/Test", L"C:\\Apps\\Test\\"},
      {L"C:/Apps", L"C:\\Apps\\"},
      {L"C:\\Apps\\\\Test", L"C:\\Apps\\Test\\"},
      {L"  C:\\Apps ", L"C:\\Apps\\"},
      {L"E:/", L"E:\\OrviZelo\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(InstallFolder(c.in, 0).path(), c.out) << c.in;
}

// Each rule refuses by itself, whoever gave the text; the free space counts only for a folder
// that is acceptable otherwise.
TEST(InstallFolder, RefusesWithItsReason) {
  const std::wstring windows = specialFolderPath(CSIDL_WINDOWS);
  const struct {
    std::wstring text;
    size_t longestItem;
    InstallFolder::Refusal refusal;
  } cases[] = {
      {L"  T:\\Apps\\Zelo  ", 20, InstallFolder::kNone},
      {L"Apps\\Zelo", 20, InstallFolder::kInvalid},             // relative
      {L"T:\\Apps\\nul.txt\\Zelo", 20, InstallFolder::kInvalid},  // a device
      {L"T:\\" + std::wstring(200, L'a'), 60, InstallFolder::kTooLong},
      {L"T:\\" + std::wstring(180, L'a'), 60, InstallFolder::kNone},
      {windows + L"\\Zelo", 20, InstallFolder::kHarmful},
  };
  for (const auto& c : cases) {
    const InstallFolder folder(c.text, c.longestItem);
    EXPECT_EQ(folder.refusal(), c.refusal) << c.text;
    EXPECT_EQ(folder.reason().empty(), c.refusal == InstallFolder::kNone) << c.text;
  }
  InstallFolder roomy(L"T:\\Apps", 20), cramped(L"T:\\Apps", 20), invalid(L"Apps", 20);
  roomy.requireSpace(133, 133);
  cramped.requireSpace(133, 132.9);
  invalid.requireSpace(133, 0);
  EXPECT_TRUE(roomy.accepted());
  EXPECT_EQ(cramped.refusal(), InstallFolder::kNoSpace);
  EXPECT_EQ(invalid.refusal(), InstallFolder::kInvalid);
  EXPECT_EQ(InstallFolder().refusal(), InstallFolder::kInvalid);
}

TEST(InstallFolder, DefaultIsUnderProgramFiles) {
  EXPECT_EQ(defaultInstallDir(), specialFolderPath(CSIDL_PROGRAM_FILES) + L"\\tarsel\\OrviZelo");
}

using PreviousInstallDir = InstallerKeyTest;

TEST_F(PreviousInstallDir, MissingKeyGivesNothing) { EXPECT_EQ(previousInstallDir(), L""); }

TEST_F(PreviousInstallDir, TakenOnlyWhereAnInstallationIs) {
  setRootDir(L"C:\\");
  EXPECT_EQ(previousInstallDir(), L"");
  zelotest::TempFolder folder(L"previous");
  setRootDir(folder.path());
  EXPECT_EQ(previousInstallDir(), L"");  // a folder, but nothing of the product in it
  ASSERT_TRUE(writeInstallRecord(folder.path(), InstallRecord()));
  EXPECT_EQ(previousInstallDir(), folder.path());
}

// A stored value without its terminator must not run into whatever follows in the buffer.
TEST_F(PreviousInstallDir, FullLengthValueWithoutTerminatorStaysBounded) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, product::kRegistryKey, &key), ERROR_SUCCESS);
  std::wstring value(1023, L'x');
  RegSetValueExW(key, L"RootDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() * sizeof(wchar_t)));
  RegCloseKey(key);
  std::wstring read = previousInstallDir();
  EXPECT_TRUE(read.empty() || read.size() <= 1022u) << read.size();
  setRootDir(L"T:\\Long\\" + std::wstring(1000, L'y'));
  EXPECT_EQ(previousInstallDir(), L"");  // no folder, so no installation
}
