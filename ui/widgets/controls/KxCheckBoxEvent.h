#pragma once

#include "ui/widgets/widget/KxWidgetEvent.h"

#include <cstdint>

// A check box changed its state; both fields carry the new state.
class KxCheckBoxEvent : public KxWidgetEvent {
  KX_CLASS(KxCheckBoxEvent)

 public:
  uint8_t checked = 0;
  uint8_t state = 0;
};
