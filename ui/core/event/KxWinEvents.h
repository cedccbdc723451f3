#pragma once

#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/geometry/KxGeometry.h"

#include <windows.h>

#include <cstdint>

// Window notifications. They go to the scene's frame window (when that item is a frame
// window) and bubble from there.
class KxWinEventBase : public KxSceneEvent {
  KX_CLASS(KxWinEventBase)

 public:
  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
};

class KxWinEvent : public KxWinEventBase {
  KX_CLASS(KxWinEvent)

 public:
  HWND window = nullptr;
};

// Asks which part of the window a point is in. Aimed at the widget under the point.
class KxNcHitTestEvent : public KxWinEvent {
  KX_CLASS(KxNcHitTestEvent)

 public:
  static constexpr int kClient = 1;
  static constexpr int kCaption = 2;

  // x, y, width, height in screen coordinates.
  KxRect windowRect;
  KxPoint screenPoint;
  KxPoint clientPoint;
  KxPoint viewPoint;
  KxPoint scenePoint;
  int32_t result = kClient;

  // Maps the view point to the scene point the walk uses.
  void enterScene(KxGraphicsView* view) override;
  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  bool acceptsItem(KxGraphicsItem* item) override;
};

// The window's new size. It tunnels from the frame window down until an item accepts it.
class KxResizeEvent : public KxWinEventBase {
  KX_CLASS(KxResizeEvent)

 public:
  enum Kind { Restored = 0, Minimized = 1, Maximized = 2, OtherRestored = 3, OtherMaximized = 4 };

  KxResizeEvent() { setFlag(PropagateToChildren); }
  int32_t kind = Restored;
  double windowWidth = 0;
  double windowHeight = 0;
  double clientWidth = 0;
  double clientHeight = 0;
  KxRect windowRect;

  bool acceptsItem(KxGraphicsItem* item) override;
};

class KxMoveEvent : public KxWinEventBase {
  KX_CLASS(KxMoveEvent)

 public:
  KxPoint clientOrigin;
  int windowWidth = -1;
  int windowHeight = -1;
};

class KxWinOnShowEvent : public KxWinEventBase {
  KX_CLASS(KxWinOnShowEvent)

 public:
  KxRttiObject* window() const { return window_.get(); }
  void setWindow(KxRttiObject* window) { window_ = KxWeakRef(window); }
  int shown = 1;

 private:
  KxWeakRef window_;
};

class KxWinCommandEventBase : public KxWinEventBase {
  KX_CLASS(KxWinCommandEventBase)

 public:
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  int32_t result = 1;
};

class KxWinCommandEvent : public KxWinCommandEventBase {
  KX_CLASS(KxWinCommandEvent)
};

class KxWinSysCommandEvent : public KxWinCommandEventBase {
  KX_CLASS(KxWinSysCommandEvent)
};

// A close command reached the window (Alt+F4, the system menu, a window manager's close
// request): WM_CLOSE. Accepted, the window decides what it means; otherwise the system destroys
// the window.
class KxCloseEvent : public KxWinEventBase {
  KX_CLASS(KxCloseEvent)
};

// Any application-defined message (numbered WM_USER and above).
class KxWindowEvent : public KxWinEventBase {
  KX_CLASS(KxWindowEvent)

 public:
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
};
