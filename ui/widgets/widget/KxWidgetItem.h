#pragma once

#include "ui/core/item/KxGraphicsItem.h"

class KxEventSignalDispatch;
class KxGraphicsFrameItem;

// An item that reacts to input: a skinned background frame that follows the interaction state,
// and signals that tell subscribers of the widget's events before the widget reacts itself.
class KxWidgetItem : public KxGraphicsItem {
  KX_CLASS(KxWidgetItem)

 public:
  // How a press on the widget counts for its window's hit test.
  enum CaptionMode { NoCaption = 0, Caption = 1, AskParent = 2 };

  explicit KxWidgetItem(KxGraphicsItem* parent = nullptr);

  // The handler's signal lists, created on first use: subscribe with listen.
  virtual KxEventSignalDispatch* signals();
  // Clicks the widget as a mouse press and release on it would: subscribers hear the one
  // KxMouseClickedEvent, then the widget reacts. Space or Enter on a focused button, the
  // window's accelerators and the accessible default action call it; the scene's release takes
  // the same road (KxEventDispatch::click). False when disabled or when nothing accepted it.
  bool click();
  void registerProperties() override;
  // Whether hovering shows the hand: draggable widgets do; a window dragged by its caption
  // keeps the window's own cursor.
  virtual bool showsDragCursor() const { return hasFlag(ItemIsDraggable); }

  // A tab stop takes focus by Tab and by click, and while it has focus Tab and Shift+Tab move
  // on along its window's item tree. Off, Tab passes it by; a click still focuses it if its
  // focus policy says so.
  void setTabStop(bool on);
  bool isTabStop() const { return hasFlag(ItemTabFocus); }

  int captionMode() const { return captionMode_; }
  void setCaptionMode(int mode) { captionMode_ = mode; }
  // The "background" child; the tree owns it.
  KxGraphicsFrameItem* background() const { return background_; }

 private:
  int captionMode_ = NoCaption;
  KxGraphicsFrameItem* background_;
};
