#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/paint/KxColor.h"
#include "ui/core/runtime/KxTimer.h"

#include <cstdint>

class KxGraphicsItem;
class KxPainter;

// Blinks the caret of the focused edit: one per process, so only one caret blinks at a time.
// A timer tick repaints the edit with a caret paint pending; the paint it causes shows the caret
// in one tick period and hides it in the next, and a repaint without a pending tick shows none.
class KxInputFocusPainter : public KxRttiObject {
  KX_CLASS(KxInputFocusPainter)

 public:
  static constexpr int kPeriodMs = 600;
  static constexpr int32_t kPending = 600;

  // Created on first use.
  static KxInputFocusPainter& instance();

  KxInputFocusPainter();

  // The widget took the focus: its caret shows at the next paint and blinks from there.
  void startBlink(KxGraphicsItem* widget);
  // The widget lost the focus: repainted once without a caret, then forgotten.
  void stopBlink();
  // After an edit: the caret shows at once and a whole period follows.
  void resetBlink();
  // The caret line of text, an edit text item inside the remembered widget (or without a
  // parent), while a paint is pending; every such call flips the phase.
  void paintCaret(KxPainter* painter, KxGraphicsItem* text, const KxPointF& top,
                  const KxPointF& bottom, const KxColor& color);

  KxGraphicsItem* widget() const;
  bool isBlinking() const { return timer_.isActive(); }
  uint8_t phase() const { return phase_; }
  int32_t marker() const { return marker_; }
  // What a timer tick does; the timer calls it.
  void tick();

 private:
  KxWeakRef widget_;
  KxTimer timer_;
  uint8_t phase_ = 0;
  int32_t marker_ = 0;
};
