#pragma once

#include "ui/widgets/controls/KxPushButton.h"

// A push button whose icon shows the checked state in the current interaction state; its
// background stays hidden. Subscribers hear a KxCheckBoxEvent for every change of state.
class KxCheckBox : public KxPushButton {
  KX_CLASS(KxCheckBox)

 public:
  explicit KxCheckBox(KxGraphicsItem* parent = nullptr);

  // Nothing when the state stays; else the icon follows and subscribers are told (only in a
  // scene).
  void setChecked(bool checked);
  bool isChecked() const { return checked_ == 1; }
  // Both refit the check box to its icon and text.
  void setText(const KxString& text);
  void setIcon(const KxPixmap& image);
  // The image of the checked state in the background's interaction state.
  void refreshIcon();
  // Disabled 4, pressed 2, focus 3, hover 1, else 0.
  int stateIndex() const;

 private:
  int checked_ = 0;
};
