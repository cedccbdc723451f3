#pragma once

#include "ui/core/geometry/KxGeometry.h"

struct KxTextFragment;

// The part of a laid-out run that can show between left and right: units [from, to), to be
// drawn from x so that every glyph lands where drawing the whole run puts it. Drawing only
// that part keeps a keystroke in a long, scrolled field from drawing every glyph of the path.
struct KxVisibleUnits {
  int from = 0;
  int to = 0;
  double x = 0;
};

// at is where the whole run would be drawn. The cut is estimated from the run's mean unit
// width with a few units to spare on each side and checked by one measurement per side; a cut
// that the check does not confirm is not made. Surrogate pairs stay whole.
KxVisibleUnits kxVisibleUnits(const KxTextFragment& fragment, const KxRectF& at, double left,
                              double right);
