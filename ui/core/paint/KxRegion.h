#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/platform/KxGdiHolders.h"

// A clip region (an owned GDI+ region). Move-only; copy makes the duplicate explicit.
class KxRegion {
 public:
  KxRegion() = default;
  explicit KxRegion(const KxRectF& rect);
  KxRegion(KxRegion&& other) noexcept = default;
  KxRegion& operator=(KxRegion&& other) noexcept = default;

  // The Windows rounded-rectangle region with corners (left, top) and (right + 2, bottom + 2).
  static KxRegion roundRect(const KxRect& rect, int ellipseWidth, int ellipseHeight);

  // An independent region with the same area (null for a null region).
  KxRegion copy() const;
  // The smallest rectangle holding the region; all zero for a null or empty region.
  KxRectF boundingRect() const;

  bool isNull() const { return !region_; }
  bool contains(double x, double y) const;
  Gdiplus::GpRegion* handle() const { return region_.get(); }

 private:
  KxGdip<Gdiplus::GpRegion> region_;
};
