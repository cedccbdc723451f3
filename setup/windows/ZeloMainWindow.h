#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/runtime/KxTimer.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class ISetupControl;
class InstallFolder;
class KxCheckBox;
class KxGraphicsMarginsPixmapItem;
class KxGraphicsPixmapItem;
class KxGraphicsRectItem;
class KxGraphicsSimpleTextItem;
class KxLineEdit;
class KxMessageBox;
class KxProgressBar;
class KxPushButton;
class KxScrollArea;
class KxWidgetItem;

// The installer's own windows; the uninstaller has windows of the same names.
namespace installer {

// The wizard of an interactive installation: the welcome page (install folder, space figures,
// agreement and the fold-out licence), the installing page (progress bar and three pictures
// fading in turn) and the finish page. It calls the controller on the user's decisions and
// follows the controller through posted messages; every prompt is an in-window message box.
class ZeloMainWindow : public KxFrameWindow {
  KX_CLASS(ZeloMainWindow)

 public:
  enum Page { WelcomePage = 0, InstallingPage = 1, FinishPage = 2 };
  enum PromptType { InvalidPathPrompt = 0, NoSpacePrompt = 1, ZeloRunningPrompt = 2,
                    DecompressFailPrompt = 3 };
  using FreeSpaceProbe = double (*)(const std::wstring& path);
  static constexpr int kWidth = 490;
  static constexpr int kHeight = 370;
  static constexpr int kProgressTickMs = 100;

  // Needs the check window's registrations of the installer's files and the "setup" library.
  ZeloMainWindow();
  ~ZeloMainWindow() override;

  // Into the folder field, with the space figures; from then on edits follow it.
  void setSetupPath(const std::wstring& path);
  void setControl(ISetupControl* control) { control_ = control; }
  // The longest item path the archive places below the install folder (checked before the
  // installation starts).
  void setLongestInstallItem(size_t chars) { longestItem_ = chars; }
  // The archive the required space is worked out from: the program's own by default.
  void setArchiveBytes(uint64_t bytes);
  // Test seam: how free space is found (freeSpaceMB by default).
  void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpace_ = probe; }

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
  // One tick of the progress timer: the bar creeps on, the picture follows the bar.
  void onTimeout();
  // The system folder dialog; a picked folder puts its product folder into the field.
  void browseFolder();
  // The prompt of type over the window (the box, or null when it cannot be made).
  KxMessageBox* _showPrompt(int type);
  // quit: "确定要退出安装吗？"; else the disk error, whose only answer ends the installer.
  KxMessageBox* showQuitPrompt(bool quit);

  int currentPage() const { return currentPage_; }
  const std::wstring& setupPath() const { return setupPath_; }
  uint64_t requiredSpace() const { return requiredSpace_; }
  double lastPictureIndex() const { return m_lastNum; }
  const KxTimer& progressTimer() const { return progressTimer_; }
  // The keyboard's first stop: "安装" when it is enabled, else the folder field.
  void focusFirstControl();
  // The prompt up now, or null.
  KxMessageBox* prompt() const;
  KxProgressBar* progressBar() const { return progressBar_; }
  KxPushButton* nextButton() const { return nextButton_; }
  KxPushButton* cancelButton() const { return cancelButton_; }
  KxPushButton* closeButton() const { return closeButton_; }
  KxPushButton* browseButton() const { return browseButton_; }
  KxLineEdit* pathEdit() const { return pathEdit_; }
  KxCheckBox* agreementCheckbox() const { return agreementCheckbox_; }
  KxPushButton* agreementLabel() const { return agreementLabel_; }
  KxCheckBox* runCheckbox() const { return runCheckbox_; }
  KxCheckBox* autoRunCheckbox() const { return autoRunCheckbox_; }
  KxGraphicsSimpleTextItem* requireLabel() const { return requireLabel_; }
  KxGraphicsSimpleTextItem* freeLabel() const { return freeLabel_; }
  KxGraphicsSimpleTextItem* stepLabel(int step) const { return steps_[step]; }
  KxGraphicsMarginsPixmapItem* licenceArea() const { return licenceArea_; }
  KxGraphicsSimpleTextItem* licenceText() const { return licenceText_; }
  KxScrollArea* licenceScrollArea() const { return licenceScrollArea_; }
  KxGraphicsPixmapItem* progressPicture() const { return progressPicture_; }
  KxGraphicsItem* page(int index) const { return pages_[index]; }

 private:
  void buildTopArea();
  void buildPages();
  void buildButtons();
  void buildWelcomePage();
  void buildPathArea(KxWidgetItem* page);
  void buildAgreement(KxWidgetItem* page);
  void buildLicence(KxWidgetItem* page);
  void buildFinishPage();
  void listenToWindow();
  void makeKeyboardReachable();
  void setTabStops(bool on);
  void promptAnswered();

  void fillField(const std::wstring& path);
  void onPathEdited();
  void onAgreementChanged(bool checked);
  void refreshFreeLabel();
  void anchorFreeLabel();
  void switchPage(int from, int to);
  void highlightStep(int step);
  void onProgress(int index, int count);
  void onPromptAnswered(KxMessageBox* box, KxPushButton* button);
  void resetMouseState();
  // The field's folder, judged; when refused, the prompt for its refusal is up.
  InstallFolder checkedInstallFolder();
  void startInstalling(const InstallFolder& folder);
  void showFinishPage();
  void finish();
  // Shows box as the window's prompt, its buttons reachable by keys and Esc its close button.
  void raisePrompt(KxMessageBox* box);

  int currentPage_ = WelcomePage;
  ISetupControl* control_ = nullptr;
  std::wstring setupPath_;
  size_t longestItem_ = 0;
  uint64_t requiredSpace_ = 0;
  FreeSpaceProbe freeSpace_;
  KxTimer progressTimer_;
  std::vector<KxPixmap> progressPictures_;
  double m_lastNum = 0;
  KxWeakRef prompt_;
  KxWeakRef focusBeforePrompt_;
  std::vector<KxWidgetItem*> tabStops_;  // in reading order
  bool followsField_ = false;
  bool fillingField_ = false;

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
  KxPushButton* browseButton_ = nullptr;
  KxLineEdit* pathEdit_ = nullptr;
  KxGraphicsSimpleTextItem* steps_[3] = {};
  KxGraphicsSimpleTextItem* requireLabel_ = nullptr;
  KxGraphicsSimpleTextItem* freeLabel_ = nullptr;
  KxGraphicsMarginsPixmapItem* licenceArea_ = nullptr;
  KxGraphicsSimpleTextItem* licenceText_ = nullptr;
  KxScrollArea* licenceScrollArea_ = nullptr;
  KxGraphicsPixmapItem* progressPicture_ = nullptr;
  KxCheckBox* agreementCheckbox_ = nullptr;
  KxPushButton* agreementLabel_ = nullptr;
  KxCheckBox* runCheckbox_ = nullptr;
  KxCheckBox* autoRunCheckbox_ = nullptr;
  KxGraphicsRectItem* focusTint_ = nullptr;
};

}  // namespace installer
