#pragma once

#include "ui/core/event/KxSceneEvent.h"

#include <cstdint>

// Tells an edit's subscribers that one code unit entered or left its text. Built on the stack
// by the document's edit listener, one per unit.
// NOTE: derives from the scene event until the widget event base exists; the widget event adds
// no field of its own, so the swap changes no user of this class.
class KxTextEditEvent : public KxSceneEvent {
  KX_CLASS(KxTextEditEvent)

 public:
  enum Kind : int32_t { Inserted = 1, Removed = 2 };

  KxTextEditEvent() = default;
  KxTextEditEvent(int32_t kind, wchar_t unit) : kind_(kind), unit_(unit) {}

  int32_t kind() const { return kind_; }
  wchar_t unit() const { return unit_; }

 private:
  int32_t kind_ = Inserted;
  wchar_t unit_ = 0;
};
