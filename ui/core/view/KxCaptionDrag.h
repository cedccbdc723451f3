#pragma once

#include <windows.h>

// Moves a window by a press on its caption, but only once the pointer, held down, has left the
// system's drag rectangle around the press (SM_CXDRAG by SM_CYDRAG): a press and release in
// place is a click on the background. The window follows the pointer itself, without the
// system's move loop, which under Wine without a window manager is entered at the press and
// never left when no movement follows, swallowing every later click and key.
class KxCaptionDrag {
 public:
  // A left press on window's caption at the screen point: takes the mouse capture.
  void press(HWND window, POINT screen);
  bool isTracking() const { return window_ != nullptr; }
  bool isMoving() const { return moving_; }
  // The pointer, held down, is at screen: past the drag rectangle the window follows it.
  void follow(POINT screen);
  // The press has ended (released, or the capture lost): tracking stops. True when the window
  // was moved. Releases the capture when it still holds it.
  bool end();

 private:
  HWND window_ = nullptr;
  POINT press_ = {};
  POINT origin_ = {};
  bool moving_ = false;
};
