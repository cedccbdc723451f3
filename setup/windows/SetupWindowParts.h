#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/resource/KxUrl.h"

#include <functional>

// Small pieces the installer's windows are built from.

// An image of the "setup" library (or any other URL).
inline KxPixmap setupImage(const char* url) { return KxPixmap(KxUrl(url)); }

// The item, given its element name.
template <typename T>
T* named(T* item, const wchar_t* name) {
  item->setName(name);
  return item;
}

// Clicks on widget (by mouse, or by key on a focused button) run action while it is enabled.
inline void onClick(KxWidgetItem* widget, std::function<void()> action) {
  widget->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                            [widget, action](KxRttiObject*, KxEvent* event) {
                              event->accept();
                              if (widget->isEnabled()) action();
                            });
}
