/*
 * Loads the edit-field images into the five state slots of a background frame.
 */
#include "ui/widgets/controls/KxEditSkin.h"

#include "ui/widgets/frame/KxGraphicsFrameItem.h"

#include "ui/core/resource/KxPixmap.h"

namespace {

const char* const kSkin[] = {"kxgui:edit_normal.png", "kxgui:edit_hover.png",
                             "kxgui:edit_pressdown.png", "kxgui:edit_focus.png",
                             "kxgui:edit_disable.png"};

}  // namespace

void kxApplyEditSkin(KxGraphicsFrameItem* background) {
  // Slot order is normal, hover, press-down, focus, disabled. The images are placed by position,
  // so the table order must match the slots.
  for (int slot = 0; slot < 5; ++slot)
    background->setStateImage(slot, KxPixmap(KxUrl(kSkin[slot])));
}
