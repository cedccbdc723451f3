#pragma once

class KxGraphicsItem;

// Where an item's lines lie. The centre of an odd extent rounds up: a 7-wide item has its
// centre at 4, an 8-wide one at 4.
double kxAnchorCentre(double extent);
// The line of kind in the item's parent's coordinates; 0 for no kind.
double kxLinePosition(KxGraphicsItem* item, int kind);
// The same line relative to the item itself (its left and top are 0).
double kxAdjustedLinePosition(KxGraphicsItem* item, int kind);
// True when target is owner's parent or has the same parent (owner counts as its own sibling).
bool kxIsParentOrSibling(const KxGraphicsItem* owner, const KxGraphicsItem* target);
