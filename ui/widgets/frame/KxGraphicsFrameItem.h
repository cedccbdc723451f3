#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/paint/KxColor.h"
#include "ui/core/resource/KxPixmap.h"

class KxGraphicsMarginsPixmapItem;
class KxImage;
struct KxStateImages;

// The skinned background of a widget: six state slots (normal, hover, pressed, focus,
// disabled, spare), each a nine-patch item filling the frame, created on first use. The state
// setters show and hide the slots; the hover slot fades in over 150 ms and out over 380 ms.
// Animated images step through their frames by the frame scheduler.
class KxGraphicsFrameItem : public KxGraphicsItem {
  KX_CLASS(KxGraphicsFrameItem)

 public:
  enum Slot { NormalSlot = 0, HoverSlot, PressedSlot, FocusSlot, DisabledSlot, SpareSlot };
  static constexpr int kSlotCount = 6;
  enum StateBit : uint8_t {
    DisabledBit = 0x1,
    HoverBit = 0x2,
    PressedBit = 0x4,
    FocusBit = 0x8,
    DrawCentreBit = 0x10,
    RepaintOnStateBit = 0x20,
  };
  static constexpr int kFadeInMs = 150;
  static constexpr int kFadeOutMs = 380;

  explicit KxGraphicsFrameItem(KxGraphicsItem* parent = nullptr);
  // Leaves the frame scheduler: a pending frame must not reach a dead item.
  ~KxGraphicsFrameItem() override;

  // The slot's item, or null before the slot is first used.
  KxGraphicsMarginsPixmapItem* slotItem(int slot) const;
  // Fills a slot, creating its item; the item keeps filling the frame.
  void setStateImage(int slot, const KxPixmap& pixmap);
  // Each state's image that images gives; the others stay as they are.
  void setStateImages(const KxStateImages& images);
  KxPixmap stateImage(int slot) const;
  const KxMargins& margins() const { return margins_; }
  // Passed on to every slot item.
  void setMargins(const KxMargins& margins);
  void setDrawCentre(bool on);
  void setFillColor(const KxColor& color);
  void setFill(bool on);
  // Off: a change of state shows and hides the slots without repainting the frame.
  void setRepaintOnState(bool on) {
    state_ = on ? state_ | RepaintOnStateBit : state_ & ~RepaintOnStateBit;
  }
  // Bit n set: slot n fades instead of switching (initially only the hover slot).
  uint8_t animatedStates() const { return animatedStates_; }
  void setAnimatedStates(uint8_t mask) { animatedStates_ = mask; }

  uint8_t frameState() const { return state_; }
  void setHover(bool on) { setStateBit(HoverBit, HoverSlot, on); }
  void setPressed(bool on) { setStateBit(PressedBit, PressedSlot, on); }
  void setFocus(bool on) { setStateBit(FocusBit, FocusSlot, on); }
  bool isHover() const { return state_ & HoverBit; }
  bool isPressed() const { return state_ & PressedBit; }
  bool isFocus() const { return state_ & FocusBit; }

  // The slot whose image is current: disabled, pressed, focus, hover, normal, the first whose
  // state is on and whose slot has an image; -1 when none has.
  int currentSlot() const;
  KxImage* currentImage() const;
  // Moves the current image on to its next frame and schedules the one after.
  virtual void advanceFrame();

  void paint(KxPainter* painter, const KxStyleOption* option) override;

 private:
  KxGraphicsMarginsPixmapItem* ensureSlot(int slot);
  bool hasImage(int slot) const;
  void setStateBit(uint8_t bit, int slot, bool on);
  void fadeSlot(KxGraphicsMarginsPixmapItem* item, bool in);
  void restartFrameAnimation();
  void repaintCurrent();

  uint8_t state_ = DrawCentreBit | RepaintOnStateBit;
  KxMargins margins_;
  KxColor fillColor_{0, 0, 0, 0};
  bool fill_ = false;
  uint8_t animatedStates_ = 1 << HoverSlot;
  KxGraphicsMarginsPixmapItem* slots_[kSlotCount] = {};  // children: the tree owns them
};
