#pragma once

#include "ui/widgets/widget/KxWidgetEvent.h"

#include <cstdint>

// Tells an edit's subscribers that one code unit entered or left its text. Built on the stack
// by the document's edit listener, one per unit.
class KxTextEditEvent : public KxWidgetEvent {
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
