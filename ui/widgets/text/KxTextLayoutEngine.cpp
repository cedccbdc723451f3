/*
 * Lays a document's format runs out as fragments and reads carets, selection rectangles, hit
 * positions and bounds off that layout. layout walks the runs from left to right, measuring each
 * run with its char format. caretRect, hitTest and boundingRect lay the text out anew on every
 * call; selectionRects gets its layout through caretRect. The caret and the hit test use the same
 * offsets (1 right, then 2 left, or 3 at the end). A point at or left of the caret after a
 * character therefore maps to the position before that character.
 */
#include "ui/widgets/text/KxTextLayoutEngine.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/geometry/KxRectMath.h"
#include "ui/widgets/text/KxTextDocument.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxTextLayoutEngine, KxRttiObject)

namespace {

// The fragment holding position: the last one starting at or before it.
const KxTextFragment* fragmentAt(const std::vector<KxTextFragment>& fragments, int position) {
  // Fragments come in increasing start order, so the last match is the run holding position; the
  // result is null when position comes before every fragment.
  const KxTextFragment* found = nullptr;
  for (const KxTextFragment& fragment : fragments)
    if (fragment.start <= position) found = &fragment;
  return found;
}

double prefixWidth(const KxTextFragment& fragment, int count) {
  // Nothing is measured for an empty prefix or for a fragment without a format.
  if (count <= 0 || !fragment.format) return 0;
  return fragment.format->measureChars(fragment.text.constData(), count).width;
}

}  // namespace

bool KxTextLayoutEngine::invalidate(uint32_t flags) {
  // Example: flags 3 on dirty bits 7 leave 4.
  dirty_ &= ~flags;
  return true;
}

bool KxTextLayoutEngine::layout(const KxTextDocument& document, const KxRectF& rect,
                                std::vector<KxTextFragment>* fragments) {
  fragments->clear();
  const int length = document.length();
  // An empty document yields no fragments.
  if (length == 0) return false;
  const KxFormatRuns& runs = document.runs();
  const KxString text = document.toText();
  double x = rect.x;
  double y = rect.y;
  for (int run = 0; run < runs.count(); ++run) {
    KxTextFragment fragment;
    fragment.start = runs.start(run);
    // Given the length, runs.end can close the last run at the end of the text.
    fragment.text = text.mid(fragment.start, runs.end(run, length) - fragment.start);
    fragment.format = document.charFormat(runs.format(run));
    // A run without a format takes up no space.
    const KxSizeF size = fragment.format ? fragment.format->measureText(fragment.text) : KxSizeF{};
    fragment.rect = {x, y, size.width, size.height};
    fragments->push_back(fragment);
    x += size.width;
    // The check comes after the run is placed, so the run that crosses the width stays on its line
    // and the next run starts below it. The line advances by that run's height, and x is compared
    // with rect.width itself.
    if (x > rect.width) {
      y += size.height;
      x = rect.x;
    }
  }
  return !fragments->empty();
}

bool KxTextLayoutEngine::caretRect(const KxTextDocument& document, const KxRectF& rect,
                                   const KxTextCursor& cursor, KxPointF* top, KxPointF* bottom) {
  std::vector<KxTextFragment> fragments;
  // At position 0, or in an empty text, no fragments are needed: caretIn puts the caret at the
  // left edge.
  if (document.length() > 0 && cursor.position() > 0) layout(document, rect, &fragments);
  return caretIn(document, fragments, rect, cursor, top, bottom);
}

bool KxTextLayoutEngine::caretIn(const KxTextDocument& document,
                                 const std::vector<KxTextFragment>& fragments,
                                 const KxRectF& rect, const KxTextCursor& cursor, KxPointF* top,
                                 KxPointF* bottom) const {
  const int position = cursor.position();
  const int length = document.length();
  // The default caret sits 1 right of the left edge, at the top of rect.
  double x = rect.x + 1;
  double y = rect.y;
  if (length > 0 && position > 0) {
    const KxTextFragment* fragment = fragmentAt(fragments, position);
    // There is no caret when no fragment starts at or before position.
    if (!fragment) return false;
    // A caret after a whole run needs no measurement of its own: the run's width is known.
    const int units = position - fragment->start;
    x = fragment->rect.x + (units >= fragment->text.length() ? fragment->rect.width
                                                              : prefixWidth(*fragment, units));
    // Example: a run at x 10, 30 wide, holding all 3 units of the text; position 3 gives 10 + 30 -
    // 3 = 37.
    x -= position >= length ? 3 : 2;
    y = fragment->rect.y;
  }
  *top = {double(kxRound(x)), double(kxRound(y))};
  *bottom = {double(kxRound(x)), double(kxRound(y + rect.height))};
  return true;
}

bool KxTextLayoutEngine::caretAt(const KxTextDocument& document, const KxRectF& rect,
                                 KxPointF* top, KxPointF* bottom) {
  return caretRect(document, rect, *document.positionCursor(), top, bottom);
}

void KxTextLayoutEngine::selectionRects(const KxTextDocument& document, const KxRectF& rect,
                                        std::vector<KxRectF>* rects) {
  if (!document.hasSelection()) return;
  KxPointF positionTop, positionBottom, anchorTop, anchorBottom;
  if (!caretRect(document, rect, *document.positionCursor(), &positionTop, &positionBottom) ||
      !caretRect(document, rect, *document.anchorCursor(), &anchorTop, &anchorBottom))
    return;
  // One rectangle spans both carets, grown by 1 each way so that both caret columns lie inside.
  // Example: carets at x 12 and 40 give a width of 29.
  const double left = std::min(positionTop.x, anchorTop.x);
  const double right = std::max(positionTop.x, anchorTop.x);
  const double top = std::min(positionTop.y, anchorTop.y);
  const double bottom = std::max(positionBottom.y, anchorBottom.y);
  rects->push_back({left, top, right - left + 1, bottom - top + 1});
}

// NOTE: the prefixes grow by whole characters, so a click never lands inside a surrogate
// pair.
int KxTextLayoutEngine::hitTest(const KxTextDocument& document, const KxRectF& rect,
                                const KxPointF& point) {
  std::vector<KxTextFragment> fragments;
  layout(document, rect, &fragments);
  for (const KxTextFragment& fragment : fragments) {
    const int end = fragment.start + fragment.text.length();
    for (int at = fragment.start; at < end;) {
      // Steps one whole character at a time, never past the fragment's end.
      const int next = std::min(document.nextCharEnd(at), end);
      // This is the caretIn x for position next (away from the end). The first character whose
      // following caret lies at or right of the point gives the position before that character.
      if (fragment.rect.x + 1 + prefixWidth(fragment, next - fragment.start) - 2 >= point.x)
        return at;
      at = next;
    }
  }
  // Reached when the point lies past every character, or when the document is empty.
  return document.length();
}

KxRectF KxTextLayoutEngine::boundingRect(const KxTextDocument& document, const KxRectF& rect) {
  std::vector<KxTextFragment> fragments;
  layout(document, rect, &fragments);
  // Starts from the base rectangle, so an empty document returns it unchanged.
  KxRectF bounds = base_;
  for (const KxTextFragment& fragment : fragments) bounds = kxUnited(bounds, fragment.rect);
  return bounds;
}
