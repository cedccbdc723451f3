#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include <windows.h>

class KxGraphicsMarginsPixmapItem;
class KxGraphicsSimpleTextItem;
class KxPushButton;
class KxWindowEvent;
class ZeloSetupUI;

// The installer's first window: a "checking" picture, a status line and a cancel button while
// the controller checks the environment on its worker. The outcome arrives as a posted
// message: a notice (damaged installer, or another installer running) or the hand-over to the
// wizard. Its construction registers the installer's embedded files and the "setup" library,
// which the wizard's images rely on.
class ZeloCheckWindow : public KxFrameWindow {
  KX_CLASS(ZeloCheckWindow)

 public:
  ZeloCheckWindow();

  void setSetupUI(ZeloSetupUI* ui) { ui_ = ui; }
  KxPushButton* cancelButton() const { return cancelButton_; }
  KxGraphicsSimpleTextItem* statusLabel() const { return statusLabel_; }
  KxGraphicsMarginsPixmapItem* topPart() const { return topPart_; }

  // The outcome messages; other numbers are ignored.
  void onMessage(UINT message);

 private:
  void buildBackground();
  void buildTitleArea();
  void buildLowerArea();
  void showNotice(const wchar_t* text);

  ZeloSetupUI* ui_ = nullptr;
  KxPushButton* cancelButton_ = nullptr;  // items of the window's tree, owned by it
  KxGraphicsSimpleTextItem* statusLabel_ = nullptr;
  KxGraphicsMarginsPixmapItem* topPart_ = nullptr;
};
