#include "ui/core/view/KxCaptionDrag.h"

#include <cstdlib>

void KxCaptionDrag::press(HWND window, POINT screen) {
  RECT r = {};
  if (!window || !GetWindowRect(window, &r)) return;
  window_ = window;
  press_ = screen;
  origin_ = {r.left, r.top};
  moving_ = false;
  SetCapture(window);
}

void KxCaptionDrag::follow(POINT screen) {
  if (!window_) return;
  const int dx = screen.x - press_.x;
  const int dy = screen.y - press_.y;
  // The drag rectangle is centred on the press.
  if (!moving_ && std::abs(dx) <= GetSystemMetrics(SM_CXDRAG) / 2 &&
      std::abs(dy) <= GetSystemMetrics(SM_CYDRAG) / 2)
    return;
  moving_ = true;
  SetWindowPos(window_, nullptr, origin_.x + dx, origin_.y + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool KxCaptionDrag::end() {
  HWND window = window_;
  const bool moved = moving_;
  window_ = nullptr;
  moving_ = false;
  // Cleared first: releasing the capture reports its loss, which ends tracking again.
  if (window && GetCapture() == window) ReleaseCapture();
  return moved;
}
