#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/runtime/KxTimer.h"

#include <windows.h>

class KxGraphicsPixmapItem;
class KxProgressBar;
class KxPushButton;

// The uninstaller's own main window, apart from the installer's window of the same class name.
namespace uninstaller {

// The relocated copy's window: the recycle picture and a thin bar that creeps on its own and
// jumps with the removal's progress, then, once the removal is finished, a button that closes
// it. It cannot be closed before.
class ZeloMainWindow : public KxFrameWindow {
  KX_CLASS(ZeloMainWindow)

 public:
  static constexpr int kWidth = 538;
  static constexpr int kHeight = 342;
  static constexpr int kCreepMs = 300;
  static constexpr double kCreepStep = 0.01;

  ZeloMainWindow();

  KxProgressBar* progressBar() const { return progressBar_; }
  KxPushButton* closeButton() const { return closeButton_; }
  KxPushButton* sureButton() const { return sureButton_; }
  KxGraphicsPixmapItem* progressPicture() const { return picture_; }
  KxTimer& creepTimer() { return creepTimer_; }
  bool isFinished() const { return finished_; }

  // MSG_UNINST_PROGRESS (items done, of all) and MSG_UNINST_FINISH; other numbers are ignored.
  void onMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Until the finish a close command changes nothing (logged); after it, it is "确定".
  void onCloseRequest() override;

 private:
  void buildItems();
  void buildProgressBar();
  void buildSureButton();
  void raiseTo(double value);
  void finish();

  KxGraphicsPixmapItem* background_ = nullptr;  // items of the window's tree, owned by it
  KxGraphicsPixmapItem* picture_ = nullptr;
  KxPushButton* closeButton_ = nullptr;
  KxPushButton* sureButton_ = nullptr;
  KxProgressBar* progressBar_ = nullptr;
  KxTimer creepTimer_;
  bool finished_ = false;
};

}  // namespace uninstaller
