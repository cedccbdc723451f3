#pragma once

#include "ui/core/object/KxRttiObject.h"

class KxEvent;

// The base of every handler: the catch-all that sees what no callback accepted.
class KxEventHandler : public KxRttiObject {
  KX_CLASS(KxEventHandler)

 public:
  // Does nothing here.
  virtual void event(KxEvent* event) {}
};
