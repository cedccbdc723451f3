#pragma once

#include "ui/core/event/KxCallbackTable.h"
#include "ui/core/event/KxEventHandler.h"

#include <cstdint>

class KxClassInfo;
class KxGraphicsItem;

// The handler of an item, owned by it: a list of callbacks per event class, then the
// catch-all. Whether it sees events on their way to or from other items is up to its flags.
class KxItemEventHandler : public KxEventHandler {
  KX_CLASS(KxItemEventHandler)

 public:
  using Callback = KxCallbackTable<KxGraphicsItem>::Callback;
  enum Flag : uint16_t {
    // Also handle events bubbling up from descendants.
    HandlesBubbling = 0x1,
    // Also handle events tunnelling down from ancestors.
    HandlesTunnelling = 0x2,
    // Without it every event is ignored.
    Enabled = 0x4,
  };

  explicit KxItemEventHandler(KxGraphicsItem* owner) : owner_(owner) {}

  KxGraphicsItem* owner() const { return owner_; }
  uint16_t flags() const { return flags_; }
  void setFlag(Flag flag, bool on = true) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
  // Appends to the list for that class.
  void listen(const KxClassInfo* type, Callback callback);
  // When enabled: the callbacks for the event's type in order until one accepts, then, unless
  // one did, the catch-all. Stops when a callback destroys the handler. Returns the accepted
  // flag.
  bool take(KxEvent* event);

 private:
  KxGraphicsItem* owner_;
  uint16_t flags_ = Enabled;
  KxCallbackTable<KxGraphicsItem> callbacks_;
};
