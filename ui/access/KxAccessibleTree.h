#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <windows.h>

#include <vector>

class KxFrameWindow;
class KxGraphicsItem;
class KxWidgetItem;

// How the widget tree looks to assistive tools: only widgets count, the plain items between
// them (layers, positioners, backgrounds) are passed through.
namespace KxAccessibleTree {

// The nearest widgets below item, in paint order.
std::vector<KxWidgetItem*> childWidgets(KxGraphicsItem* item);
// The item itself when it is a widget, else its nearest enclosing widget; may be null.
KxWidgetItem* widgetOf(KxGraphicsItem* item);
// The nearest widget above item (not item itself).
KxWidgetItem* parentWidget(KxGraphicsItem* item);
// The frame window whose scene holds item; null outside a window's scene.
KxFrameWindow* frameWindowOf(KxGraphicsItem* item);
// The native window showing item; null before its window is shown.
HWND nativeWindowOf(KxGraphicsItem* item);
// The item's scene rectangle on the screen, inclusive edges.
KxRect screenRect(KxGraphicsItem* item);

}  // namespace KxAccessibleTree
