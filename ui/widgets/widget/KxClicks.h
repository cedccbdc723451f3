#pragma once

#include <functional>

class KxWidgetItem;

// Runs action on each click of widget, by mouse or by Space or Enter on a focused button, while
// the widget is enabled. The click is accepted.
void kxOnClick(KxWidgetItem* widget, std::function<void()> action);
