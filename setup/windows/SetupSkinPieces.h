#pragma once

#include "ui/widgets/animation/KxOpacityFade.h"
#include "ui/widgets/controls/KxPushButton.h"

#include "ui/core/resource/KxPixmap.h"
#include "ui/core/resource/KxUrl.h"

// Small pieces the installer's windows are built from.

// An image of the "setup" library (or any other URL).
inline KxPixmap setupImage(const char* url) { return KxPixmap(KxUrl(url)); }

// Fades item in over ms; without an animation to spare, the item shows at once.
inline void fadeIn(KxGraphicsItem* item, int ms) {
  kxFadeOpacity(item, 0.0, 1.0, ms, KxEasingCurve::Linear);
}

// The item, given its element name.
template <typename T>
T* named(T* item, const wchar_t* name) {
  item->setName(name);
  return item;
}

// The skin's close button: its three state images, sized by the normal one.
inline void skinCloseButton(KxPushButton* button) {
  button->setStateImageAndSize(setupImage("setup:normal_close.png"));
  button->setStateImage(1, setupImage("setup:hover_close.png"));
  button->setStateImage(2, setupImage("setup:press_close.png"));
}

// The four state images of the skin's text buttons.
inline void setTextButtonImages(KxPushButton* button) {
  button->setStateImage(0, setupImage("setup:button_normal.png"));
  button->setStateImage(1, setupImage("setup:button_hover.png"));
  button->setStateImage(2, setupImage("setup:button_click.png"));
  button->setStateImage(4, setupImage("setup:button_disable.png"));
}

// A text button of the skin, sized by its normal image, the text centred.
inline void skinTextButton(KxPushButton* button, const wchar_t* text) {
  setTextButtonImages(button);
  button->setStateImageAndSize(setupImage("setup:button_normal.png"));
  button->setText(text);
  button->centerText();
}
