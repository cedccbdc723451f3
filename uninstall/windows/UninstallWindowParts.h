#pragma once

#include "base/KxString.h"

#include <functional>

class KxFrameWindow;
class KxGraphicsItem;
class KxPushButton;

// What both uninstaller windows are made of: the skin, the skinned buttons and their clicks.
namespace uninstallparts {

// Registers the uninstaller's embedded images and points the library "uninstall" at them.
void registerSkin();

// A 90 x 30 button with a white centred text over a nine-grid background ("button" or "cancel"
// images of the skin).
KxPushButton* textButton(KxGraphicsItem* parent, const wchar_t* name, const KxString& text,
                         const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed);
// The close button at the top right of parent.
KxPushButton* closeButton(KxGraphicsItem* parent);

// Calls action on each click of button, keyboard clicks included.
void onClick(KxPushButton* button, std::function<void()> action);

// Keeps window at width x height whatever resizes it, at its current position.
void keepSize(KxFrameWindow* window, int width, int height);

}  // namespace uninstallparts
