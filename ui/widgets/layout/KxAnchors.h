#pragma once

#include "ui/widgets/layout/KxAnchorLine.h"

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/item/KxItemAttachment.h"
#include "ui/core/item/KxItemChangeListener.h"

#include <map>

class KxGraphicsItem;

// The anchoring of one item: its lines tied to lines of its parent or of siblings, or the item
// filling or centred in one of them, with margins and offsets. Whenever a watched item moves or
// resizes, the anchored item is placed again at once, inside the change notification. Invalid
// requests are refused with a line on the debug output and leave the anchoring as it was; to
// change an item's anchoring, remove its anchors and anchor it afresh.
class KxAnchors : public KxItemAttachment, public KxItemChangeListener {
 public:
  // Geometry, destruction and position.
  static constexpr int kListenerMask = GeometryMask | DestructionMask | PositionMask;

  // The item's anchors, created with the item as owner on first use; the item owns them.
  static KxAnchors* anchors(KxGraphicsItem* item);
  // Stops all watching and destroys the item's anchors; nothing when it has none.
  static void removeAnchors(KxGraphicsItem* item);

  explicit KxAnchors(KxGraphicsItem* owner);
  ~KxAnchors() override;
  KxAnchors(const KxAnchors&) = delete;
  KxAnchors& operator=(const KxAnchors&) = delete;

  void setLeft(const KxAnchorLine& line) { setAnchorLine(KxAnchorLeft, line); }
  void setRight(const KxAnchorLine& line) { setAnchorLine(KxAnchorRight, line); }
  void setHorizontalCenter(const KxAnchorLine& line) { setAnchorLine(KxAnchorHCenter, line); }
  void setTop(const KxAnchorLine& line) { setAnchorLine(KxAnchorTop, line); }
  void setBottom(const KxAnchorLine& line) { setAnchorLine(KxAnchorBottom, line); }
  void setVerticalCenter(const KxAnchorLine& line) { setAnchorLine(KxAnchorVCenter, line); }
  // The setter the six above share, and the only way to a baseline anchor.
  void setAnchorLine(int kind, const KxAnchorLine& line);
  // Null clears; the item is then left where it is.
  void setFill(KxGraphicsItem* target);
  void setCenterIn(KxGraphicsItem* target);

  void setLeftMargin(double value) { setOffset(KxAnchorLeft, value); }
  void setRightMargin(double value) { setOffset(KxAnchorRight, value); }
  void setTopMargin(double value) { setOffset(KxAnchorTop, value); }
  void setBottomMargin(double value) { setOffset(KxAnchorBottom, value); }
  void setHorizontalCenterOffset(double value) { setOffset(KxAnchorHCenter, value); }
  void setVerticalCenterOffset(double value) { setOffset(KxAnchorVCenter, value); }
  // Sets the margins still at 0 or at the previous common value; others stay as they are.
  void setMargins(double value);

  double leftMargin() const { return offsets_[kxAnchorSlot(KxAnchorLeft)]; }
  double rightMargin() const { return offsets_[kxAnchorSlot(KxAnchorRight)]; }
  double topMargin() const { return offsets_[kxAnchorSlot(KxAnchorTop)]; }
  double bottomMargin() const { return offsets_[kxAnchorSlot(KxAnchorBottom)]; }
  double horizontalCenterOffset() const { return offsets_[kxAnchorSlot(KxAnchorHCenter)]; }
  double verticalCenterOffset() const { return offsets_[kxAnchorSlot(KxAnchorVCenter)]; }
  KxGraphicsItem* fill() const { return fill_; }
  KxGraphicsItem* centerIn() const { return centerIn_; }
  KxAnchorLine line(int kind) const;
  KxAnchorLine right() const { return line(KxAnchorRight); }
  KxAnchorLine bottom() const { return line(KxAnchorBottom); }
  int usedAnchors() const { return used_; }
  KxGraphicsItem* owner() const { return owner_; }

  // KxItemChangeListener
  void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                   const KxVariant& oldValue) override;
  void forgetItem(KxGraphicsItem* item) override;
  // KxItemAttachment: the owner dies.
  void itemDestroyed(KxGraphicsItem* item) override;

 private:
  // Re-entry through change notifications stops at this depth, with a loop warning.
  static constexpr int kMaxDepth = 2;

  bool checkTarget(int kind, const KxAnchorLine& line) const;
  bool checkHorizontalSet() const;
  bool checkVerticalSet() const;
  void setOffset(int kind, double value);
  void addDependency(KxGraphicsItem* item);
  void releaseDependency(KxGraphicsItem* item);
  void stopWatchingAll();

  void dependencyUpdate(const KxRectF& now, const KxRectF& before);
  void updateHorizontal();
  void updateVertical();
  void updateFill();
  void updateCenterIn();
  // One axis: the start line (left or top), the far line (right or bottom) and the centre.
  struct Axis {
    int start, end, centre;
    bool horizontal;
  };
  void updateAxis(const Axis& axis);
  bool lineAt(const KxAnchorLine& line, double* position) const;
  bool stretch(const KxAnchorLine& edge1, const KxAnchorLine& edge2, double offset1,
               double offset2, int kind, double* result) const;

  KxGraphicsItem* owner_;
  KxGraphicsItem* fill_ = nullptr;
  KxGraphicsItem* centerIn_ = nullptr;
  KxAnchorLine lines_[7];
  double offsets_[7] = {};
  double commonMargin_ = 0;
  int used_ = 0;
  int horizontalDepth_ = 0;
  int verticalDepth_ = 0;
  int fillDepth_ = 0;
  int centerInDepth_ = 0;
  std::map<KxGraphicsItem*, int> dependencies_;
};
