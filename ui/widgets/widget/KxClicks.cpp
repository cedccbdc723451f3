/*
 * Subscribes an action to a widget's mouse-clicked event so that each click runs it only while the
 * widget is enabled.
 */
#include "ui/widgets/widget/KxClicks.h"

#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvents.h"

#include <utility>

void kxOnClick(KxWidgetItem* widget, std::function<void()> action) {
  widget->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                            [widget, action = std::move(action)](KxRttiObject*, KxEvent* event) {
                              // The click is accepted even when the widget is disabled, so it
                              // stops here either way.
                              event->accept();
                              if (widget->isEnabled()) action();
                            });
}
