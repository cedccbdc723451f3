#pragma once

class KxGraphicsItem;

// The tree order that Tab follows: an item, then its children's subtrees in paint order,
// within one top-level item; after its last item comes the top-level item again.

// The item after item in tree order, or the top-level item after the last one.
KxGraphicsItem* kxNextInTreeOrder(KxGraphicsItem* item);
// The item before item in tree order, or the last one before the top-level item.
KxGraphicsItem* kxPrevInTreeOrder(KxGraphicsItem* item);
// The last item of item's subtree in tree order (item itself without children).
KxGraphicsItem* kxLastInTree(KxGraphicsItem* item);
