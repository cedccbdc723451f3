#pragma once

#include "ui/widgets/layout/KxPositionedItem.h"

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/item/KxItemChangeListener.h"

#include <vector>

// A container that places its visible children one after another along its axis with a fixed
// spacing and takes the size of its content. It never resizes a child and never touches the
// cross axis. It paints nothing of its own.
class KxBasePositioner : public KxGraphicsItem, public KxItemChangeListener {
  KX_CLASS(KxBasePositioner)

 public:
  enum Type { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
  enum StateBit : uint8_t {
    LayoutInProgress = 0x2,
    AnchorConflict = 0x4,
    WidthFollowsContent = 0x20,
    HeightFollowsContent = 0x40,
  };
  // Geometry, visibility and destruction of each child (and the two bits items never send).
  static constexpr int kListenerMask = 0x1F;

  explicit KxBasePositioner(Type type = None, KxGraphicsItem* parent = nullptr);
  ~KxBasePositioner() override;

  // Stores the spacing and lays the children out again.
  void setSpacing(double spacing);
  double spacing() const { return spacing_; }
  Type type() const { return type_; }
  double implicitWidth() const { return implicitWidth_; }
  double implicitHeight() const { return implicitHeight_; }
  uint8_t positionerState() const { return state_; }
  const std::vector<KxPositionedItem>& positionedItems() const { return positioned_; }

  // Rebuilds the list of positioned children and places them all; a request made while a
  // layout runs is dropped (the running one already sees the final children).
  void layoutChildren();
  // Reports the first child whose anchors fight the positioner's axis; nothing in the base.
  virtual void checkChildAnchors() {}

  KxVariant itemChange(int change, const KxVariant& value) override;
  void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                   const KxVariant& oldValue) override;
  void forgetItem(KxGraphicsItem* item) override;

 protected:
  // Places the positioned children and returns the size of the content; nothing in the base.
  virtual void placeChildren(KxSizeF* content) {}
  // For column and row: the first record whose child has anchors of axisMask, fill or
  // centerIn sets the conflict bit and writes message.
  void reportAnchorConflict(int axisMask, const wchar_t* message);
  void setType(Type type) { type_ = type; }
  uint8_t state_ = WidthFollowsContent | HeightFollowsContent;

 private:
  void stopWatching(KxGraphicsItem* child);
  bool takesPart(KxGraphicsItem* child) const;

  std::vector<KxPositionedItem> positioned_;
  Type type_;
  double spacing_ = 0;
  double implicitWidth_ = 0;
  double implicitHeight_ = 0;
};
