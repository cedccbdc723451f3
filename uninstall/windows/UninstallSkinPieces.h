#pragma once

#include "base/KxString.h"

class KxFrameWindow;
class KxGraphicsItem;
class KxGraphicsPixmapItem;
class KxPushButton;
struct KxStateImages;

// What both uninstaller windows are made of: the skin and the skinned buttons.
namespace uninstallpieces {

// Both windows' title, text size and answer.
inline constexpr wchar_t kWindowTitle[] = L"Zelo8 卸载";
inline constexpr double kFontSize = 12;
inline constexpr wchar_t kOkText[] = L"确定";
// What screen readers call the title bar's buttons, as the installer's windows do.
inline constexpr wchar_t kCloseName[] = L"关闭";
inline constexpr wchar_t kMinimiseName[] = L"最小化";

// Registers the uninstaller's embedded images and points the library "uninstall" at them.
void registerSkin();

// A picture of the skin ("uninstall:title.png"), or an empty one for a null url.
KxGraphicsPixmapItem* picture(KxGraphicsItem* parent, const wchar_t* url);
// The title picture at the top left of window.
void addTitle(KxGraphicsItem* window);

// The skin's images of a control's states, by URL; a null URL leaves its state out.
KxStateImages skin(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                   const wchar_t* disabled = nullptr, const wchar_t* focus = nullptr);
// The skin's buttons: the answer ("确定", "重试"), the cancel button and the minimise button.
KxStateImages answerSkin();
KxStateImages cancelSkin();
KxStateImages minimiseSkin();

// A button of images, sized by the normal one.
KxPushButton* imageButton(KxGraphicsItem* parent, const wchar_t* name, const KxStateImages& images);
// A 90 x 30 button with a white centred text over a nine-grid background.
KxPushButton* textButton(KxGraphicsItem* parent, const wchar_t* name, const KxString& text,
                         const KxStateImages& images);
// The close button at the top right of parent, named for screen readers.
KxPushButton* closeButton(KxGraphicsItem* parent);

// Keeps window at width x height whatever resizes it, at its current position.
void keepSize(KxFrameWindow* window, int width, int height);

}  // namespace uninstallpieces
