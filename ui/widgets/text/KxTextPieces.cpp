#include "ui/widgets/text/KxTextPieces.h"

#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxTextFragment.h"
#include "ui/widgets/text/KxTextUnits.h"

#include <algorithm>

// NOTE: a piece is placed by the advance of the units before it, measured from the run's start
// (a prefix that a keystroke at the end leaves as it was, so the measuring context still knows
// it), less the padding every measurement adds.
std::vector<KxTextPiece> kxTextPieces(const KxTextFragment& fragment, const KxRectF& at, int from,
                                      int to) {
  std::vector<KxTextPiece> pieces;
  const int length = fragment.text.length();
  from = std::clamp(from, 0, length);
  to = std::clamp(to, from, length);
  if (!fragment.format || from == to) return pieces;
  const wchar_t* units = fragment.text.constData();
  const double padding = KxTextMeasurer::instance().padding(fragment.format->textStyle());
  auto advance = [&](int count) {
    if (count <= 0) return 0.0;
    if (count >= length) return at.width - padding;
    return fragment.format->measureChars(units, count).width - padding;
  };
  // Where grid line g cuts the run, kept off the middle of a surrogate pair.
  auto cut = [&](int g) {
    const int unit = g * kxTextPieceUnits;
    if (unit <= 0) return 0;
    if (unit >= length) return length;
    const bool inPair = KxTextUnits::isLowSurrogate(fragment.text.at(unit)) &&
                        KxTextUnits::isHighSurrogate(fragment.text.at(unit - 1));
    return inPair ? unit - 1 : unit;
  };
  int g = from / kxTextPieceUnits;
  int start = cut(g);
  double x = at.x + advance(start);
  while (start < to) {
    const int end = std::min(cut(++g), to);
    const double endX = at.x + advance(end);
    pieces.push_back({start, end, {x, at.y, endX - x + padding + 1, at.height}});
    start = end;
    x = endX;
  }
  return pieces;
}
