/*
 * Paints an edit's document by asking the layout engine for fragments, the caret and the selection
 * rectangles, then adding the rounded text origin to each before drawing. Short fragments are
 * drawn whole. Longer ones are cut to the units visible between the item's left and right edges
 * and drawn piece by piece. The caret goes to the shared focus painter, which decides whether it
 * shows in this paint. A width change marks the layout dirty only when the document's first text
 * format asks for it.
 */
#include "ui/widgets/text/KxGraphicsEditText.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/widgets/text/KxInputFocusPainter.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/text/KxTextLayoutEngine.h"
#include "ui/widgets/text/KxTextPieces.h"
#include "ui/widgets/text/KxVisibleUnits.h"

#include <vector>

KX_IMPLEMENT_CLASS(KxGraphicsEditText, KxGraphicsItem)

namespace {

const KxColor kCaretColor{0, 0, 0, 255};
const KxColor kSelectionColor{0, 0, 151, 64};

KxPointF shifted(const KxPointF& p, const KxPoint& by) { return {p.x + by.x, p.y + by.y}; }

}  // namespace

KxGraphicsEditText::KxGraphicsEditText(KxGraphicsItem* parent)
    : KxGraphicsItem(parent),
      document_(new KxTextDocument),
      engine_(new KxTextLayoutEngine) {
  setName(L"graphicsEditText");
  setFlag(ItemClipsToShape);
}

KxGraphicsEditText::~KxGraphicsEditText() = default;

void KxGraphicsEditText::setTextOriginX(double x) {
  // The comparison is in rounded units, as textOrigin rounds. A move within the same whole unit
  // stores x but skips the repaint.
  const bool moves = kxRound(x) != kxRound(origin_.x);
  origin_.x = x;
  if (moves) update();
}

KxPoint KxGraphicsEditText::textOrigin() const { return {kxRound(origin_.x), kxRound(origin_.y)}; }

bool KxGraphicsEditText::caretSegment(KxPointF* top, KxPointF* bottom) const {
  return engine_->caretAt(*document_, boundingRect(), top, bottom);
}

int KxGraphicsEditText::hitTest(const KxPointF& point) const {
  const KxPoint origin = textOrigin();
  // The origin is taken back off the point, so the engine hits against unscrolled layout
  // coordinates.
  return engine_->hitTest(*document_, boundingRect(), {point.x - origin.x, point.y - origin.y});
}

void KxGraphicsEditText::paint(KxPainter* painter, const KxStyleOption*) {
  const KxRectF rect = boundingRect();
  const KxPoint origin = textOrigin();
  std::vector<KxTextFragment> fragments;
  engine_->layout(*document_, rect, &fragments);
  for (const KxTextFragment& fragment : fragments) {
    if (!fragment.format) continue;
    KxRectF at = fragment.rect;
    at.x += origin.x;
    at.y += origin.y;
    // Fragments shorter than kxShortestPiecedRun skip the visibility and piece work and are drawn
    // with their whole rectangle.
    if (fragment.text.length() < kxShortestPiecedRun) {
      fragment.format->drawText(painter, at, fragment.text);
      continue;
    }
    // The item rectangle's left and right edges bound the units kept, and each piece is drawn in
    // its own rectangle with just its substring.
    const KxVisibleUnits part = kxVisibleUnits(fragment, at, rect.x, rect.x + rect.width);
    for (const KxTextPiece& piece : kxTextPieces(fragment, at, part.from, part.to))
      fragment.format->drawText(painter, piece.rect,
                                fragment.text.mid(piece.from, piece.to - piece.from));
  }
  KxPointF top, bottom;
  // The caret comes from the fragments just laid out; the focus painter may still draw nothing
  // this time.
  if (engine_->caretIn(*document_, fragments, rect, *document_->positionCursor(), &top, &bottom))
    KxInputFocusPainter::instance().paintCaret(painter, this, shifted(top, origin),
                                                shifted(bottom, origin), kCaretColor);
  // The selection is filled after the text and the caret, so its translucent color lies over both.
  std::vector<KxRectF> selection;
  engine_->selectionRects(*document_, rect, &selection);
  for (KxRectF area : selection) {
    area.x += origin.x;
    area.y += origin.y;
    painter->fillRect(area, kSelectionColor);
  }
}

void KxGraphicsEditText::itemHasChanged(int change, const KxVariant& newValue,
                                        const KxVariant& oldValue) {
  KxGraphicsItem::itemHasChanged(change, newValue, oldValue);
  if (change != GeometryChange) return;
  // Only a width change counts; moves and height changes leave the layout as it is.
  if (kxFuzzyIsNull(newValue.toRectF().width - oldValue.toRectF().width)) return;
  const KxTextFormat* format = document_->textFormat(0);
  // Format 0 decides for the whole document. Without it, nothing is invalidated.
  if (format && format->relayoutOnResize()) engine_->invalidate(KxTextLayoutEngine::LayoutDirty);
}
