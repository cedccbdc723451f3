/*
 * Wraps GDI+ region creation, cloning, hit testing and bounds for KxRegion; every query on a null
 * region answers empty, and a failed GDI+ call leaves the result null or zero.
 */
#include "ui/core/paint/KxRegion.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"

using namespace kxgdi;

KxRegion::KxRegion(const KxRectF& rect) {
  RectF r(static_cast<REAL>(rect.x), static_cast<REAL>(rect.y), static_cast<REAL>(rect.width),
          static_cast<REAL>(rect.height));
  GdipCreateRegionRect(&r, region_.out());
}

KxRegion KxRegion::roundRect(const KxRect& rect, int ellipseWidth, int ellipseHeight) {
  KxRegion region;
  KxGdi<HRGN> rgn(CreateRoundRectRgn(rect.left, rect.top, rect.right + 2, rect.bottom + 2,
                                     ellipseWidth, ellipseHeight));
  // A failed Windows region leaves the returned region null.
  if (!rgn) return region;
  // GDI+ builds its own region from the handle's area, so the GDI region can go when this function
  // returns.
  GdipCreateRegionHrgn(rgn.get(), region.region_.out());
  return region;
}

bool KxRegion::contains(double x, double y) const {
  BOOL inside = FALSE;
  // A null region, or a failed test, counts as not containing the point.
  if (region_)
    GdipIsVisibleRegionPoint(region_.get(), static_cast<REAL>(x), static_cast<REAL>(y), nullptr,
                             &inside);
  return inside != FALSE;
}

KxRegion KxRegion::copy() const {
  KxRegion result;
  // A failed clone leaves the result null.
  if (region_) GdipCloneRegion(region_.get(), result.region_.out());
  return result;
}

KxRectF KxRegion::boundingRect() const {
  KxRectF result;
  if (!region_) return result;
  // GDI+ measures a region against a graphics object; a memory DC's default one will do.
  KxGdi<HDC> dc(CreateCompatibleDC(nullptr));
  KxGdip<GpGraphics> graphics;
  if (dc && GdipCreateFromHDC(dc.get(), graphics.out()) == Ok) {
    RectF bounds;
    // Any failure, of the DC, the graphics object or the bounds, leaves the all-zero rectangle.
    if (GdipGetRegionBounds(region_.get(), graphics.get(), &bounds) == Ok)
      result = KxRectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
  }
  return result;
}
