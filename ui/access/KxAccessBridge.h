#pragma once

#include <windows.h>

// Makes the framework's windows visible to screen readers and UI-automation tools.
namespace KxAccessBridge {

// Call once before the application is built: its construction then registers the push-button
// interface, and every window answers WM_GETOBJECT for its client area.
void install();
// The answer to WM_GETOBJECT: the frame window of window's scene as an IAccessible. False
// (unhandled) for other object ids, a window without a view or a scene without a frame
// window, and when "oleacc.dll" or its "LresultFromObject" is missing.
bool answerObjectRequest(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace KxAccessBridge
