#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/object/KxWeakRef.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class ISetupControl;
class InstallFolder;
class KxGraphicsMarginsPixmapItem;
class KxGraphicsPixmapItem;
class KxGraphicsSimpleTextItem;
class KxMessageBox;
class KxProgressBar;
class KxPushButton;
class KxWidgetItem;

// The installer's own windows; the uninstaller has windows of the same names.
namespace installer {

class FinishPage;
class InstallingPage;
class WelcomePage;

// The wizard of an interactive installation: a frame (title bar, step line, buttons) around
// three pages, of which one shows at a time: WelcomePage, InstallingPage and FinishPage. The
// frame switches the pages, calls the controller on the user's decisions, follows the
// controller through posted messages and raises the prompts, each an in-window message box.
class ZeloMainWindow : public KxFrameWindow {
  KX_CLASS(ZeloMainWindow)

 public:
  enum Page { Welcome = 0, Installing = 1, Finish = 2 };
  enum PromptType { InvalidPathPrompt = 0, NoSpacePrompt = 1, ZeloRunningPrompt = 2,
                    DecompressFailPrompt = 3 };
  static constexpr int kWidth = 490;
  static constexpr int kHeight = 370;

  // Needs the check window's registrations of the installer's files and the "setup" library.
  ZeloMainWindow();
  ~ZeloMainWindow() override;

  void setControl(ISetupControl* control) { control_ = control; }
  WelcomePage& welcomePage() const { return *welcome_; }
  InstallingPage& installingPage() const { return *installing_; }
  FinishPage& finishPage() const { return *finish_; }

  // The controller's messages; other numbers are ignored.
  void onMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // "安装" on the welcome page; the finish message on the installing page; closing on the
  // finish page.
  void onNextClicked();
  // "取消"/"完成" and the close button: finish on the finish page, else ask to quit.
  void onFinishOrQuit();
  // A close command never closes the wizard by itself: on the welcome page it asks first, and
  // elsewhere, or while a prompt is up, it does nothing.
  void onCloseRequest() override;
  // The prompt of type over the window (the box, or null when it cannot be made).
  KxMessageBox* _showPrompt(int type);
  // quit: "确定要退出安装吗？"; else the disk error, whose only answer ends the installer.
  KxMessageBox* showQuitPrompt(bool quit);

  int currentPage() const { return currentPage_; }
  // The keyboard's first stop: "安装" when it is enabled, else the folder field.
  void focusFirstControl();
  // The prompt up now, or null.
  KxMessageBox* prompt() const;
  KxProgressBar* progressBar() const { return progressBar_; }
  KxPushButton* nextButton() const { return nextButton_; }
  KxPushButton* cancelButton() const { return cancelButton_; }
  KxPushButton* closeButton() const { return closeButton_; }
  KxGraphicsSimpleTextItem* stepLabel(int step) const { return steps_[step]; }
  KxGraphicsItem* page(int index) const { return pages_[index]; }

 private:
  void buildTopArea();
  void buildPages();
  void buildButtons();
  void listenToWindow();
  void makeKeyboardReachable();
  void setTabStops(bool on);
  void promptAnswered();

  void onAgreementChanged(bool checked);
  void switchPage(int from, int to);
  void highlightStep(int step);
  void onPromptAnswered(KxMessageBox* box, KxPushButton* button);
  void resetMouseState();
  // The field's folder, judged; when refused, the prompt for its refusal is up.
  InstallFolder checkedInstallFolder();
  void startInstalling(const InstallFolder& folder);
  void showFinishPage();
  void finish();
  // Shows box as the window's prompt, its buttons reachable by keys and Esc its close button.
  void raisePrompt(KxMessageBox* box);

  int currentPage_ = Welcome;
  ISetupControl* control_ = nullptr;
  std::unique_ptr<WelcomePage> welcome_;
  std::unique_ptr<InstallingPage> installing_;
  std::unique_ptr<FinishPage> finish_;
  KxWeakRef prompt_;
  KxWeakRef focusBeforePrompt_;
  std::vector<KxWidgetItem*> tabStops_;  // in reading order

  // Items of the window's tree, owned by it.
  KxGraphicsPixmapItem* background_ = nullptr;
  KxGraphicsMarginsPixmapItem* topArea_ = nullptr;
  KxGraphicsItem* pagesContainer_ = nullptr;
  KxGraphicsItem* pages_[3] = {};
  KxProgressBar* progressBar_ = nullptr;
  KxPushButton* nextButton_ = nullptr;
  KxPushButton* cancelButton_ = nullptr;
  KxPushButton* closeButton_ = nullptr;
  KxPushButton* minimumButton_ = nullptr;
  KxGraphicsSimpleTextItem* steps_[3] = {};
};

}  // namespace installer
