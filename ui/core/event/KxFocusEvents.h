/*
 * Declares the focus event base, which carries a reason code and lets only focusable items handle
 * it, and its in, out and gain subclasses, which take the same constructor.
 */
#pragma once

#include "ui/core/event/KxSceneEvent.h"

// Focus changes, aimed at the item they concern; only focusable items handle them.
class KxFocusEvent : public KxSceneEvent {
  KX_CLASS(KxFocusEvent)

 public:
  // Used when a focus event is built without a reason.
  static constexpr int kDefaultReason = 8;
  explicit KxFocusEvent(int reason = kDefaultReason) : reason(reason) {}
  int reason;

  bool acceptsItem(KxGraphicsItem* item) override;
};

class KxFocusInEvent : public KxFocusEvent {
  KX_CLASS(KxFocusInEvent)

 public:
  using KxFocusEvent::KxFocusEvent;
};

class KxFocusOutEvent : public KxFocusEvent {
  KX_CLASS(KxFocusOutEvent)

 public:
  using KxFocusEvent::KxFocusEvent;
};

class KxFocusGainEvent : public KxFocusEvent {
  KX_CLASS(KxFocusGainEvent)

 public:
  using KxFocusEvent::KxFocusEvent;
};
