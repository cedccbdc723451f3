#pragma once

#include "ui/access/KxAccessibleInterface.h"

class KxFrameWindow;

// A top-level window: named by its title, moveable and sizeable as its window is, a child of
// the application.
class KxFrameWindowAccessible : public KxAccessibleInterface {
 public:
  explicit KxFrameWindowAccessible(KxFrameWindow* window);

  uint32_t state() const override;
  // A point on the window but on none of its widgets is not answered as the window itself.
  int childAt(int x, int y) const override;
  KxRttiObject* parent() const override;

 protected:
  KxString ownText(int kind) const override;
};
