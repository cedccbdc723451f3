/*
 * Sets or clears single bits of the operation and phase masks, leaving every other bit as it was.
 */
#include "ui/widgets/text/KxDocumentValidater.h"

KX_IMPLEMENT_CLASS(KxDocumentValidater, KxRttiObject)

void KxDocumentValidater::setOperation(Operation operation, bool on) {
  operations_ = on ? operations_ | operation : operations_ & ~uint32_t(operation);
}

void KxDocumentValidater::setPhase(Phase phase, bool on) {
  phases_ = on ? phases_ | phase : phases_ & ~uint32_t(phase);
}
