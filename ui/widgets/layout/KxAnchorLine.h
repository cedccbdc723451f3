#pragma once

class KxGraphicsItem;

// The lines of an item that anchors tie together. Each kind is a bit of the used-anchors set
// and has a slot that selects its line, margin or offset in KxAnchors.
enum KxAnchorLineKind : int {
  KxAnchorNone = 0,
  KxAnchorLeft = 1,
  KxAnchorRight = 2,
  KxAnchorTop = 4,
  KxAnchorBottom = 8,
  KxAnchorHCenter = 16,
  KxAnchorVCenter = 32,
  KxAnchorBaseline = 64,
};

constexpr int kKxHorizontalAnchors = KxAnchorLeft | KxAnchorRight | KxAnchorHCenter;  // 0x13
constexpr int kKxVerticalAnchors =
    KxAnchorTop | KxAnchorBottom | KxAnchorVCenter | KxAnchorBaseline;  // 0x6C

// Slots: left, right, top, bottom, vertical centre, horizontal centre, baseline; -1 for any
// other value.
constexpr int kxAnchorSlot(int kind) {
  switch (kind) {
    case KxAnchorLeft: return 0;
    case KxAnchorRight: return 1;
    case KxAnchorTop: return 2;
    case KxAnchorBottom: return 3;
    case KxAnchorVCenter: return 4;
    case KxAnchorHCenter: return 5;
    case KxAnchorBaseline: return 6;
    default: return -1;
  }
}

// One line of one item; the item is not owned and may be null.
struct KxAnchorLine {
  KxGraphicsItem* item = nullptr;
  int kind = KxAnchorNone;

  bool operator==(const KxAnchorLine& other) const {
    return item == other.item && kind == other.kind;
  }
  bool operator!=(const KxAnchorLine& other) const { return !(*this == other); }
};
