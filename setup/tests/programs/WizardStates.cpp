// The installer's wizard shown in one of its states, for people to look at (tools/screenshot,
// tools/screenshot-wizard): every page and every prompt, as the window shows them once its
// fades have run.
//   zelo_wizard_states STATE
// STATE: welcome, licence, keyboard (the focus on "安装"), invalid-path, no-space, quit, installing, running, extract-failed,
// disk-error, finish.
#include "setup/ISetupControl.h"
#include "setup/InstallFolder.h"
#include "setup/SetupMessages.h"
#include "setup/windows/InstallingPage.h"
#include "setup/windows/LicencePanel.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "setup/windows/ZeloMainWindow.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"

#include "ui/access/KxAccessBridge.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/runtime/KxApplication.h"

#include <windows.h>

#include <cwchar>

using installer::ZeloMainWindow;

namespace {

// The window's decisions go nowhere: nothing is installed.
class NoControl : public ISetupControl {
 public:
  void recheck() override {}
  void stopCheck() override {}
  void setSetupPath(const InstallFolder&) override {}
  void forceQuit() override {}
  void startDecompress(bool) override {}
  void stopDecompress() override {}
  void runApp() override {}
  void setAutoRun(bool) override {}
  void viewReleaseNote() override {}
  void collectTarsel() override {}
  void openWebSite() override {}
};

double plenty(const std::wstring&) { return 12800; }
double little(const std::wstring&) { return 100; }

void settle(KxGraphicsItem* item) {
  item->stopAnimations();
  item->setOpacity(1);
}

void toInstalling(ZeloMainWindow* window) {
  window->welcomePage().agreementCheckbox()->setChecked(true);
  window->onNextClicked();
  window->onMessage(MSG_DECOMPRESS_PROGRESS, 60, 100);
  window->installingPage().onTimeout();
  settle(window->page(ZeloMainWindow::Installing));
  settle(window->installingPage().progressPicture());
}

bool apply(ZeloMainWindow* window, const wchar_t* state) {
  auto is = [state](const wchar_t* name) { return wcscmp(state, name) == 0; };
  if (is(L"welcome")) return true;
  if (is(L"licence")) {
    window->welcomePage().agreementCheckbox()->setChecked(true);
    window->welcomePage().licence().area()->setVisible(true);
  } else if (is(L"keyboard")) {
    window->welcomePage().agreementCheckbox()->setChecked(true);
    window->focusFirstControl();
  } else if (is(L"invalid-path")) {
    window->welcomePage().setSetupPath(L"C:\\Program Files\\CON");
    window->welcomePage().agreementCheckbox()->setChecked(true);
    window->onNextClicked();
  } else if (is(L"no-space")) {
    window->welcomePage().setFreeSpaceProbe(little);
    window->welcomePage().setSetupPath(window->welcomePage().setupPath());
    window->welcomePage().agreementCheckbox()->setChecked(true);
    window->onNextClicked();
  } else if (is(L"quit")) {
    window->onFinishOrQuit();
  } else if (is(L"installing")) {
    toInstalling(window);
  } else if (is(L"running")) {
    toInstalling(window);
    window->onMessage(MSG_ZELO_RUNNING, 0, 0);
  } else if (is(L"extract-failed")) {
    toInstalling(window);
    window->onMessage(MSG_RETRY_DECOMPRESS, 0, 0);
  } else if (is(L"disk-error")) {
    toInstalling(window);
    window->onMessage(MSG_QUIT_SETUP, 0, 0);
  } else if (is(L"finish")) {
    toInstalling(window);
    window->onMessage(MSG_DECOMPRESS_FINISH, 0, 0);
    settle(window->page(ZeloMainWindow::Finish));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  if (__argc != 2) return 2;
  KxAccessBridge::install();
  KxApplication application;
  ZeloCheckWindow registrations;  // the installer's files and the "setup" library
  NoControl control;
  auto* window = new ZeloMainWindow;
  window->setAttribute(KxFrameWindow::DeleteOnDestroy);
  window->welcomePage().setFreeSpaceProbe(plenty);
  window->welcomePage().setArchiveBytes(34867765);
  window->welcomePage().setSetupPath(L"C:\\Program Files\\tarsel\\OrviZelo");
  window->setControl(&control);
  if (!apply(window, __wargv[1])) {
    delete window;
    return 2;
  }
  window->show(SW_SHOWNORMAL);
  return application.exec();
}
