/*
 * Computes the inclusive source and target rectangles of a nine-patch's centre from the pixmap
 * size and the margins.
 */
#include "ui/core/item/KxNinePatchCentre.h"

KxNinePatchCentre kxNinePatchCentre(const KxRect& target, int pixmapWidth, int pixmapHeight,
                                    const KxMargins& m) {
  KxNinePatchCentre c;
  c.source = {m.left, m.top, pixmapWidth - m.right - 1, pixmapHeight - m.bottom - 1};
  c.target = {target.left + m.left, target.top + m.top, target.right - m.right,
              target.bottom - m.bottom};
  const int sourceWidth = c.source.right - c.source.left + 1;
  const int sourceHeight = c.source.bottom - c.source.top + 1;
  const int targetWidth = c.target.right - c.target.left + 1;
  const int targetHeight = c.target.bottom - c.target.top + 1;
  // Example: pixmap width 10 and margins 3 and 3 give source columns 3 to 6 (width 4); a target
  // spanning 0 to 19 gives 3 to 16 (width 14), so the source ends at column 5.
  if (targetWidth != sourceWidth && m.right > 0 && sourceWidth > 1) --c.source.right;
  if (targetHeight != sourceHeight && m.bottom > 0 && sourceHeight > 1) --c.source.bottom;
  return c;
}
