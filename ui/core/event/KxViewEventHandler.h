#pragma once

#include "ui/core/event/KxCallbackTable.h"
#include "ui/core/event/KxEventHandler.h"

class KxGraphicsView;
class KxClassInfo;

// The handler of a view: one callback per event class, then the catch-all.
class KxViewEventHandler : public KxEventHandler {
  KX_CLASS(KxViewEventHandler)

 public:
  using Callback = KxCallbackTable<KxGraphicsView>::Callback;

  explicit KxViewEventHandler(KxGraphicsView* owner) : owner_(owner) {}

  KxGraphicsView* owner() const { return owner_; }
  // Replaces the callback for that class.
  void listen(const KxClassInfo* type, Callback callback);
  // The callback for the event's type, then, unless it accepted, the catch-all. Returns the
  // accepted flag.
  bool take(KxEvent* event);

 private:
  KxGraphicsView* owner_;
  KxCallbackTable<KxGraphicsView> callbacks_;
};
