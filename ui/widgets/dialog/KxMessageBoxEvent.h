#pragma once

#include "ui/widgets/widget/KxWidgetEvent.h"

class KxPushButton;

// A message box was answered: the button clicked, to compare with the box's button(0, 1, 2).
class KxMessageBoxEvent : public KxWidgetEvent {
  KX_CLASS(KxMessageBoxEvent)

 public:
  KxPushButton* button = nullptr;
};
