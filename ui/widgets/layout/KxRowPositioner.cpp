/*
 * Lines up the records that take part from left to right, and reports children whose horizontal
 * anchors fight the row.
 */
#include "ui/widgets/layout/KxRowPositioner.h"

#include "ui/widgets/layout/KxAnchorLine.h"
#include "ui/widgets/layout/KxAnchorMessages.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxRowPositioner, KxBasePositioner)

void KxRowPositioner::placeChildren(KxSizeF* content) {
  double x = 0;
  const bool moves = type() == Horizontal || type() == Both;
  for (const KxPositionedItem& record : positionedItems()) {
    if (!record.item || !record.isVisible) continue;
    if (moves && record.item->pos().x != x) record.item->setX(x);
    const KxRectF r = record.item->boundingRect();
    content->height = std::max(content->height, r.height);
    x += r.width + spacing();
  }
  // Widths 40 and 10 with spacing 4 end x at 58, so the content is 54 wide; the spacing after the
  // last child is taken back.
  content->width = x - spacing();
}

void KxRowPositioner::checkChildAnchors() {
  reportAnchorConflict(kKxHorizontalAnchors, KxAnchorMessages::kRowConflict);
}
