#include "ui/widgets/frame/KxGraphicsFrameItem.h"

#include "ui/widgets/animation/KxOpacityFade.h"
#include "ui/widgets/frame/KxFrameScheduler.h"
#include "ui/widgets/frame/KxStateImages.h"
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/resource/KxImage.h"

KX_IMPLEMENT_CLASS(KxGraphicsFrameItem, KxGraphicsItem)

namespace {

// From the highest priority down: which state bit shows which slot.
const struct {
  uint8_t bit;
  int slot;
} kPriority[] = {
    {KxGraphicsFrameItem::DisabledBit, KxGraphicsFrameItem::DisabledSlot},
    {KxGraphicsFrameItem::PressedBit, KxGraphicsFrameItem::PressedSlot},
    {KxGraphicsFrameItem::FocusBit, KxGraphicsFrameItem::FocusSlot},
    {KxGraphicsFrameItem::HoverBit, KxGraphicsFrameItem::HoverSlot},
};

}  // namespace

KxGraphicsFrameItem::KxGraphicsFrameItem(KxGraphicsItem* parent) : KxGraphicsItem(parent) {
  setName(L"frameitem");
}

KxGraphicsFrameItem::~KxGraphicsFrameItem() { KxFrameScheduler::instance().unschedule(this); }

KxGraphicsMarginsPixmapItem* KxGraphicsFrameItem::slotItem(int slot) const {
  return slot >= 0 && slot < kSlotCount ? slots_[slot] : nullptr;
}

KxGraphicsMarginsPixmapItem* KxGraphicsFrameItem::ensureSlot(int slot) {
  if (slot < 0 || slot >= kSlotCount) return nullptr;
  if (slots_[slot]) return slots_[slot];
  auto* item = new KxGraphicsMarginsPixmapItem(this);
  if (!item) return nullptr;  // the pool is exhausted
  item->setZValue(slot);
  item->setMargins(margins_);
  item->setDrawCentre(state_ & DrawCentreBit);
  item->setVisible(slot == NormalSlot);
  KxAnchors::anchors(item)->setFill(this);
  slots_[slot] = item;
  return item;
}

// NOTE: by its size, which does not decode an image that is not decoded yet: the images of
// states not shown are decoded when they first show.
bool KxGraphicsFrameItem::hasImage(int slot) const {
  const KxGraphicsMarginsPixmapItem* item = slotItem(slot);
  return item && item->pixmap().width() > 0;
}

void KxGraphicsFrameItem::setStateImage(int slot, const KxPixmap& pixmap) {
  KxGraphicsMarginsPixmapItem* item = ensureSlot(slot);
  if (!item) return;
  item->setPixmap(pixmap);
  // NOTE: a pixmap item takes its image's size; the slot goes back to filling the frame.
  item->setSize(rect().width, rect().height);
  restartFrameAnimation();
  update();
}

void KxGraphicsFrameItem::setStateImages(const KxStateImages& images) {
  const std::pair<int, const KxPixmap*> slots[] = {
      {NormalSlot, &images.normal},     {HoverSlot, &images.hover}, {PressedSlot, &images.pressed},
      {DisabledSlot, &images.disabled}, {FocusSlot, &images.focus},
  };
  for (const auto& [slot, image] : slots)
    if (!image->isNull()) setStateImage(slot, *image);
}

KxPixmap KxGraphicsFrameItem::stateImage(int slot) const {
  const KxGraphicsMarginsPixmapItem* item = slotItem(slot);
  return item ? item->pixmap() : KxPixmap();
}

void KxGraphicsFrameItem::setMargins(const KxMargins& margins) {
  margins_ = margins;
  for (KxGraphicsMarginsPixmapItem* item : slots_)
    if (item) item->setMargins(margins);
}

void KxGraphicsFrameItem::setDrawCentre(bool on) {
  state_ = on ? (state_ | DrawCentreBit) : (state_ & ~DrawCentreBit);
  for (KxGraphicsMarginsPixmapItem* item : slots_)
    if (item) item->setDrawCentre(on);
}

void KxGraphicsFrameItem::setFillColor(const KxColor& color) {
  fillColor_ = color;
  update();
}

void KxGraphicsFrameItem::setFill(bool on) {
  fill_ = on;
  update();
}

void KxGraphicsFrameItem::setStateBit(uint8_t bit, int slot, bool on) {
  if (bool(state_ & bit) == on) return;
  state_ = on ? (state_ | bit) : (state_ & ~bit);
  restartFrameAnimation();
  if (state_ & RepaintOnStateBit) update();
  if (!hasImage(slot)) return;
  KxGraphicsMarginsPixmapItem* item = slots_[slot];
  if (animatedStates_ & (1 << slot))
    fadeSlot(item, on);
  else
    item->setVisible(on);
}

// Only the newest fade of a slot runs: the one before is stopped (and deletes itself).
void KxGraphicsFrameItem::fadeSlot(KxGraphicsMarginsPixmapItem* item, bool in) {
  item->stopAnimations();
  item->setVisible(true);
  // Without an animation to spare, the state switches without fading.
  if (!kxFadeOpacity(item, in ? 0.0 : 1.0, in ? 1.0 : 0.0, in ? kFadeInMs : kFadeOutMs,
                     KxEasingCurve::InOutQuad))
    item->setVisible(in);
}

int KxGraphicsFrameItem::currentSlot() const {
  for (const auto& row : kPriority)
    if ((state_ & row.bit) && hasImage(row.slot)) return row.slot;
  return hasImage(NormalSlot) ? NormalSlot : -1;
}

KxImage* KxGraphicsFrameItem::currentImage() const {
  const int slot = currentSlot();
  return slot < 0 ? nullptr : slots_[slot]->pixmap().image();
}

void KxGraphicsFrameItem::repaintCurrent() {
  update();
  const int slot = currentSlot();
  if (slot >= 0) slots_[slot]->update();
}

void KxGraphicsFrameItem::advanceFrame() {
  KxImage* image = currentImage();
  if (!image || image->frameCount() < 2) return;
  image->setActiveFrame(image->activeFrame() + 1);
  KxFrameScheduler::instance().schedule(this, image->frameDelay());
  repaintCurrent();
}

// A frame without a delay is skipped: at most one round of frames until one has a delay.
void KxGraphicsFrameItem::restartFrameAnimation() {
  KxImage* image = currentImage();
  if (!image || image->frameCount() < 2) {
    KxFrameScheduler::instance().unschedule(this);
    return;
  }
  if (image->frameDelay() > 0) {
    KxFrameScheduler::instance().schedule(this, image->frameDelay());
    return;
  }
  for (int i = 0; i < image->frameCount() && image->frameDelay() <= 0; ++i) advanceFrame();
}

void KxGraphicsFrameItem::paint(KxPainter* painter, const KxStyleOption*) {
  if (fill_) painter->fillRect(boundingRect(), fillColor_);
}
