/*
 * Turns a push button into a check box whose icon is picked from a table by two indexes. The first
 * is the checked flag and the second is the interaction state read from the hidden background's
 * state bits. Its own event handler refreshes the icon after each interaction and toggles on
 * click. setChecked sends a KxCheckBoxEvent through the scene when the state really changes.
 */
#include "ui/widgets/controls/KxCheckBox.h"

#include "ui/widgets/controls/KxCheckBoxEvent.h"
#include "ui/widgets/controls/KxCheckBoxEventHandler.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/scene/KxGraphicsScene.h"

KX_IMPLEMENT_CLASS(KxCheckBox, KxPushButton)

namespace {

// Rows are unchecked and checked; columns follow stateIndex(). Columns 2 (pressed) and 3 (focus)
// share the press-down image.
const char* const kImages[2][5] = {
    {"kxgui:checkbox_default_normal.png", "kxgui:checkbox_default_hover.png",
     "kxgui:checkbox_default_pressdown.png", "kxgui:checkbox_default_pressdown.png",
     "kxgui:checkbox_default_disable.png"},
    {"kxgui:checkbox_selected_normal.png", "kxgui:checkbox_selected_hover.png",
     "kxgui:checkbox_selected_pressdown.png", "kxgui:checkbox_selected_pressdown.png",
     "kxgui:checkbox_selected_disable.png"},
};

}  // namespace

KxCheckBox::KxCheckBox(KxGraphicsItem* parent) : KxPushButton(parent) {
  setFlag(ItemIsFocusable, false);
  // The state bits still follow the interaction; only the icon shows them.
  background()->setVisible(false);
  // The button's press-shift and key reactions are registered on the new handler before it
  // replaces the current one. Without this, the installed handler would lack them.
  auto handler = std::make_unique<KxCheckBoxEventHandler>(this, background());
  listenForPressedShift(handler.get());
  listenForKeys(handler.get());
  setHandler(std::move(handler));
  // refreshIcon creates the icon item and setText creates the text item. setContentMargins applies
  // only once both exist, so these calls must come first.
  refreshIcon();
  setText(KxString());
  setContentMargins(2, 2, 2);
}

void KxCheckBox::setChecked(bool checked) {
  const int value = checked ? 1 : 0;
  // Setting the current state again does nothing: no icon refresh and no event.
  if (value == checked_) return;
  checked_ = value;
  refreshIcon();
  auto* scene = this->scene();
  // Outside a scene, the icon still changes but no event is sent.
  if (!scene) return;
  KxCheckBoxEvent event;
  event.checked = event.state = static_cast<uint8_t>(value);
  KxEventDispatch::sendToItemVia(scene, this, &event);
}

void KxCheckBox::setText(const KxString& text) {
  KxPushButton::setText(text);
  // The margins are set again before refitting, because fitToContent measures the width from them.
  setContentMargins(2, 2, 2);
  fitToContent();
}

void KxCheckBox::setIcon(const KxPixmap& image) {
  KxPushButton::setIcon(image);
  fitToContent();
}

void KxCheckBox::refreshIcon() { setIcon(KxPixmap(KxUrl(kImages[checked_][stateIndex()]))); }

// Bits are checked in priority order. For example, a pressed and hovered box gives 2, and a
// disabled one gives 4 whatever else is set.
int KxCheckBox::stateIndex() const {
  const uint8_t state = background()->frameState();
  if (state & KxGraphicsFrameItem::DisabledBit) return 4;
  if (state & KxGraphicsFrameItem::PressedBit) return 2;
  if (state & KxGraphicsFrameItem::FocusBit) return 3;
  if (state & KxGraphicsFrameItem::HoverBit) return 1;
  return 0;
}
