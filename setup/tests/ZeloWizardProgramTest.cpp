// ZeloSetup.exe started as a person starts it, without options, and its wizard worked with real
// keys and clicks: what an interactive installation leaves behind is what a silent one leaves.
#include "base/SpecialFolders.h"
#include "install/DataFolders.h"
#include "install/ShellLink.h"
#include "setup/InstallDataFolders.h"
#include "setup/ProductNames.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/RegistryFixture.h"
#include "setup/tests/WizardControls.h"
#include "testing/TestSupport.h"
#include "testing/XInput.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

void tap(WORD key, bool shift = false) {
  INPUT in[4] = {};
  int count = 0;
  auto add = [&](WORD vk, bool up) {
    in[count].type = INPUT_KEYBOARD;
    in[count].ki.wVk = vk;
    in[count].ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in[count].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ++count;
  };
  if (shift) add(VK_SHIFT, false);
  add(key, false);
  add(key, true);
  if (shift) add(VK_SHIFT, true);
  SendInput(count, in, sizeof(INPUT));
}

void chord(WORD modifier, WORD key) {
  INPUT in[4] = {};
  const WORD keys[4] = {modifier, key, key, modifier};
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wVk = keys[i];
    in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, in, sizeof(INPUT));
}

// Characters as the keyboard's Unicode packets give them: capitals, colons and backslashes
// arrive as typed, whatever the keyboard layout.
void type(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT in[2] = {};
    for (int i = 0; i < 2; ++i) {
      in[i].type = INPUT_KEYBOARD;
      in[i].ki.wScan = unit;
      in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, in, sizeof(INPUT));
  }
}

// What an installation into folder leaves on the machine, one sorted line each: the files of
// the folder and of its data folder with their sizes, the registry values, the links with their
// targets. The records the demo programs write when started are left out: which programs run
// is checked apart.
std::vector<std::wstring> installationState(const std::wstring& folder) {
  std::vector<std::wstring> lines;
  std::function<void(const std::wstring&, const std::wstring&, const std::wstring&)> walk =
      [&](const std::wstring& tag, const std::wstring& root, const std::wstring& relative) {
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW((root + relative + L"*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return;
        do {
          const std::wstring name = entry.cFileName;
          if (name == L"." || name == L"..") continue;
          if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            lines.push_back(tag + relative + name + L"\\");
            walk(tag, root, relative + name + L"\\");
          } else if (name == L"InstallRecord.txt") {
            // What it lists depends on what was there before: a companion program still running
            // from the earlier test's folder keeps that folder, and then no installation
            // created it.
            lines.push_back(tag + relative + name);
          } else if (name.find(L".record") == std::wstring::npos) {
            lines.push_back(tag + relative + name + L" " + std::to_wstring(entry.nFileSizeLow));
          }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
      };
  walk(L"file ", folder, L"");
  walk(L"data ", setupDataDirUnder(dataRoot(), folder), L"");
  for (const wchar_t* key : {product::kRegistryKey, product::kUninstallKey, product::kRunKey}) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
      continue;
    for (DWORD index = 0;; ++index) {
      wchar_t name[256] = {};
      BYTE data[2048] = {};
      DWORD nameSize = 255, dataSize = sizeof data - 2, kind = 0;
      if (RegEnumValueW(handle, index, name, &nameSize, nullptr, &kind, data, &dataSize) !=
          ERROR_SUCCESS)
        break;
      const bool product = std::wstring(key) != product::kRunKey ||
                           std::wstring(name) == product::kName;
      if (!product) continue;
      const std::wstring value = kind == REG_DWORD ? std::to_wstring(*reinterpret_cast<DWORD*>(data))
                                                   : reinterpret_cast<wchar_t*>(data);
      lines.push_back(std::wstring(L"reg ") + key + L"\\" + name + L"=" + value);
    }
    RegCloseKey(handle);
  }
  const std::wstring links[] = {
      productLinkIn(CSIDL_DESKTOPDIRECTORY), productLinkIn(CSIDL_STARTMENU),
      programGroup() + L"\\" + product::kName + L".lnk",
      programGroup() + L"\\" + product::kUninstallLinkName + L".lnk",
      specialFolderPath(CSIDL_FAVORITES) + L"\\" + product::kFavouriteLink};
  for (const std::wstring& path : links) {
    if (!pathExists(path)) continue;
    ShellLink link;
    const bool loaded = link.load(path);
    lines.push_back(L"link " + path + L" -> " + (loaded ? link.target() : L"(url)") + L" in " +
                    (loaded ? link.workingDir() : L""));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

class ZeloWizardProgram : public InstallerKeyTest {
 protected:
  void SetUp() override {
    InstallerKeyTest::SetUp();
    removeInstallTraces();
  }
  void TearDown() override {
    endProducts();
    removeEverything();
    InstallerKeyTest::TearDown();
  }
  // The folder, its data folder, the registry entries and the links.
  void removeEverything() {
    removeInstallTraces();
    const std::wstring data = setupDataDirUnder(dataRoot(), folder());
    zelotest::removeTree(data.substr(0, data.size() - 1));
    zelotest::removeTree(dir_.path() + L"\\OrviZelo");
    RegDeleteTreeW(HKEY_CURRENT_USER, product::kRegistryKey);
  }
  // Every demo product still running is asked to quit, as an installer would ask it.
  static void endProducts() {
    zelotest::waitUntil([] {
      HWND frame = FindWindowW(kMainFrameClass, nullptr);
      if (frame) PostMessageW(frame, WM_APP + 601, 0, 0);
      return frame == nullptr;
    });
  }
  // The install folder, ending in a backslash as the installer normalises it.
  std::wstring folder() const { return dir_.path() + L"\\OrviZelo\\"; }

  int runSilently() {
    HelperProcess setup;
    const std::wstring program = zelotest::binFolder() + L"\\ZeloSetup.exe";
    if (!setup.start(program, L"ZeloSetup.exe -silence \"" + dir_.path() + L"\\OrviZelo\"", false))
      return -1000;
    return setup.waitExit(60000);
  }
  // Starts the installer as a person would and waits for its wizard.
  HWND startWizard(HelperProcess& setup, const std::wstring& name = L"ZeloSetup.exe") {
    const std::wstring program = zelotest::binFolder() + L"\\" + name;
    if (!setup.start(program, name, false)) return nullptr;
    return wizardui::waitForWizard();
  }
  bool waitLog(zelotest::LogTail& tail, const std::wstring& line, DWORD timeoutMs = 60000) {
    return zelotest::waitUntil([&] { return tail.contains(line); }, timeoutMs);
  }

  TempFolder dir_{L"wizard"};
};

}  // namespace

// Keys alone: the folder typed into the field, the agreement by Space, "安装" and "完成" by Enter
// and Space. The machine then holds exactly what a silent installation into the same folder
// leaves, and "完成" started the product.
TEST_F(ZeloWizardProgram, AnInstallationByKeysAloneLeavesWhatASilentOneLeaves) {
  ASSERT_EQ(runSilently(), 0);
  const std::vector<std::wstring> silent = installationState(folder());
  ASSERT_FALSE(silent.empty());
  endProducts();
  removeEverything();

  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  HWND wizard = startWizard(setup);
  ASSERT_NE(wizard, nullptr);
  // A newly started program takes the keyboard: the field has the focus, "安装" being disabled.
  ASSERT_TRUE(zelotest::waitUntil([&] { return GetForegroundWindow() == wizard; }));
  chord(VK_CONTROL, 'A');
  type(dir_.path() + L"\\OrviZelo");
  ASSERT_TRUE(wizardui::waitElement(
      L"安装目录", [&](const wizardui::Element& e) { return e.value == dir_.path() + L"\\OrviZelo"; }));
  tap(VK_TAB);    // the browse button
  tap(VK_TAB);    // the agreement
  tap(VK_SPACE);  // checked
  ASSERT_TRUE(wizardui::waitElement(L"安装", [](const wizardui::Element& e) { return e.enabled(); }));
  tap(VK_TAB);    // the licence link
  tap(VK_TAB);    // "安装"
  tap(VK_RETURN);
  ASSERT_TRUE(waitLog(tail, L"ZeloMainWindow::onNextClicked, current page is 0"));
  ASSERT_TRUE(waitLog(tail, L"ZeloMainWindow::onNextClicked, current page is 1"));
  tap(VK_SPACE);  // "完成", focused on the finish page
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_FALSE(tail.contains(L"ZeloMainWindow::_showPrompt, current page is 0, type is 0"));
  EXPECT_TRUE(zelotest::waitUntil([&] { return pathExists(folder() + L"OrviZelo.exe.record"); }))
      << "the product started by \"完成\"";
  EXPECT_EQ(installationState(folder()), silent);
}

// An upgrade through the wizard whose payload turns out damaged: the failure is shown, and
// once it is answered the previous installation is there as it was, every file of it.
TEST_F(ZeloWizardProgram, FailedUpgradeAnsweredLeavesThePreviousInstallation) {
  ASSERT_EQ(runSilently(), 0);
  endProducts();
  // The previous version's launcher file differs from the one the upgrade brings.
  const std::vector<uint8_t> launcher = zelotest::readFileBytes(folder() + L"Launcher.xml");
  ASSERT_TRUE(zelotest::writeTextFile(folder() + L"Launcher.xml",
                                      std::string(launcher.begin(), launcher.end()) + "<!-- 1 -->"));
  const std::vector<std::wstring> previous = installationState(folder());

  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  HWND wizard = startWizard(setup, L"ZeloSetupDamaged.exe");
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(tail.contains(L"ZeloSetupUI::showSetupMainUI, setup path is " + folder()));
  ASSERT_TRUE(wizardui::click(L"我已阅读了"));
  ASSERT_TRUE(wizardui::waitElement(L"安装", [](const wizardui::Element& e) { return e.enabled(); }));
  ASSERT_TRUE(wizardui::click(L"安装"));
  ASSERT_TRUE(
      waitLog(tail, L"ZeloSetupUI::onQuitSetup, post message MSG_QUIT_SETUP to main window."));
  ASSERT_TRUE(wizardui::waitShown(L"确定"));  // the failure, whose only answer ends the installer
  ASSERT_TRUE(wizardui::click(L"确定"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_TRUE(tail.contains(L"InstallJournal::rollBack, undo the installation's changes."));
  EXPECT_EQ(installationState(folder()), previous);
  const std::vector<uint8_t> now = zelotest::readFileBytes(folder() + L"Launcher.xml");
  EXPECT_EQ(std::string(now.begin(), now.end()),
            std::string(launcher.begin(), launcher.end()) + "<!-- 1 -->");
}

// A second installation over the first while its product runs: the prompt's "继续" lets the
// product close and the installation goes on to its end.
TEST_F(ZeloWizardProgram, OverARunningProductContinueClosesItAndInstalls) {
  ASSERT_EQ(runSilently(), 0);
  endProducts();
  HelperProcess running;
  ASSERT_TRUE(running.start(folder() + L"OrviZelo.exe", L"OrviZelo.exe", false));
  ASSERT_TRUE(zelotest::waitUntil([] { return FindWindowW(kMainFrameClass, nullptr) != nullptr; }));

  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  HWND wizard = startWizard(setup);
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(tail.contains(L"ZeloSetupUI::showSetupMainUI, setup path is " + folder()));
  ASSERT_TRUE(wizardui::click(L"我已阅读了"));
  ASSERT_TRUE(wizardui::waitElement(L"安装", [](const wizardui::Element& e) { return e.enabled(); }));
  ASSERT_TRUE(wizardui::click(L"安装"));
  ASSERT_TRUE(waitLog(tail, L"ZeloMainWindow::_showPrompt, current page is 1, type is 2"));
  ASSERT_TRUE(wizardui::waitShown(L"继续"));
  ASSERT_TRUE(wizardui::click(L"继续"));
  EXPECT_EQ(running.waitExit(30000), 0) << "the running product was asked to quit";
  ASSERT_TRUE(waitLog(tail, L"ZeloMainWindow::onNextClicked, current page is 1"));
  ASSERT_TRUE(wizardui::waitShown(L"完成"));
  ASSERT_TRUE(wizardui::click(L"完成"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_TRUE(pathExists(folder() + L"OrviZelo.exe"));
}

// Another installer holds the single-instance mutex: the check window's notice, and no wizard.
TEST_F(ZeloWizardProgram, AnotherInstallerHoldingTheMutexKeepsTheWizardAway) {
  HelperProcess other;
  ASSERT_TRUE(other.start(zelotest::helperProgram(),
                          std::wstring(L"helper hold-mutex ") + product::kSetupMutex, true));
  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  const std::wstring program = zelotest::binFolder() + L"\\ZeloSetup.exe";
  ASSERT_TRUE(setup.start(program, L"ZeloSetup.exe", false));
  ASSERT_TRUE(waitLog(tail, L"Check result is CR_SetupExist"));
  ASSERT_TRUE(zelotest::waitUntil([] { return wizardui::findCheckWindow() != nullptr; }));
  ASSERT_TRUE(wizardui::waitShown(L"确定"));
  ASSERT_TRUE(wizardui::click(L"确定"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_FALSE(tail.contains(L"ZeloSetupUI::showSetupMainUI, setup path is " + folder()));
  EXPECT_EQ(wizardui::findWizard(), nullptr);
}

// The quit prompt answered both ways: "取消" leaves the wizard working (it goes on to refuse a
// folder of the system, whose removal would take the system's files), "确定" ends the installer
// with nothing installed.
TEST_F(ZeloWizardProgram, TheQuitPromptAnsweredBothWays) {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring systemFolder = std::wstring(windows) + L"\\inf";
  zelotest::LogTail tail(setupLog());
  HelperProcess setup;
  HWND wizard = startWizard(setup);
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(zelotest::waitUntil([&] { return GetForegroundWindow() == wizard; }));
  chord(VK_CONTROL, 'A');
  type(systemFolder);
  ASSERT_TRUE(wizardui::waitElement(
      L"安装目录", [&](const wizardui::Element& e) { return e.value == systemFolder; }));
  // "取消" of the window, then "取消" of its prompt, which lies deeper.
  ASSERT_TRUE(wizardui::click(L"取消"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"取消"));
  ASSERT_TRUE(wizardui::waitGone(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"我已阅读了"));
  ASSERT_TRUE(wizardui::waitElement(L"安装", [](const wizardui::Element& e) { return e.enabled(); }));
  ASSERT_TRUE(wizardui::click(L"安装"));
  ASSERT_TRUE(waitLog(tail, L"ZeloMainWindow::_showPrompt, current page is 0, type is 0"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"确定"));  // the invalid folder acknowledged
  ASSERT_TRUE(wizardui::waitGone(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"关闭"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"确定"));
  EXPECT_EQ(setup.waitExit(30000), 0);
  EXPECT_FALSE(tail.contains(L"ZeloMainWindow::onNextClicked, current page is 1"));
  EXPECT_EQ(entriesIn(dir_.path()), 0) << "nothing installed";
  EXPECT_FALSE(pathExists(systemFolder + L"\\Uninstall.exe"));
  EXPECT_FALSE(pathExists(systemFolder + L"\\InstallRecord.txt"));
}

namespace {

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

bool movedBy(HWND window, const RECT& from, int dx, int dy) {
  RECT now = {};
  return GetWindowRect(window, &now) && now.left == from.left + dx && now.top == from.top + dy;
}

}  // namespace

// The caption under real input: a click without a drag is a click on the background, after
// which the window still takes clicks; a drag moves the window; and Alt+F4 (on a desktop, the
// window manager's close request) asks to quit.
TEST_F(ZeloWizardProgram, CaptionClickStaysAClickADragMovesAndCloseAsks) {
  HelperProcess setup;
  HWND wizard = startWizard(setup);
  ASSERT_NE(wizard, nullptr);
  RECT from = {};
  ASSERT_TRUE(GetWindowRect(wizard, &from));
  // On the title band, clear of its buttons.
  const int x = from.left + 150, y = from.top + 25;
  ASSERT_TRUE(zelotest::xclick(x, y));
  ASSERT_TRUE(wizardui::click(L"取消"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn")) << "the window took the click";
  ASSERT_TRUE(wizardui::click(L"取消"));  // the prompt's
  ASSERT_TRUE(wizardui::waitGone(L"msgBoxCloseBtn"));
  EXPECT_TRUE(movedBy(wizard, from, 0, 0));

  ASSERT_TRUE(zelotest::xdotool("mousemove " + point(x + 3, y + 3) + " mousemove " + point(x, y) +
                                " mousedown 1 mousemove " + point(x + 20, y + 10) +
                                " mousemove " + point(x + 40, y + 20) + " mouseup 1"));
  EXPECT_TRUE(zelotest::waitUntil([&] { return movedBy(wizard, from, 40, 20); }, 5000));

  ASSERT_TRUE(zelotest::waitUntil([&] { return GetForegroundWindow() == wizard; }));
  ASSERT_TRUE(zelotest::xdotool("key alt+F4"));
  ASSERT_TRUE(wizardui::waitShown(L"msgBoxCloseBtn"));
  ASSERT_TRUE(wizardui::click(L"确定"));
  EXPECT_EQ(setup.waitExit(30000), 0);
}
