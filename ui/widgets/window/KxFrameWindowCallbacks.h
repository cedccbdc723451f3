#pragma once

class KxEvent;
class KxFrameWindow;

// The frame window's callbacks on its view: they keep the layers and the stored rectangle in
// step with the native window, style it when shown, answer its hit test, and run the keyboard
// accelerators.
class KxFrameWindowCallbacks {
 public:
  static void install(KxFrameWindow* window);

  static void resize(KxFrameWindow* window, KxEvent* event);
  static void move(KxFrameWindow* window, KxEvent* event);
  static void show(KxFrameWindow* window, KxEvent* event);
  static void hitTest(KxFrameWindow* window, KxEvent* event);
  static void closeRequest(KxFrameWindow* window, KxEvent* event);
  static void keyDown(KxFrameWindow* window, KxEvent* event);
  static void keyUp(KxFrameWindow* window, KxEvent* event);
  static void wheel(KxFrameWindow* window, KxEvent* event);
};
