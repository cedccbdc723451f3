/*
 * Tests what the installer core does after unpacking, against the real current-user registry,
 * shell links and helper programs, each test using a fresh temporary install folder. The fixture
 * clears installer traces before and after every test, aims the core at that folder, and builds
 * the folder path with a trailing backslash and the product executable path inside it. The helpers
 * read registry values back with their type and stored byte count, and load shell links. They also
 * wait for the record that a demo program, copied from the test binaries folder, writes when it
 * runs: first its command line, then its working directory. Log output is captured with LogTail
 * and compared message for message, so the tests also fix the order of each step.
 */
#include "setup/ZeloSetupCore.h"

#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "install/InstallRecord.h"
#include "install/ShellLink.h"
#include "setup/FavouriteLink.h"
#include "setup/InstallDataFolders.h"
#include "setup/InstallFolder.h"
#include "setup/ProductNames.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/SetupFakes.h"
#include "testing/TestSupport.h"

#include <shlobj.h>

#include <cstring>

#include <gtest/gtest.h>

using zelotest::TempFolder;

namespace {

// One registry value as read back. The type and byte count are as the registry reports them, and
// the data is kept as text whatever its type. number is filled only for REG_DWORD, and found is
// false when the key or the value is missing.
struct RegValue {
  DWORD type = 0;
  DWORD bytes = 0;
  std::wstring text;
  DWORD number = 0;  // of a REG_DWORD
  bool found = false;
};

// Today's date as the number yyyymmdd, written out.
std::wstring today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Year times 10000, plus month times 100, plus day packs the date into eight digits, with the
  // month and the day each taking two.
  return std::to_wstring(now.wYear * 10000 + now.wMonth * 100 + now.wDay);
}

// Opens the key under HKEY_CURRENT_USER for query only; a missing key gives a value with found
// false and empty text.
RegValue readValue(const wchar_t* keyPath, const wchar_t* name) {
  RegValue v;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return v;
  wchar_t data[2048] = {};
  // One wide character is held back from the size passed to the query, so the zeroed last element
  // always stays a terminator even for a stored string without one. On return, bytes holds the
  // stored size, which the tests compare with (length + 1) * sizeof(wchar_t).
  v.bytes = sizeof data - sizeof(wchar_t);
  v.found = RegQueryValueExW(key, name, nullptr, &v.type, reinterpret_cast<BYTE*>(data),
                             &v.bytes) == ERROR_SUCCESS;
  // Copies up to the first null. For a REG_DWORD this text is not compared; number is used
  // instead.
  v.text = data;
  // The four bytes of a REG_DWORD are taken from the start of the buffer.
  if (v.type == REG_DWORD) std::memcpy(&v.number, data, sizeof v.number);
  RegCloseKey(key);
  return v;
}

// Waits up to timeoutMs for <program>.record, reads it as UTF-16 and splits it at line feeds.
std::vector<std::wstring> recordOf(const std::wstring& program, DWORD timeoutMs = 10000) {
  const std::wstring record = program + L".record";
  // The record is renamed into place once written: present means complete.
  zelotest::waitUntil([&] { return zelotest::pathExists(record); }, timeoutMs);
  std::wstring text = zelotest::readUtf16File(record);
  std::vector<std::wstring> lines;
  // Each pass takes the text from start up to the next line feed and then moves start past it. The
  // loop ends when no line feed remains, so a final piece without one is not returned.
  for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::wstring withoutTrailingSlash(std::wstring path) {
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}

bool copyDemo(const wchar_t* name, const std::wstring& to) {
  // Copies from the demo folder beside the test binaries, overwriting any earlier copy because
  // bFailIfExists is FALSE; returns whether the copy succeeded.
  return CopyFileW((zelotest::binFolder() + L"\\demo\\" + name).c_str(), to.c_str(), FALSE) != 0;
}

struct LinkInfo {
  bool loaded = false;
  std::wstring target;
  std::wstring workingDir;
};

// The target and the working directory are read even when loading fails; loaded tells the caller
// whether they mean anything.
LinkInfo readLink(const std::wstring& path) {
  ShellLink link;
  LinkInfo info;
  info.loaded = link.load(path);
  info.target = link.target();
  info.workingDir = link.workingDir();
  return info;
}

// One earlier-free install folder D on the test drive, with a core aimed at it. The installer's
// registry entries, the Run value and the links are removed before and after every test.
class InstallActionsTest : public InstallerKeyTest {
 protected:
  // The base fixture sets up first, then traces of an earlier run are removed before the core is
  // given the fresh folder with a longest item size of 0.
  void SetUp() override {
    InstallerKeyTest::SetUp();
    removeInstallTraces();
    core_.setInstallDir(InstallFolder(folder_.path(), 0));
    // dir_ ends in a backslash, so the expected paths below append names to it directly.
    dir_ = folder_.path() + L"\\";
    exe_ = dir_ + product::kExecutable;
  }
  // Traces are removed before the base fixture tears down, the reverse of the order in SetUp.
  void TearDown() override {
    removeInstallTraces();
    InstallerKeyTest::TearDown();
  }

  TempFolder folder_{L"install"};
  // The core gets a null first argument and a ScriptedDecompressor, so these tests run its actions
  // without a real archive.
  ZeloSetupCore core_{nullptr, std::make_unique<ScriptedDecompressor>(nullptr)};
  std::wstring dir_;
  std::wstring exe_;
};

}  // namespace

// Checks every string value that _writeRegedit writes under the product and uninstall keys, then
// the install date and the three numeric values.
TEST_F(InstallActionsTest, RegistryEntriesWithTheirTypesAndTerminators) {
  // The date is taken on both sides of the call, so a run that crosses midnight still matches one
  // of them.
  const std::wstring dayBefore = today();
  core_._writeRegedit();
  const std::wstring dayAfter = today();
  // The uninstaller path is quoted, and the quiet uninstall string appends -silence to that quoted
  // form.
  const std::wstring uninstaller = L"\"" + dir_ + L"Uninstall.exe\"";
  const struct {
    const wchar_t* key;
    const wchar_t* name;
    std::wstring data;
  } cases[] = {
      {product::kRegistryKey, L"InstallDir", dir_},
      {product::kRegistryKey, L"RootDir", dir_},
      {product::kUninstallKey, L"UninstallString", uninstaller},
      {product::kUninstallKey, L"DisplayName", L"OrviZelo1"},
      {product::kUninstallKey, L"Publisher", L"OrviZelo"},
      {product::kUninstallKey, L"URLInfoAbout", product::kWebSite},
      {product::kUninstallKey, L"DisplayVersion", L"1.1.6.0"},
      {product::kUninstallKey, L"InstallLocation", dir_},
      {product::kUninstallKey, L"DisplayIcon", exe_ + L",0"},
      {product::kUninstallKey, L"QuietUninstallString", uninstaller + L" -silence"},
  };
  for (const auto& c : cases) {
    RegValue v = readValue(c.key, c.name);
    ASSERT_TRUE(v.found) << c.name;
    EXPECT_EQ(v.type, static_cast<DWORD>(REG_SZ)) << c.name;
    EXPECT_EQ(v.text, c.data) << c.name;
    // The terminating null is stored too.
    EXPECT_EQ(v.bytes, (c.data.size() + 1) * sizeof(wchar_t)) << c.name;
  }
  EXPECT_EQ(std::wstring(product::kWebSite).rfind(L"https://", 0), 0u);
  const std::wstring date = readValue(product::kUninstallKey, L"InstallDate").text;
  EXPECT_TRUE(date == dayBefore || date == dayAfter) << date;
  // With no install record in the folder, EstimatedSize is 0, while NoModify and NoRepair are both
  // 1.
  const struct {
    const wchar_t* name;
    DWORD data;
  } numbers[] = {{L"NoModify", 1}, {L"NoRepair", 1}, {L"EstimatedSize", 0}};  // no record here
  for (const auto& n : numbers) {
    RegValue v = readValue(product::kUninstallKey, n.name);
    ASSERT_TRUE(v.found) << n.name;
    EXPECT_EQ(v.type, static_cast<DWORD>(REG_DWORD)) << n.name;
    EXPECT_EQ(v.bytes, sizeof(DWORD)) << n.name;
    EXPECT_EQ(v.number, n.data) << n.name;
  }
}

// The size counts what the installation wrote, by its record, and nothing else in the folder.
TEST_F(InstallActionsTest, EstimatedSizeIsTheRecordedFilesInWholeKiB) {
  // The recorded files hold 2049 and 1024 bytes, which rounds up to 4 whole KiB. The unrecorded
  // notes.txt, the recorded but absent gone.dll and the recorded folder add nothing.
  const std::string kib(1024, 'k');
  ASSERT_TRUE(zelotest::writeTextFile(dir_ + L"OrviZelo.exe", kib + kib + "x"));
  CreateDirectoryW((dir_ + L"1.1.6.0").c_str(), nullptr);
  ASSERT_TRUE(zelotest::writeTextFile(dir_ + L"1.1.6.0\\zelorun.exe", kib));
  ASSERT_TRUE(zelotest::writeTextFile(dir_ + L"notes.txt", kib + kib + kib));  // the user's
  InstallRecord record;
  record.addFile(L"OrviZelo.exe");
  record.addFile(L"1.1.6.0\\zelorun.exe");
  record.addFile(L"gone.dll");
  record.addFolder(L"1.1.6.0");
  ASSERT_TRUE(writeInstallRecord(folder_.path(), record));
  core_._writeRegedit();
  RegValue size = readValue(product::kUninstallKey, L"EstimatedSize");
  EXPECT_EQ(size.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(size.number, 4u) << "2 KiB and a byte, then 1 KiB";
}

// With the Run key deleted first, turning auto-run on must neither create the key nor log
// anything.
TEST_F(InstallActionsTest, SetAutoRunOnlyOpensTheRunKey) {
  RegDeleteTreeW(HKEY_CURRENT_USER, product::kRunKey);
  zelotest::LogTail tail;
  core_.setAutoRun(true);
  HKEY run = nullptr;
  // A failed open shows the Run key is still absent.
  EXPECT_NE(RegOpenKeyW(HKEY_CURRENT_USER, product::kRunKey, &run), ERROR_SUCCESS);
  EXPECT_TRUE(tail.messages().empty());
}

// A value of another program in the Run key must survive both the writing and the removal of the
// product's value.
TEST_F(InstallActionsTest, SetAutoRunWritesAndRemovesOnlyTheProductValue) {
  HKEY run = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, product::kRunKey, &run), ERROR_SUCCESS);
  // uniqueName keeps this value apart from any real entry; it is deleted at the end of the test.
  const std::wstring otherName = zelotest::uniqueName(L"OtherProgram");
  const std::wstring other = L"T:\\other.exe";
  RegSetValueExW(run, otherName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(other.c_str()),
                 static_cast<DWORD>((other.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(run);

  zelotest::LogTail tail;
  core_.setAutoRun(true);
  RegValue on = readValue(product::kRunKey, L"OrviZelo");
  ASSERT_TRUE(on.found);
  EXPECT_EQ(on.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(on.text, exe_);
  // The stored byte count includes the terminating null.
  EXPECT_EQ(on.bytes, (exe_.size() + 1) * sizeof(wchar_t));

  core_.setAutoRun(false);
  EXPECT_FALSE(readValue(product::kRunKey, L"OrviZelo").found);
  EXPECT_EQ(readValue(product::kRunKey, otherName.c_str()).text, other);
  EXPECT_EQ(tail.messages(),
            (std::vector<std::wstring>{L"ZeloSetupCore::setAutoRun=1, write REGEDIT (auto run app).",
                                       L"ZeloSetupCore::setAutoRun=0, write REGEDIT (auto run app)."}));
  // Removes the other program's value again, since TearDown removes only the product's traces.
  ASSERT_EQ(RegOpenKeyW(HKEY_CURRENT_USER, product::kRunKey, &run), ERROR_SUCCESS);
  RegDeleteValueW(run, otherName.c_str());
  RegCloseKey(run);
}

// Each of the four links must load, point at the product or the uninstaller, and start in the data
// root; trailing separators are ignored when comparing.
TEST_F(InstallActionsTest, FourShortcutsStartTheProductInTheDataRoot) {
  core_._createShortcuts();
  const std::wstring group = programGroup();
  const struct {
    std::wstring link;
    std::wstring target;
  } cases[] = {
      {productLinkIn(CSIDL_DESKTOPDIRECTORY), exe_},
      {group + L"\\OrviZelo.lnk", exe_},
      {productLinkIn(CSIDL_STARTMENU), exe_},
      {group + L"\\" + product::kUninstallLinkName + L".lnk", dir_ + L"Uninstall.exe"},
  };
  for (const auto& c : cases) {
    LinkInfo info = readLink(c.link);
    ASSERT_TRUE(info.loaded) << c.link;
    EXPECT_EQ(info.target, c.target) << c.link;
    EXPECT_EQ(withoutTrailingSlash(info.workingDir), withoutTrailingSlash(dataRoot())) << c.link;
  }
}

TEST_F(InstallActionsTest, PinnedLinksOfThisInstallationAreRetargeted) {
  wchar_t quick[MAX_PATH] = {};
  // Pinned taskbar links lie under the Quick Launch folder of %APPDATA%. The folder is created
  // here because it may not exist on a test machine.
  ExpandEnvironmentStringsW(L"%APPDATA%\\Microsoft\\Internet Explorer\\Quick Launch", quick,
                            MAX_PATH);
  const std::wstring taskBar = std::wstring(quick) + L"\\User Pinned\\TaskBar";
  SHCreateDirectoryExW(nullptr, taskBar.c_str(), nullptr);
  TempFolder elsewhere(L"elsewhere");
  // A unique prefix keeps these links apart from any real pinned links; each is deleted after it
  // is checked.
  const std::wstring prefix = taskBar + L"\\" + zelotest::uniqueName(L"pin");
  const struct {
    std::wstring link;
    std::wstring target;
    std::wstring expected;
  } cases[] = {
      {prefix + L"-launcher.lnk", dir_ + L"zelolauncher.exe", exe_},
      {prefix + L"-product.lnk", folder_.path() + L"\\ORVIZELO.EXE", exe_},
      {prefix + L"-other-folder.lnk", elsewhere / L"zelolauncher.exe",
       elsewhere / L"zelolauncher.exe"},
      {prefix + L"-other-program.lnk", dir_ + L"notepad.exe", dir_ + L"notepad.exe"},
  };
  for (const auto& c : cases) {
    ShellLink link;
    link.setTarget(c.target);
    link.setWorkingDir(L"T:\\");
    ASSERT_TRUE(link.save(c.link));
  }
  // Links into this install folder, to the launcher or to the product in any letter case, must now
  // point at the product and start in the data root. Links to another folder or another program
  // keep their target and T:\.
  core_._updatePinnedShortcuts();
  for (const auto& c : cases) {
    LinkInfo info = readLink(c.link);
    EXPECT_EQ(info.target, c.expected) << c.link;
    // A link counts as retargeted exactly when its expected target is the product.
    const bool ours = c.expected == exe_;
    EXPECT_EQ(withoutTrailingSlash(info.workingDir),
              ours ? withoutTrailingSlash(dataRoot()) : std::wstring(L"T:\\"))
        << c.link;
    DeleteFileW(c.link.c_str());
  }
}

TEST_F(InstallActionsTest, CompanionProgramsReceiveTheirCommandLines) {
  const std::wstring version = dir_ + L"1.1.6.0\\";
  CreateDirectoryW(version.c_str(), nullptr);
  ASSERT_TRUE(copyDemo(L"setupmetrics.exe", version + L"setupmetrics.exe"));
  ASSERT_TRUE(copyDemo(L"zelorun.exe", version + L"zelorun.exe"));
  zelotest::LogTail tail;
  core_.runSetupmetrics();
  core_.runZeloRun();
  const std::wstring metrics = version + L"setupmetrics.exe";
  const std::wstring zelorun = version + L"zelorun.exe";
  // Each record holds the full command line the helper received, then its working directory, which
  // is the install folder without its trailing backslash.
  EXPECT_EQ(recordOf(metrics), (std::vector<std::wstring>{
                                   L"\"" + metrics + L"\" \"\"|1.1.6.0|4|i|\"\"",
                                   withoutTrailingSlash(dir_)}));
  EXPECT_EQ(recordOf(zelorun), (std::vector<std::wstring>{L"\"" + zelorun + L"\" \"-reg\"",
                                                          withoutTrailingSlash(dir_)}));
  EXPECT_EQ(tail.messages(),
            (std::vector<std::wstring>{
                L"ZeloSetupCore::runSetupmetrics, run " + metrics +
                    L" parameter is \"|1.1.6.0|4|i|\".",
                L"ZeloSetupCore::runZeloRun, run " + zelorun + L" parameter is -reg."}));
}

// Without the wizard in the install folder, only begin and finish are logged. With it, the core
// starts the wizard and waits, which adds the wait message.
TEST_F(InstallActionsTest, WizardUpdateWaitsForTheWizard) {
  zelotest::LogTail without;
  core_._do3XUpdate();
  EXPECT_EQ(without.messages(), (std::vector<std::wstring>{L"ZeloSetupCore::_do3XUpdate begin.",
                                                           L"ZeloSetupCore::_do3XUpdate finish."}));
  const std::wstring wizard = dir_ + L"zelowizard.exe";
  ASSERT_TRUE(copyDemo(L"zelowizard.exe", wizard));
  zelotest::LogTail with;
  core_._do3XUpdate();
  // The wizard writes its record only at its end.
  EXPECT_TRUE(zelotest::pathExists(wizard + L".record"));
  // The wizard inherits the test's current directory, so that is its expected working directory.
  wchar_t cwd[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, cwd);
  // Started without a command line, the wizard receives its quoted path as one.
  EXPECT_EQ(recordOf(wizard), (std::vector<std::wstring>{L"\"" + wizard + L"\"", cwd}));
  EXPECT_EQ(with.messages(), (std::vector<std::wstring>{L"ZeloSetupCore::_do3XUpdate begin.",
                                                        L"ZeloSetupCore::_do3XUpdate, wait finish.",
                                                        L"ZeloSetupCore::_do3XUpdate finish."}));
}

TEST_F(InstallActionsTest, RunAppStartsTheProductInTheDataRoot) {
  // The product started by runApp records only its unquoted path as its command line, and the data
  // root as its working directory.
  ASSERT_TRUE(copyDemo(L"OrviZelo.exe", exe_));
  core_.runApp();
  EXPECT_EQ(recordOf(exe_),
            (std::vector<std::wstring>{exe_, withoutTrailingSlash(dataRoot())}));
  const wchar_t* frame = product::kMainFrameClass;
  HWND window = nullptr;
  // The main window is found by its class, so the quit request reaches the running product;
  // waitUntil uses its default timeout here.
  zelotest::waitUntil([&] { return (window = FindWindowW(frame, nullptr)) != nullptr; });
  ASSERT_NE(window, nullptr);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // SYNCHRONIZE is the only right needed to wait for the process to end. The test waits up to 10 s
  // so that no copy outlives it.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  ASSERT_NE(process, nullptr);
  PostMessageW(window, WM_APP + 601, 0, 0);  // the product's quit request
  EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
  CloseHandle(process);
}

// CustomLsp must return true and log the product path with a result of 1.
TEST_F(InstallActionsTest, WinsockCategory) {
  zelotest::LogTail tail;
  // Wine's export is a stub that reports success.
  EXPECT_TRUE(core_.CustomLsp());
  EXPECT_EQ(tail.messages(), std::vector<std::wstring>{L"ZeloSetupCore::CustomLsp, strAppFilePath=" +
                                                       exe_ + L", bResult=1"});
}

// Written without a byte-order mark and with bare line feeds, the link was read as 8-bit text
// and its address lost.
TEST_F(InstallActionsTest, FavouriteLinkHasAByteOrderMarkAndCrLfLines) {
  const std::wstring favourites = specialFolderPath(CSIDL_FAVORITES);
  ASSERT_FALSE(favourites.empty());
  SHCreateDirectoryExW(nullptr, favourites.c_str(), nullptr);
  zelotest::LogTail tail;
  // collectTarsel writes the Internet shortcut into the Favorites folder created above.
  core_.collectTarsel();
  const std::vector<uint8_t> bytes =
      zelotest::readFileBytes(favourites + L"\\" + product::kFavouriteLink);
  // 0xFF followed by 0xFE is the little-endian UTF-16 byte-order mark. The rest is read as wide
  // characters, two bytes each.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  EXPECT_EQ(text, std::wstring(L"[InternetShortcut]\r\nURL=") + product::kWebSite + L"\r\n");
  EXPECT_EQ(tail.messages(),
            std::vector<std::wstring>{L"ZeloSetupCore::collectTarsel, collect official website."});
  // The platform's own reader of Internet shortcuts finds the address.
  wchar_t url[512] = {};
  GetPrivateProfileStringW(L"InternetShortcut", L"URL", L"", url, 512,
                           (favourites + L"\\" + product::kFavouriteLink).c_str());
  EXPECT_EQ(std::wstring(url), product::kWebSite);
}

// doAfterDecompress must log, in this order: the wizard update, the runtime install, the two
// helpers and the Winsock call. Writing the registry and the desktop link adds no message to this
// list, yet both must exist afterwards.
TEST_F(InstallActionsTest, AfterDecompressRunsEveryStepInOrder) {
  zelotest::LogTail tail;
  core_.doAfterDecompress();
  const std::vector<std::wstring> expected = {
      L"ZeloSetupCore::doAfterDecompress, decompress finished.",
      L"ZeloSetupCore::_do3XUpdate begin.",
      L"ZeloSetupCore::_do3XUpdate finish.",
      L"ZeloSetupCore::_installCrt, installAsm return-value is -1.",
      L"ZeloSetupCore::runSetupmetrics, run " + dir_ +
          L"1.1.6.0\\setupmetrics.exe parameter is \"|1.1.6.0|4|i|\".",
      L"ZeloSetupCore::runZeloRun, run " + dir_ + L"1.1.6.0\\zelorun.exe parameter is -reg.",
      L"ZeloSetupCore::CustomLsp, strAppFilePath=" + exe_ + L", bResult=1",
  };
  EXPECT_EQ(tail.messages(), expected);
  EXPECT_TRUE(readValue(product::kUninstallKey, L"DisplayVersion").found);
  EXPECT_TRUE(readLink(productLinkIn(CSIDL_DESKTOPDIRECTORY)).loaded);
}
