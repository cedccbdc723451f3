#pragma once

#include "ui/core/object/KxRttiObject.h"

#include <cstdint>

class KxGraphicsView;
class KxGraphicsItem;
class KxGraphicsScene;

// The root of every event. Events are built on the stack of whoever sends them and live until
// dispatch returns. Their class record is their type: handlers are keyed by it.
class KxEvent : public KxRttiObject {
  KX_CLASS(KxEvent)

 public:
  enum Flag : uint16_t {
    // Set by a handler that consumed the event; every stage stops there.
    Accepted = 0x1,
    // The event tunnels from its target down to the descendants instead of bubbling up.
    PropagateToChildren = 0x2,
    // Carried along when an event is copied; nothing in the core reads them.
    CarriedFlags = 0xC,
  };

  uint16_t flags() const { return flags_; }
  void setFlag(Flag flag, bool on = true) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
  bool isAccepted() const { return (flags_ & Accepted) != 0; }
  void accept() { setFlag(Accepted); }
  void ignore() { setFlag(Accepted, false); }

  // The class record the handlers' callback maps are keyed by.
  virtual const KxClassInfo* type() const { return classInfo(); }
  // On the way from a view into its scene: mouse events map their view position to the scene.
  virtual void enterScene(KxGraphicsView* view) {}
  // Before an item is offered the event: mouse events map their scene position into it.
  virtual void mapToItem(KxGraphicsItem* item) {}
  // The item the event is aimed at in scene, by the rules of its class; null: none.
  virtual KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) { return nullptr; }
  // Whether item may handle the event on its propagation path.
  virtual bool acceptsItem(KxGraphicsItem* item) { return true; }

 protected:
  uint16_t flags_ = 0;
};
