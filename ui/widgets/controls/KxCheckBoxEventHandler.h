#pragma once

#include "ui/widgets/widget/KxWidgetEventHandler.h"

// The widget reaction, then the check box's icon follows the new interaction state; a click
// toggles the check box.
class KxCheckBoxEventHandler : public KxWidgetEventHandler {
  KX_CLASS(KxCheckBoxEventHandler)

 public:
  using KxWidgetEventHandler::KxWidgetEventHandler;

  void mouseDown(KxMouseDownEvent* event) override;
  void mouseUp(KxMouseUpEvent* event) override;
  void hoverEnter(KxHoverEnterEvent* event) override;
  void hoverLeave(KxHoverLeaveEvent* event) override;
  void focusIn(KxFocusInEvent* event) override;
  void focusOut(KxFocusOutEvent* event) override;
  void mouseClicked(KxMouseClickedEvent* event) override;

 private:
  void refresh();
};
