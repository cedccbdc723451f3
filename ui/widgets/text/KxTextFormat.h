#pragma once

#include "ui/core/object/KxRttiObject.h"

#include <cstdint>

// The format of a block of text. Only the relayout flag is read: an edit whose first block
// format has it lays its text out again when its width changes.
class KxTextFormat : public KxRttiObject {
  KX_CLASS(KxTextFormat)

 public:
  bool relayoutOnResize() const { return relayoutOnResize_ != 0; }
  void setRelayoutOnResize(bool on) { relayoutOnResize_ = on ? 1 : 0; }
  int32_t value() const { return value_; }
  void setValue(int32_t value) { value_ = value; }

 private:
  uint8_t relayoutOnResize_ = 0;
  int32_t value_ = 0;
};
