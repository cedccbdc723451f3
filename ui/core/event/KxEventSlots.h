#pragma once

#include "ui/core/event/KxEvent.h"

#include <initializer_list>
#include <vector>

class KxClassInfo;

template <typename Method>
struct KxSlotEvent;
template <typename Handler, typename Event>
struct KxSlotEvent<void (Handler::*)(Event*)> {
  using type = Event;
};

// Which virtual of a handler an event reaches, keyed by the event's exact class record (a
// subclass is a different key). The default handlers of items, scenes and views each keep one
// such table; an event of a class that is not listed reaches no virtual.
template <typename Handler>
class KxEventSlots {
 public:
  using Slot = void (*)(Handler*, KxEvent*);
  struct Entry {
    const KxClassInfo* type;
    Slot slot;
  };

  KxEventSlots(std::initializer_list<Entry> entries) : entries_(entries) {}

  // The entry for a handler virtual taking one event class: slot<&Handler::mouseDown>().
  template <auto Method>
  static Entry slot() {
    using Event = typename KxSlotEvent<decltype(Method)>::type;
    return {Event::staticClassInfo(), [](Handler* handler, KxEvent* event) {
              (handler->*Method)(static_cast<Event*>(event));
            }};
  }

  // Calls the virtual listed for the event's exact class; false when there is none.
  bool call(Handler* handler, KxEvent* event) const {
    const KxClassInfo* type = event->classInfo();
    for (const Entry& entry : entries_) {
      if (entry.type != type) continue;
      entry.slot(handler, event);
      return true;
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};
