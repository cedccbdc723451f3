#pragma once

#include "ui/widgets/widget/KxWidgetEventHandler.h"

// A scroll bar's handler: the wheel and clicks on the track step the bar by its page step,
// towards the click; the thumb takes its own clicks.
class KxScrollBarEventHandler : public KxWidgetEventHandler {
  KX_CLASS(KxScrollBarEventHandler)

 public:
  using KxWidgetEventHandler::KxWidgetEventHandler;

  void mouseWheel(KxMouseWheelEvent* event) override;
  void mouseClicked(KxMouseClickedEvent* event) override;
};
