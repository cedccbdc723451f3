#pragma once

#include "ui/core/geometry/KxGeometry.h"

#include <cmath>

// One window's factor between logical units (pixels of a 96-DPI screen, in which scenes, items
// and layouts are made) and the device pixels of its screen: DPI / 96. A factor of 1 maps every
// value onto itself. Sizes round to the nearest pixel; a rectangle to device pixels covers every
// pixel the logical one touches.
class KxDeviceScale {
 public:
  static constexpr int kLogicalDpi = 96;

  KxDeviceScale() = default;
  static KxDeviceScale fromDpi(int dpi) {
    KxDeviceScale scale;
    if (dpi > 0) scale.factor_ = double(dpi) / kLogicalDpi;
    return scale;
  }

  double factor() const { return factor_; }
  bool isIdentity() const { return factor_ == 1; }

  int toDevice(int logical) const { return int(std::lround(logical * factor_)); }
  int toLogical(int device) const { return int(std::lround(device / factor_)); }
  double toLogical(double device) const { return device / factor_; }
  // A point of device pixels in logical units, rounded down as pixels are.
  KxPoint pointToLogical(const KxPoint& device) const {
    if (isIdentity()) return device;
    return {int(std::floor(device.x / factor_)), int(std::floor(device.y / factor_))};
  }
  // Inclusive rectangles both ways, growing outwards to whole pixels.
  KxRect rectToDevice(const KxRect& r) const {
    if (isIdentity()) return r;
    return {int(std::floor(r.left * factor_)), int(std::floor(r.top * factor_)),
            int(std::ceil((r.right + 1) * factor_)) - 1,
            int(std::ceil((r.bottom + 1) * factor_)) - 1};
  }
  KxRect rectToLogical(const KxRect& r) const {
    if (isIdentity()) return r;
    return {int(std::floor(r.left / factor_)), int(std::floor(r.top / factor_)),
            int(std::ceil((r.right + 1) / factor_)) - 1,
            int(std::ceil((r.bottom + 1) / factor_)) - 1};
  }

 private:
  double factor_ = 1;
};
