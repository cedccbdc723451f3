#pragma once

#include "ui/core/event/KxCallbackTable.h"
#include "ui/core/object/KxRttiObject.h"

class KxClassInfo;

// Signal lists of a widget's handler: every callback listed for an event's class hears it.
class KxEventSignalDispatch : public KxRttiObject {
  KX_CLASS(KxEventSignalDispatch)

 public:
  using Callback = KxCallbackTable<KxRttiObject>::Callback;

  explicit KxEventSignalDispatch(KxRttiObject* owner = nullptr) : owner_(owner) {}

  KxRttiObject* owner() const { return owner_; }
  // Appends to the list for that class.
  void listen(const KxClassInfo* type, Callback callback);
  // Calls every callback listed for the event's type, in order, even after one accepted;
  // stops only when a callback destroys the dispatch. Returns the accepted flag.
  bool emit(KxEvent* event);

 private:
  KxRttiObject* owner_;
  KxCallbackTable<KxRttiObject> callbacks_;
};
