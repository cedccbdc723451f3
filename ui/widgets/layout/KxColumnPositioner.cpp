/*
 * Stacks the records that take part from top to bottom, and reports children whose vertical
 * anchors fight the column.
 */
#include "ui/widgets/layout/KxColumnPositioner.h"

#include "ui/widgets/layout/KxAnchorLine.h"
#include "ui/widgets/layout/KxAnchorMessages.h"

#include <algorithm>

KX_IMPLEMENT_CLASS(KxColumnPositioner, KxBasePositioner)

void KxColumnPositioner::placeChildren(KxSizeF* content) {
  double y = 0;
  const bool moves = type() == Vertical || type() == Both;
  for (const KxPositionedItem& record : positionedItems()) {
    if (!record.item || !record.isVisible) continue;
    if (moves && record.item->pos().y != y) record.item->setY(y);
    const KxRectF r = record.item->boundingRect();
    content->width = std::max(content->width, r.width);
    y += r.height + spacing();
  }
  // Heights 20 and 30 with spacing 5 end y at 60, so the content is 55 high; the spacing after the
  // last child is taken back.
  content->height = y - spacing();
}

void KxColumnPositioner::checkChildAnchors() {
  reportAnchorConflict(kKxVerticalAnchors, KxAnchorMessages::kColumnConflict);
}
