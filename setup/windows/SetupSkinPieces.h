#pragma once

#include "ui/widgets/animation/KxOpacityFade.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxStateImages.h"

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

// The images of a control's states, by URL; a null URL leaves its state out.
inline KxStateImages setupSkin(const char* normal, const char* hover, const char* pressed,
                               const char* disabled = nullptr) {
  return {setupImage(normal), setupImage(hover), setupImage(pressed),
          disabled ? setupImage(disabled) : KxPixmap(), KxPixmap()};
}

// The skin's buttons.
inline KxStateImages closeButtonSkin() {
  return setupSkin("setup:normal_close.png", "setup:hover_close.png", "setup:press_close.png");
}
inline KxStateImages textButtonSkin() {
  return setupSkin("setup:button_normal.png", "setup:button_hover.png", "setup:button_click.png",
                   "setup:button_disable.png");
}

// A text button of the skin, sized by its normal image, the text centred.
inline void skinTextButton(KxPushButton* button, const wchar_t* text) {
  button->setSkin(textButtonSkin());
  button->setText(text);
  button->centerText();
}
