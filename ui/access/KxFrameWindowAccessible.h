#pragma once

#include "ui/access/KxAccessibleInterface.h"

class KxFrameWindow;

// A top-level window: named by its title, moveable and sizeable as its window is, a child of
// the application.
class KxFrameWindowAccessible : public KxAccessibleInterface {
 public:
  explicit KxFrameWindowAccessible(KxFrameWindow* window);

  uint32_t state() const override;
  KxRttiObject* parent() const override;

 protected:
  KxString ownText(int kind) const override;
};
