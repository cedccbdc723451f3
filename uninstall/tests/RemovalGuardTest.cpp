/*
 * Tests the removal guard: removalRefusal(folder, paths) returns an empty string when a folder may
 * be removed, and otherwise one of the fixed reason texts below. A ZeloFileCleaner given a refused
 * path through setPath and run(false) must leave every file in place and log "refuse to remove
 * <path>, <reason>." Each test builds its scene from the UninstallTest fixtures
 * (OlderInstallation, StandInRecords, shell-folder redirects), or from a subst drive or a
 * directory link. It then compares treeListing snapshots taken before and after the run. Rows
 * whose spelling or link cannot be made on this machine yield an empty path and are skipped.
 */
#include "uninstall/RemovalGuard.h"

#include "base/SpecialFolders.h"
#include "testing/DirectoryLink.h"
#include "testing/TestSupport.h"
#include "uninstall/ZeloFileCleaner.h"
#include "uninstall/ZeloUninstallListener.h"
#include "uninstall/tests/UninstallFixtures.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

using uninstalltest::OlderInstallation;
using uninstalltest::StandInRecords;
using uninstalltest::treeListing;

namespace {

// If the call fails, the zero-filled buffer yields an empty string. On success the folder comes
// back without a trailing backslash, so callers append one.
std::wstring windowsFolder() {
  wchar_t buffer[MAX_PATH] = {};
  GetWindowsDirectoryW(buffer, MAX_PATH);
  return buffer;
}

// Cuts at the last backslash, so "C:\Users\me" gives "C:\Users". With no backslash, find_last_of
// gives npos and the whole string comes back.
std::wstring parentOf(const std::wstring& folder) {
  return folder.substr(0, folder.find_last_of(L'\\'));
}

// These texts are compared for exact equality with removalRefusal's result and embedded in the
// expected log line, so each must match the guard's wording character for character.
constexpr wchar_t kNotFullPath[] = L"it is not a full path on a drive or share";
constexpr wchar_t kRoot[] = L"it is the root of a drive or share";
constexpr wchar_t kProtected[] = L"it is or holds a folder of the system or the user";
constexpr wchar_t kColon[] = L"it holds a colon after the drive letter";
constexpr wchar_t kRelocation[] = L"it is, holds or lies in the uninstaller's relocation folder";
constexpr wchar_t kRunningUninstaller[] = L"it holds the running uninstaller";
constexpr wchar_t kNoMarks[] = L"it holds neither an install record nor all marks of the product";
constexpr wchar_t kSystemTree[] = L"it lies in a folder of the system";

// Empty subclass, so these tests run under the suite name RemovalGuard with UninstallTest's setup
// and its paths().
class RemovalGuard : public uninstalltest::UninstallTest {};

// Folders of the machine that the check alone must refuse (nothing is deleted here), each for
// its own reason, not merely for lacking the installation's marks.
TEST_F(RemovalGuard, RefusesTheSystemsAndTheUsersFolders) {
  // The check is asked directly, so nothing is deleted. "T:\" need not exist, and "C:" has no
  // backslash, yet both count as roots. "\\?\C:\" names a root but expects kNotFullPath, so the
  // prefixed form is refused for its form alone.
  const struct {
    std::wstring folder;
    const wchar_t* reason;
  } rows[] = {
      {L"C:\\", kRoot},
      {L"T:\\", kRoot},
      {L"C:", kRoot},
      {windowsFolder() + L"\\", kProtected},
      {specialFolderPath(CSIDL_SYSTEM) + L"\\", kProtected},
      {specialFolderPath(CSIDL_PROGRAM_FILES) + L"\\", kProtected},
      {specialFolderPath(CSIDL_PROFILE) + L"\\", kProtected},
      {parentOf(specialFolderPath(CSIDL_PROFILE)) + L"\\", kProtected},  // holds every profile
      {specialFolderPath(CSIDL_DESKTOPDIRECTORY) + L"\\", kProtected},
      {specialFolderPath(CSIDL_PERSONAL) + L"\\", kProtected},
      {specialFolderPath(CSIDL_APPDATA) + L"\\", kProtected},
      {specialFolderPath(CSIDL_LOCAL_APPDATA) + L"\\", kProtected},
      {specialFolderPath(CSIDL_COMMON_APPDATA) + L"\\", kProtected},
      {specialFolderPath(CSIDL_STARTMENU) + L"\\", kProtected},
      {specialFolderPath(CSIDL_PROGRAMS) + L"\\", kProtected},
      {specialFolderPath(CSIDL_PROFILE) + L"::$INDEX_ALLOCATION\\", kColon},
      {windowsFolder() + L"\\inf\\", kSystemTree},
      {specialFolderPath(CSIDL_SYSTEM) + L"\\drivers\\", kSystemTree},
      {specialFolderPath(CSIDL_PROGRAM_FILES_COMMON) + L"\\System\\", kSystemTree},
      {L"\\\\server\\share\\", kRoot},
      {L"\\\\?\\unix\\", kNotFullPath},
      {L"\\\\?\\C:\\", kNotFullPath},
  };
  // EXPECT rather than ASSERT, so every failing row is reported, each tagged with its folder.
  for (const auto& row : rows)
    EXPECT_EQ(removalRefusal(row.folder, paths()), row.reason) << row.folder;
}

namespace {

// The marks of an installation made before installations kept records.
void writeMarks(const zelotest::TempFolder& folder) {
  zelotest::writeTextFile(folder / L"Uninstall.exe", "x");
  zelotest::writeTextFile(folder / L"OrviZelo.exe", "x");
  CreateDirectoryW((folder / L"1.1.6.0").c_str(), nullptr);
  zelotest::writeTextFile(folder / L"Launcher.xml",
                          "<?xml version=\"1.0\"?>\n<LauncherInfo>\n    <VersionInfo No=\"1.1.6.0\" "
                          "zeloPath=\"1.1.6.0\" Enable=\"1\" First=\"0\" Index=\"1\"/>\n"
                          "</LauncherInfo>\n");
}

}  // namespace

// An installation is known by its record, or, made before records, by all of its marks.
TEST_F(RemovalGuard, AcceptsARecordedInstallationOrOneWithAllItsMarks) {
  // path() ends in a backslash and folder() does not. Both spellings of a recorded installation
  // must be accepted.
  OlderInstallation recorded;
  EXPECT_EQ(removalRefusal(recorded.path(), paths()), L"");
  EXPECT_EQ(removalRefusal(recorded.folder(), paths()), L"");

  zelotest::TempFolder marked(L"marked");
  writeMarks(marked);
  EXPECT_EQ(removalRefusal(marked.path() + L"\\", paths()), L"");
  // A fresh folder per pass, each missing exactly one file mark. Lacking any single one must
  // already give kNoMarks.
  for (const wchar_t* mark : {L"OrviZelo.exe", L"Uninstall.exe", L"Launcher.xml"}) {
    zelotest::TempFolder partly(L"partly");
    writeMarks(partly);
    DeleteFileW((partly / mark).c_str());
    EXPECT_EQ(removalRefusal(partly.path() + L"\\", paths()), kNoMarks) << mark;
  }
  zelotest::TempFolder noVersion(L"noversion");
  writeMarks(noVersion);
  // The version folder counts as a mark too: the three files without it are refused.
  RemoveDirectoryW((noVersion / L"1.1.6.0").c_str());
  EXPECT_EQ(removalRefusal(noVersion.path() + L"\\", paths()), kNoMarks);
}

// The registry's values are the user's to write: naming a folder there makes it no installation.
TEST_F(RemovalGuard, RegistryNamingAFolderIsNotEnough) {
  // The folder holds only Uninstall.exe. An InstallDir value pointing at it must not stand in for
  // the missing record or marks.
  zelotest::TempFolder named(L"named");
  zelotest::writeTextFile(named / L"Uninstall.exe", "x");
  HKEY key = nullptr;
  // ASSERT ends the test before any value is written, so there is then no key to remove.
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, uninstalltest::kProductKey, &key), ERROR_SUCCESS);
  const std::wstring folder = named.path() + L"\\";
  RegSetValueExW(key, L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>(folder.size() * sizeof(wchar_t)));
  RegCloseKey(key);
  EXPECT_EQ(removalRefusal(folder, paths()), kNoMarks);
  // Runs even when the EXPECT above fails, because EXPECT is not fatal, so the key does not leak
  // into later tests.
  RegDeleteTreeW(HKEY_CURRENT_USER, uninstalltest::kProductKey);
}

// Downloads, Saved Games and Links have no CSIDL: the known-folder interface names them.
TEST_F(RemovalGuard, RefusesTheKnownFoldersWithoutCsidl) {
  // Each id is looked up with KF_FLAG_DONT_VERIFY, which returns the path even when the folder is
  // absent. The folder is then created, so the check meets a real folder.
  for (const KNOWNFOLDERID* id : {&FOLDERID_Downloads, &FOLDERID_SavedGames, &FOLDERID_Links}) {
    PWSTR path = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(*id, KF_FLAG_DONT_VERIFY, nullptr, &path)));
    const std::wstring folder = path;
    // SHGetKnownFolderPath allocates the string with the COM allocator, so it is freed with
    // CoTaskMemFree once copied.
    CoTaskMemFree(path);
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    EXPECT_EQ(removalRefusal(folder + L"\\", paths()), kProtected) << folder;
  }
}

// The test program's own folder holds "Uninstall.exe" as the build leaves it there: a removal
// run given that folder would take the program that runs it, and the build with it. Only the
// check is asked here.
TEST_F(RemovalGuard, FolderOfTheRunningProgramIsRefused) {
  // Guards the test's premise. Without Uninstall.exe in the bin folder, the expected reason would
  // not apply.
  ASSERT_TRUE(zelotest::pathExists(zelotest::binFolder() + L"\\Uninstall.exe"));
  EXPECT_EQ(removalRefusal(zelotest::binFolder() + L"\\", paths()), kRunningUninstaller);
  // Refused both with and without the trailing backslash.
  EXPECT_EQ(removalRefusal(zelotest::binFolder(), paths()), kRunningUninstaller);
}

// An installation made before installations kept records: only its marks tell it.
void dropRecord(const OlderInstallation& install) {
  // Deleting InstallRecord.txt leaves the installation to be recognised by its marks alone.
  DeleteFileW((install.folder() + L"\\InstallRecord.txt").c_str());
}

// Every row is a folder inside a temp folder that holds files; the removal must leave them all.
struct RefusalCase {
  const char* name;
  std::wstring (*target)(const OlderInstallation& install);
  const wchar_t* reason;
};

// Each row damages or respells an OlderInstallation, and the cleaner must then remove nothing.
const RefusalCase kRefusalCases[] = {
    {"FolderWithoutInstallationMarks",
     [](const OlderInstallation& i) {
       dropRecord(i);
       DeleteFileW((i.folder() + L"\\Uninstall.exe").c_str());
       for (const wchar_t* f : {L"setupmetrics.exe", L"zelorun.exe", L"data3.bin"})
         DeleteFileW((i.folder() + L"\\8.22.0.2\\" + f).c_str());
       RemoveDirectoryW((i.folder() + L"\\8.22.0.2").c_str());
       return i.path();
     },
     kNoMarks},
    {"UninstallExeThatIsAFolder",
     [](const OlderInstallation& i) {
       dropRecord(i);
       DeleteFileW((i.folder() + L"\\Uninstall.exe").c_str());
       // A folder named Uninstall.exe takes the file's place and must not count as the file mark.
       CreateDirectoryW((i.folder() + L"\\Uninstall.exe").c_str(), nullptr);
       MoveFileW((i.folder() + L"\\8.22.0.2").c_str(), (i.folder() + L"\\8.22.0.1").c_str());
       return i.path();
     },
     kNoMarks},
    {"VersionFolderAlone",
     [](const OlderInstallation& i) { return i.folder() + L"\\8.22.0.2\\"; },
     kNoMarks},
    // A user's download folder that holds a copy of the uninstaller among the user's files.
    {"LoneUninstallerAmongUserFiles",
     [](const OlderInstallation& i) {
       dropRecord(i);
       for (const wchar_t* f : {L"setupmetrics.exe", L"zelorun.exe", L"data3.bin"})
         DeleteFileW((i.folder() + L"\\8.22.0.2\\" + f).c_str());
       RemoveDirectoryW((i.folder() + L"\\8.22.0.2").c_str());
       return i.path();
     },
     kNoMarks},
    {"VersionFolderWithoutItsPrograms",
     [](const OlderInstallation& i) {
       dropRecord(i);
       for (const wchar_t* f : {L"setupmetrics.exe", L"zelorun.exe"})
         DeleteFileW((i.folder() + L"\\8.22.0.2\\" + f).c_str());
       return i.path();
     },
     kNoMarks},
    {"LauncherWithoutTheProductsExecutable",
     [](const OlderInstallation& i) {
       dropRecord(i);
       MoveFileW((i.folder() + L"\\8.22.0.2").c_str(), (i.folder() + L"\\1.1.6.0").c_str());
       zelotest::writeTextFile(i.folder() + L"\\Launcher.xml",
                               "<LauncherInfo><VersionInfo zeloPath=\"1.1.6.0\"/></LauncherInfo>");
       return i.path();
     },
     kNoMarks},
    {"LongPathForm",
     [](const OlderInstallation& i) { return L"\\\\?\\" + i.path(); },
     L"it is not a full path on a drive or share"},
    {"DeviceForm",
     [](const OlderInstallation& i) { return L"\\\\.\\" + i.path(); },
     L"it is not a full path on a drive or share"},
    {"DotDotClimbsToTheParent",
     [](const OlderInstallation& i) { return i.path() + L"8.22.0.2\\..\\..\\"; },
     L"it is not written as a plain full path"},
    {"RelativePath",
     [](const OlderInstallation& i) {
       // Makes "Zelo\" resolve to the installation if it were taken relative to the current
       // folder, so the refusal must come from the form alone.
       SetCurrentDirectoryW(i.root().path().c_str());
       return std::wstring(L"Zelo\\");
     },
     L"it is not a full path on a drive or share"},
    {"ForwardSlashes",
     [](const OlderInstallation& i) {
       std::wstring path = i.path();
       // Every backslash becomes a slash, so "C:\x\Zelo\" is passed as "C:/x/Zelo/".
       for (wchar_t& c : path) c = c == L'\\' ? L'/' : c;
       return path;
     },
     L"it is not a full path on a drive or share"},
    {"StreamSyntaxOfTheFolder",
     [](const OlderInstallation& i) { return i.folder() + L"::$INDEX_ALLOCATION\\"; },
     L"it holds a colon after the drive letter"},
    {"StreamSyntaxInsideThePath",
     [](const OlderInstallation& i) { return i.folder() + L":stream\\8.22.0.2\\"; },
     L"it holds a colon after the drive letter"},
    {"LinkToAnInstallation",
     [](const OlderInstallation& i) {
       // The link lies inside the installation's root and points at its folder.
       const std::wstring link = i.root() / L"link";
       // Empty where no link can be made: the row is then skipped.
       return zelotest::makeDirectoryLink(link, i.folder()) ? link + L"\\" : std::wstring();
     },
     L"it is a link"},
};

// gtest prints a parameter through PrintTo, so failure messages show the row's name instead of its
// raw bytes.
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class RefusalTest : public uninstalltest::UninstallTest,
                    public ::testing::WithParamInterface<RefusalCase> {};

// Counts onProgress reports and notes onFinished. A refused run must produce neither, so the
// listener also proves that no removal step started.
struct FinishedFlag : ZeloUninstallListener {
  void onRunning() override {}
  void onReady() override {}
  void onProgress(const std::wstring&, int, int) override { ++reports; }
  void onFinished() override { finished = true; }
  int reports = 0;
  bool finished = false;
};

}  // namespace

TEST_P(RefusalTest, LeavesEveryFileInPlace) {
  OlderInstallation install;
  StandInRecords records;
  // The target is built before the snapshot, so the row's own changes belong to the baseline and
  // only the cleaner's changes can differ.
  const std::wstring target = GetParam().target(install);
  // Only the link row returns an empty target, when no directory link can be made.
  if (target.empty()) GTEST_SKIP() << "no directory links here";
  const std::vector<std::wstring> before = treeListing(install.root().path());

  // Created before the run, so the tail catches the refusal line the run writes.
  zelotest::LogTail tail;
  FinishedFlag listener;
  ZeloFileCleaner cleaner(&listener, paths());
  cleaner.setPath(target);
  cleaner.run(false);

  EXPECT_EQ(treeListing(install.root().path()), before);
  EXPECT_FALSE(records.ran(L"setupmetrics.exe"));
  EXPECT_FALSE(records.ran(L"zelorun.exe"));
  EXPECT_EQ(listener.reports, 0);
  EXPECT_FALSE(listener.finished);
  // The logged path is the target exactly as passed, followed by ", ", the reason and a period.
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, refuse to remove " + target + L", " +
                            GetParam().reason + L"."));
}

// Each instance is named by its row, e.g. Folders/RefusalTest.LeavesEveryFileInPlace/RelativePath.
INSTANTIATE_TEST_SUITE_P(Folders, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           return std::string(info.param.name);
                         });

namespace {

// How a test spells a folder; empty when this system offers no such spelling of it.
using Spelling = std::wstring (*)(const std::wstring& folder);

std::wstring asWritten(const std::wstring& folder) { return folder; }
// Names a different folder than the one redirected, so the identity check in the test below
// exempts it.
std::wstring parentFolder(const std::wstring& folder) { return parentOf(folder); }
std::wstring streamSyntax(const std::wstring& folder) { return folder + L"::$INDEX_ALLOCATION"; }

// Returns empty when the call fails, when the result would not fit MAX_PATH, or when the short
// form equals the input. The last case covers a volume without 8.3 names or a path already short,
// and the row is then skipped.
std::wstring shortName(const std::wstring& folder) {
  wchar_t buffer[MAX_PATH] = {};
  DWORD length = GetShortPathNameW(folder.c_str(), buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH || folder == buffer) return std::wstring();
  return buffer;
}

// "\\localhost\T$\..." for "T:\...".
std::wstring adminShare(const std::wstring& folder) {
  // Keeps the drive letter and everything from the first backslash: "T:\a\b" becomes
  // "\\localhost\T$\a\b".
  return L"\\\\localhost\\" + folder.substr(0, 1) + L"$" + folder.substr(2);
}

// valueName picks the shell folder to redirect, spell turns the folder into the path passed, and
// reason is the expected refusal.
struct ShellFolderCase {
  const char* name;
  const wchar_t* valueName;  // in "User Shell Folders"
  Spelling spell;
  const wchar_t* reason;
};

const ShellFolderCase kShellFolderCases[] = {
    {"Desktop", L"Desktop", asWritten, kProtected},
    {"AppData", L"AppData", asWritten, kProtected},
    {"LocalAppData", L"Local AppData", asWritten, kProtected},
    {"Documents", L"Personal", asWritten, kProtected},
    {"FolderAboveTheDesktop", L"Desktop", parentFolder, kProtected},
    {"DesktopAsShortName", L"Desktop", shortName, kProtected},
    {"AppDataAsShortName", L"AppData", shortName, kProtected},
    {"DesktopThroughAdminShare", L"Desktop", adminShare, kProtected},
    {"DesktopAsStream", L"Desktop", streamSyntax, kColon},
    {"AppDataAsStream", L"AppData", streamSyntax, kColon},
};

void PrintTo(const ShellFolderCase& row, std::ostream* out) { *out << row.name; }

class ShellFolderRefusalTest : public uninstalltest::UninstallTest,
                               public ::testing::WithParamInterface<ShellFolderCase> {};

}  // namespace

// A user's shell folder that happens to hold a file named "Uninstall.exe" looks like an
// installation; it is still the user's folder, however it is spelled.
TEST_P(ShellFolderRefusalTest, ShellFolderHoldingAnUninstallerIsRefused) {
  // The shell folder is "Folder of the user" inside a temp root.
  zelotest::TempFolder root(L"shell folder");
  const std::wstring folder = root / L"Folder of the user";
  CreateDirectoryW(folder.c_str(), nullptr);
  // Both the root and the shell folder hold Uninstall.exe and a user file, so the parent spelling
  // also finds an uninstaller among user data.
  for (const std::wstring& where : {root.path(), folder}) {
    zelotest::writeTextFile(where + L"\\Uninstall.exe", "not ours");
    zelotest::writeTextFile(where + L"\\letter.txt", "user data");
  }
  uninstalltest::ShellFolderRedirect redirect(GetParam().valueName, folder);
  const std::wstring spelled = GetParam().spell(folder);
  if (spelled.empty()) GTEST_SKIP() << "this system gives no such name for " << GetParam().name;
  // For a protected row, the spelling must reach the very folder that was redirected, or the
  // refusal could not be told apart from another cause. parentFolder is exempt because it names
  // the folder above by design.
  if (GetParam().reason == kProtected && folderIdentity(spelled) != folderIdentity(folder) &&
      GetParam().spell != parentFolder)
    GTEST_SKIP() << "this system does not reach the folder as " << GetParam().name;
  const std::vector<std::wstring> before = treeListing(root.path());

  zelotest::LogTail tail;
  // No listener here: only the files and the log line are checked.
  ZeloFileCleaner cleaner(nullptr, paths());
  cleaner.setPath(spelled + L"\\");
  cleaner.run(false);
  EXPECT_EQ(treeListing(root.path()), before);
  // tail.last() is shown on failure to expose which refusal, if any, was logged instead.
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, refuse to remove " + spelled + L"\\, " +
                            GetParam().reason + L"."))
      << tail.last();
}

INSTANTIATE_TEST_SUITE_P(Spellings, ShellFolderRefusalTest, ::testing::ValuesIn(kShellFolderCases),
                         [](const ::testing::TestParamInfo<ShellFolderCase>& info) {
                           return std::string(info.param.name);
                         });

// A drive letter of its own for a folder (subst), removed again when the fixture ends.
class SubstDrive {
 public:
  // Tries Q through Y and stops at the first letter mapped. DRIVE_NO_ROOT_DIR marks an unused
  // letter, so letters in use are never redefined. If none works, drive_ stays empty.
  explicit SubstDrive(const std::wstring& folder) {
    for (wchar_t letter = L'Q'; letter <= L'Y' && drive_.empty(); ++letter) {
      const std::wstring drive = std::wstring(1, letter) + L":";
      if (GetDriveTypeW((drive + L"\\").c_str()) != DRIVE_NO_ROOT_DIR) continue;
      if (DefineDosDeviceW(0, drive.c_str(), folder.c_str())) drive_ = drive;
    }
  }
  ~SubstDrive() {
    // Removes the mapping only when one was made.
    if (!drive_.empty()) DefineDosDeviceW(DDD_REMOVE_DEFINITION, drive_.c_str(), nullptr);
  }
  const std::wstring& drive() const { return drive_; }

 private:
  std::wstring drive_;
};

TEST_F(RemovalGuard, ProtectedFolderReachedThroughASubstDriveIsRefused) {
  zelotest::TempFolder root(L"subst");
  const std::wstring folder = root / L"Desktop";
  CreateDirectoryW(folder.c_str(), nullptr);
  zelotest::writeTextFile(folder + L"\\Uninstall.exe", "not ours");
  uninstalltest::ShellFolderRedirect redirect(L"Desktop", folder);
  SubstDrive subst(root.path());
  // Skips when no letter was free or mapping failed, or when the subst path does not reach the
  // same folder as the redirected Desktop.
  if (subst.drive().empty() ||
      folderIdentity(subst.drive() + L"\\Desktop") != folderIdentity(folder))
    GTEST_SKIP() << "no drive letter can be given to a folder here";
  // The Desktop reached through the new letter is still protected, and the letter's own root is
  // refused as a root.
  EXPECT_EQ(removalRefusal(subst.drive() + L"\\Desktop\\", paths()), kProtected);
  EXPECT_EQ(removalRefusal(subst.drive() + L"\\", paths()), kRoot);
}

namespace {

// Rows name folders around the uninstaller's relocated copy under the data root.
struct OwnFolderCase {
  const char* name;
  // The folder to remove, given the data root; it is made to hold "uninstall.exe".
  std::wstring (*target)(const std::wstring& dataRoot);
};

const OwnFolderCase kOwnFolderCases[] = {
    {"RelocatedCopysFolder",
     [](const std::wstring& d) {
       return d + L"setup\\uninstall\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\";
     }},
    {"RelocationFolder", [](const std::wstring& d) { return d + L"setup\\uninstall\\"; }},
    {"FolderAboveTheRelocationFolder", [](const std::wstring& d) { return d + L"setup\\"; }},
    {"FolderInsideARelocatedCopy",
     [](const std::wstring& d) {
       return d + L"setup\\uninstall\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\sub\\";
     }},
};

void PrintTo(const OwnFolderCase& row, std::ostream* out) { *out << row.name; }

class RelocationRefusalTest : public uninstalltest::UninstallTest,
                              public ::testing::WithParamInterface<OwnFolderCase> {};

}  // namespace

// The relocated copy is "uninstall.exe", which the installation test takes for an installed
// uninstaller: the copies' folders must be refused on their own grounds.
TEST_P(RelocationRefusalTest, UninstallersOwnFoldersAreRefused) {
  const std::wstring target = GetParam().target(dataRoot());
  const std::wstring copy =
      dataRoot() + L"setup\\uninstall\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  // The copy's folder and its "sub" folder are created first, so every target below lies among
  // real files.
  SHCreateDirectoryExW(nullptr, (copy + L"\\sub").c_str(), nullptr);
  SHCreateDirectoryExW(nullptr, target.c_str(), nullptr);
  zelotest::writeTextFile(copy + L"\\uninstall.exe", "copy");
  // Also places uninstall.exe in the target itself, so the target looks like an installed
  // uninstaller's folder and can only be refused as kRelocation.
  zelotest::writeTextFile(target + L"uninstall.exe", "copy");
  // The snapshot covers the whole data folder, so removing any of its parts counts as a failure.
  const std::vector<std::wstring> before = treeListing(data_.path());

  zelotest::LogTail tail;
  ZeloFileCleaner cleaner(nullptr, paths());
  cleaner.setPath(target);
  cleaner.run(false);
  EXPECT_EQ(treeListing(data_.path()), before);
  EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, refuse to remove " + target + L", " +
                            kRelocation + L"."))
      << tail.last();
}

INSTANTIATE_TEST_SUITE_P(Folders, RelocationRefusalTest, ::testing::ValuesIn(kOwnFolderCases),
                         [](const ::testing::TestParamInfo<OwnFolderCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(RemovalGuard, FolderHoldingTheUninstallerThatRunsTheRemovalIsRefused) {
  OlderInstallation install;
  const std::vector<std::wstring> before = treeListing(install.root().path());
  UninstallPaths paths = this->paths();
  // The running executable is placed inside the version folder. Refusal must cover both the folder
  // holding it and the installation above it.
  paths.executable = install.folder() + L"\\8.22.0.2\\uninstall.exe";
  // Each pass uses a fresh log tail and cleaner, so one target's log line cannot satisfy the
  // other.
  for (const std::wstring& target : {install.path(), install.path() + L"8.22.0.2\\"}) {
    zelotest::LogTail tail;
    ZeloFileCleaner cleaner(nullptr, paths);
    cleaner.setPath(target);
    cleaner.run(false);
    EXPECT_EQ(treeListing(install.root().path()), before);
    EXPECT_TRUE(tail.contains(L"ZeloFileCleaner::execute, refuse to remove " + target + L", " +
                              kRunningUninstaller + L"."))
        << tail.last();
  }
  // Windows cannot delete a folder that is a process's current folder, so the current folder is
  // moved back to the bin folder before the temp tree is removed.
  SetCurrentDirectoryW(zelotest::binFolder().c_str());  // the removal run moved into the folder
}
