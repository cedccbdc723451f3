#pragma once

#include "ui/core/event/KxSceneEvent.h"

#include <cstdint>

// Keys and characters go to the keyboard grabber, else the item the event is aimed at, else
// the focus item.
class KxKeyEvent : public KxSceneEvent {
  KX_CLASS(KxKeyEvent)

 public:
  enum Modifier : uint32_t { ShiftModifier = 1, ControlModifier = 2, AltModifier = 4 };

  uint32_t virtualKey = 0;
  uint32_t keyData = 0;
  // Sampled when the event is built.
  uint32_t modifiers = 0;

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  // The focus item, the mouse grabber or the keyboard grabber.
  bool acceptsItem(KxGraphicsItem* item) override;
};

class KxKeyDownEvent : public KxKeyEvent {
  KX_CLASS(KxKeyDownEvent)
};

class KxKeyUpEvent : public KxKeyEvent {
  KX_CLASS(KxKeyUpEvent)
};

class KxCharEvent : public KxSceneEvent {
  KX_CLASS(KxCharEvent)

 public:
  uint32_t charCode = 0;
  uint32_t keyData = 0;
  // KxKeyEvent's modifier bits, sampled when the event is built.
  uint32_t modifiers = 0;

  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  bool acceptsItem(KxGraphicsItem* item) override;
};

// The modifier bits of the keyboard as it is now.
uint32_t kxCurrentModifiers();
