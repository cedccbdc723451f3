#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include <windows.h>

class KxGraphicsItem;
class KxGraphicsSimpleTextItem;
class KxPushButton;
class ZeloUninstallControl;

// The first run's window: asks whether to uninstall and, while the product still runs from the
// install folder, asks the user to end it and retry. "确定" hides it and has the controller look
// for the product; the outcome comes back as a posted message.
class ZeloPromptWindow : public KxFrameWindow {
  KX_CLASS(ZeloPromptWindow)

 public:
  enum State { ConfirmState = 0, RunningState = 1, InstallerRunningState = 2 };
  static constexpr int kWidth = 356;
  static constexpr int kHeight = 216;

  ZeloPromptWindow();

  void setControl(ZeloUninstallControl* control) { control_ = control; }
  int state() const { return state_; }
  // Records the state and shows its page and its OK text; running also resizes the window.
  void setState(int state);
  KxPushButton* okButton() const { return okButton_; }
  KxGraphicsItem* confirmPage() const { return confirmPage_; }
  KxGraphicsItem* runningPage() const { return runningPage_; }
  KxGraphicsItem* installerRunningPage() const { return installerRunningPage_; }

  // MSG_UNINST_RUNNING (wParam: which program runs) and MSG_UNINST_CLOSE_PROMPT; other numbers
  // are ignored.
  void onMessage(UINT message, WPARAM wParam = 0);

 private:
  void buildFrame();
  void buildPages();
  void buildButtons();
  void onOk();

  ZeloUninstallControl* control_ = nullptr;
  KxPushButton* okButton_ = nullptr;  // items of the window's tree, owned by it
  KxGraphicsItem* content_ = nullptr;
  KxGraphicsItem* confirmPage_ = nullptr;
  KxGraphicsItem* runningPage_ = nullptr;
  KxGraphicsItem* installerRunningPage_ = nullptr;
  int state_ = ConfirmState;
};
