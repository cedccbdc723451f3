#include "ui/core/item/KxItemOrder.h"

#include "ui/core/geometry/KxNumeric.h"
#include "ui/core/item/KxGraphicsItem.h"

#include <algorithm>

namespace {

// Exact zeros compare equal too, which kxFuzzyCompare alone would not say of 0 and 1e-300.
bool sameZ(double a, double b) {
  return kxFuzzyCompare(a, b) || (kxFuzzyIsNull(a) && kxFuzzyIsNull(b));
}

bool paintsBefore(const KxGraphicsItem* a, const KxGraphicsItem* b) {
  if (!sameZ(a->zValue(), b->zValue())) return a->zValue() < b->zValue();
  return a->siblingIndex() < b->siblingIndex();
}

}  // namespace

void kxSortChildren(std::vector<KxGraphicsItem*>& children) {
  std::stable_sort(children.begin(), children.end(), paintsBefore);
}
