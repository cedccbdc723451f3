#pragma once

#include <vector>

class KxGraphicsItem;

// Sorts children by ascending z, ties by ascending sibling index (insertion order), with a
// stable merge sort; z-values compare fuzzily. The caller renumbers the sibling indexes.
void kxSortChildren(std::vector<KxGraphicsItem*>& children);
