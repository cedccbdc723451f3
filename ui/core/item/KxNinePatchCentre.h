#pragma once

#include "ui/core/geometry/KxGeometry.h"

// The centre piece of a nine-patch: the source part inside the margins and the target part
// inside them, both inclusive. When the target's inner width differs from the source's, the
// right margin is positive and the source's inner width is more than 1, the source's right
// edge moves in by one pixel (so the border column is not stretched into the centre); the
// same holds for heights with the bottom margin.
struct KxNinePatchCentre {
  KxRect source;
  KxRect target;
};

KxNinePatchCentre kxNinePatchCentre(const KxRect& target, int pixmapWidth, int pixmapHeight,
                                    const KxMargins& margins);
