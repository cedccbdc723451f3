#pragma once

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/view/KxWindow.h"

#include <windows.h>

// A program window's items by their names, and real clicks on them through the input queue.

// The first item named name in the tree below item, item included; null when there is none.
inline KxGraphicsItem* findNamed(KxGraphicsItem* item, const wchar_t* name) {
  if (item->name() == KxString(name)) return item;
  for (KxGraphicsItem* child : item->childItems())
    if (KxGraphicsItem* found = findNamed(child, name)) return found;
  return nullptr;
}

// A real click in the middle of the window's item named name, coming from a nearby point.
inline void clickNamed(KxFrameWindow* window, const wchar_t* name) {
  const KxRectF r = findNamed(window->fullContentLayer(), name)->sceneBoundingRect();
  RECT frame = {};
  GetWindowRect(window->nativeWindow()->handle(), &frame);
  const int x = frame.left + int(r.x + r.width / 2), y = frame.top + int(r.y + r.height / 2);
  input::moveTo(x + 3, y + 3);
  input::moveTo(x, y);
  input::mouse(MOUSEEVENTF_LEFTDOWN);
  input::mouse(MOUSEEVENTF_LEFTUP);
}
