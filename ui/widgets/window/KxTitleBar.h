#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/object/KxWeakRef.h"

class KxFrameWindow;
class KxImageWidget;
class KxLabel;
class KxPushButton;
class KxRowPositioner;

// The caption of a frame window: its icon and title, which drag the window, and its system
// buttons, which do not: minimise, restore (hidden) and maximise for a resizable window, close
// always. It attaches itself to the frame window above a new parent.
class KxTitleBar : public KxWidgetItem {
  KX_CLASS(KxTitleBar)

 public:
  static constexpr double kHeight = 50;

  explicit KxTitleBar(KxGraphicsItem* parent = nullptr, KxFrameWindow* window = nullptr);

  // Rebuilds the buttons for window and anchors the bar to its top; nothing for the window
  // already attached; null only forgets the window.
  void attachWindow(KxFrameWindow* window);
  KxFrameWindow* window() const;
  KxLabel* caption() const { return caption_; }
  KxImageWidget* icon() const { return icon_; }
  KxRowPositioner* buttonList() const { return buttons_; }
  KxPushButton* closeButton() const { return close_; }
  KxPushButton* maximizeButton() const { return maximize_; }
  KxPushButton* minimizeButton() const { return minimize_; }
  KxPushButton* restoreButton() const { return restore_; }

  void itemHasChanged(int change, const KxVariant& newValue, const KxVariant& oldValue) override;

 private:
  KxPushButton* addButton(const wchar_t* name, const char* const images[3]);
  static void buttonClicked(KxGraphicsItem* button);

  KxLabel* caption_;
  KxImageWidget* icon_;
  KxRowPositioner* buttons_ = nullptr;  // children: the tree owns them
  KxPushButton* close_ = nullptr;
  KxPushButton* maximize_ = nullptr;
  KxPushButton* minimize_ = nullptr;
  KxPushButton* restore_ = nullptr;
  KxWeakRef window_;
};
