/*
 * Maps a point in a frameless window to a Win32 hit-test code by checking the resize bands in a
 * fixed order: left corner and side, right corner and side, top, then the bottom bands. The first
 * match wins, so a point in two bands gets the earlier one.
 */
#include "ui/core/view/KxHitTest.h"

#include <windows.h>

namespace {

constexpr int kGripReach = 10;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

int kxHitTest(const KxSize& windowSize, const KxPoint& p, const KxMargins& borders,
              bool maximised) {
  if (maximised) return HTCLIENT;
  const int w = windowSize.width, h = windowSize.height;
  const int l = borders.left, t = borders.top, r = borders.right, b = borders.bottom;
  if (l > 0) {
    if (inRange(p.x, 0, l - 1) && inRange(p.y, 0, t - 1)) return HTTOPLEFT;
    if (inRange(p.x, 0, l - 1) && inRange(p.y, t, h - b)) return HTLEFT;
  }
  if (r > 0) {
    if (inRange(p.x, w - r, w - 1) && inRange(p.y, 0, t - 1)) return HTTOPRIGHT;
    if (inRange(p.x, w - r, w - 1) && inRange(p.y, t, h - b)) return HTRIGHT;
  }
  if (t > 0 && inRange(p.y, 0, t - 1) && inRange(p.x, l, w - r - 1)) return HTTOP;
  if (b > 0) {
    if (inRange(p.x, 0, l - 1) && inRange(p.y, h - b, h - 1)) return HTBOTTOMLEFT;
    // The grip reaches kGripReach pixels past the border. The side checks come first, so it only
    // wins inside the client area or below the side bands. Example: 800 x 600 with 4-pixel
    // borders. (790, 590) gives HTBOTTOMRIGHT, but (798, 590) already gave HTRIGHT at the
    // right-band check.
    if (inRange(p.x, w - r - kGripReach, w - 1) && inRange(p.y, h - b - kGripReach, h - 1))
      return HTBOTTOMRIGHT;
    if (inRange(p.y, h - b, h - 1) && inRange(p.x, 0, w - 1)) return HTBOTTOM;
  }
  return HTCLIENT;
}
