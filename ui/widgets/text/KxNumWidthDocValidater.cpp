/*
 * Tracks the document's display width and refuses insertions past the maximum. The count changes
 * only in acceptInsert and acceptRemove, and recount rebuilds it from the document's text.
 */
#include "ui/widgets/text/KxNumWidthDocValidater.h"

#include "ui/widgets/text/KxTextDocument.h"

KX_IMPLEMENT_CLASS(KxNumWidthDocValidater, KxDocumentValidater)

KxNumWidthDocValidater::KxNumWidthDocValidater(int32_t maxWidth) : maxWidth_(maxWidth) {
  setEnabled(true);
  setOperation(Insert, true);
  setOperation(Remove, true);
}

void KxNumWidthDocValidater::recount() {
  currentWidth_ = 0;
  if (!document()) return;
  const int length = document()->length();
  for (int i = 0; i < length; ++i) currentWidth_ += widthOf(document()->charAt(i));
}

bool KxNumWidthDocValidater::validateInsert(wchar_t unit, int) {
  // Example: with a maximum of 120 and a current width of 119, unit 300 (width 2) is refused and
  // unit 65 (width 1) is accepted.
  return currentWidth_ + widthOf(unit) <= maxWidth_;
}

void KxNumWidthDocValidater::acceptInsert(wchar_t unit, int) { currentWidth_ += widthOf(unit); }

// Removal is never refused; only the count drops.
void KxNumWidthDocValidater::acceptRemove(wchar_t unit, int) { currentWidth_ -= widthOf(unit); }
