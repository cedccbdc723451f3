#pragma once

#include "ui/core/object/KxRttiObject.h"

// The event as T when its class is exactly T (not a subclass): the default handlers pick their
// virtual by exact class.
template <typename T>
T* kxExactEvent(KxRttiObject* event) {
  return event && event->classInfo() == T::staticClassInfo() ? static_cast<T*>(event) : nullptr;
}
