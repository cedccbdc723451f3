#pragma once

#include "ui/core/event/KxEvent.h"
#include "ui/core/object/KxWeakRef.h"

// An event that travels into a scene. Its items are held weakly: a handler may destroy any of
// them, and they read null from then on.
class KxSceneEvent : public KxEvent {
  KX_CLASS(KxSceneEvent)

 public:
  // The item the event is aimed at, when it is aimed at one.
  KxGraphicsItem* target() const;
  void setTarget(KxGraphicsItem* item);
  KxGraphicsItem* acceptedBy() const;
  void setAcceptedBy(KxGraphicsItem* item);
  // The object the event was sent to (a view).
  KxRttiObject* receiver() const { return receiver_.get(); }
  void setReceiver(KxRttiObject* receiver) { receiver_ = KxWeakRef(receiver); }
  int bubbleDepth() const { return bubbleDepth_; }
  void setBubbleDepth(int depth) { bubbleDepth_ = depth; }
  int tunnelDepth() const { return tunnelDepth_; }
  void setTunnelDepth(int depth) { tunnelDepth_ = depth; }

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override { return target(); }

 protected:
  // Copies what travels with a copy: the carried flags only, not the delivery state.
  void copyCarriedFlags(const KxEvent& other) { flags_ |= other.flags() & CarriedFlags; }

 private:
  KxWeakRef target_;
  KxWeakRef acceptedBy_;
  KxWeakRef receiver_;
  int bubbleDepth_ = 0;
  int tunnelDepth_ = 0;
};
