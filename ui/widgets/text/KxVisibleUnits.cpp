#include "ui/widgets/text/KxVisibleUnits.h"

#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxTextFragment.h"
#include "ui/widgets/text/KxTextUnits.h"

#include <algorithm>

namespace {

// Shorter runs are drawn whole: the measurements would cost more than the glyphs saved.
constexpr int kShortestCut = 24;
constexpr int kSpareUnits = 4;

int keepPairWhole(const KxTextFragment& fragment, int at) {
  const int length = fragment.text.length();
  if (at > 0 && at < length && KxTextUnits::isLowSurrogate(fragment.text.at(at)) &&
      KxTextUnits::isHighSurrogate(fragment.text.at(at - 1)))
    return at - 1;
  return at;
}

}  // namespace

// A measured width includes the format's padding on both sides, so a part's glyphs start where
// the whole run's end minus the width of the units from the part's start to the end says. The
// checks leave one mean unit width for the padding before a cut glyph's neighbour.
KxVisibleUnits kxVisibleUnits(const KxTextFragment& fragment, const KxRectF& at, double left,
                              double right) {
  const int length = fragment.text.length();
  const KxVisibleUnits whole{0, length, at.x};
  const bool inside = at.x >= left && at.x + at.width <= right;
  if (!fragment.format || length < kShortestCut || inside || at.width <= 0) return whole;
  const double mean = at.width / length;
  const wchar_t* units = fragment.text.constData();
  KxVisibleUnits part = whole;
  const int from = keepPairWhole(
      fragment, std::clamp(int((left - at.x) / mean) - kSpareUnits, 0, length));
  if (from > 0) {
    const double rest = fragment.format->measureChars(units + from, length - from).width;
    const double x = at.x + at.width - rest;
    if (x + mean <= left) {
      part.from = from;
      part.x = x;
    }
  }
  const int to = keepPairWhole(
      fragment, std::clamp(int((right - at.x) / mean) + 1 + kSpareUnits, part.from, length));
  if (to < length) {
    const double shown = fragment.format->measureChars(units + part.from, to - part.from).width;
    if (part.x + shown - mean >= right) part.to = to;
  }
  return part;
}
