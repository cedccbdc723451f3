#pragma once

#include "ui/core/event/KxDefaultItemEventHandler.h"
#include "ui/core/item/KxItemChangeListener.h"

#include <memory>

class KxEventSignalDispatch;
class KxGraphicsFrameItem;

// A widget's handler: subscribers first, then the widget's own reaction, which drives the
// background's hover, pressed and focus states. A draggable widget shows the hand while hovered
// and gives back the cursor it saved when the hover ends, when it hides or when it dies.
class KxWidgetEventHandler : public KxDefaultItemEventHandler, public KxItemChangeListener {
  KX_CLASS(KxWidgetEventHandler)

 public:
  explicit KxWidgetEventHandler(KxGraphicsItem* widget = nullptr,
                                KxGraphicsFrameItem* background = nullptr);
  ~KxWidgetEventHandler() override;

  // Created on first use, owned.
  KxEventSignalDispatch* signals();
  KxGraphicsFrameItem* background() const { return background_; }

  // Subscribers hear it first; one that accepts it ends the handling.
  void event(KxEvent* event) override;
  void mouseDown(KxMouseDownEvent* event) override;
  void mouseUp(KxMouseUpEvent* event) override;
  void hoverEnter(KxHoverEnterEvent* event) override;
  void hoverLeave(KxHoverLeaveEvent* event) override;
  void focusIn(KxFocusInEvent* event) override;
  void focusOut(KxFocusOutEvent* event) override;
  void dragStart(KxDragStartEvent* event) override;
  void dragMove(KxDragMoveEvent* event) override;
  void dragEnd(KxDragEndEvent* event) override;

  // KxItemChangeListener: the widget hid.
  void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                   const KxVariant& oldValue) override;
  void forgetItem(KxGraphicsItem* item) override;

 private:
  bool showsHand() const;
  void restoreCursor();

  KxGraphicsFrameItem* background_;
  std::unique_ptr<KxEventSignalDispatch> signals_;
  bool cursorSaved_ = false;
};
