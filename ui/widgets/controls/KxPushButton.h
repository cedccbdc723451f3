#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include "base/KxString.h"

class KxGraphicsPixmapItem;
class KxItemEventHandler;
class KxGraphicsSimpleTextItem;
class KxPixmap;
struct KxStateImages;

// A skinned button: a background of three states and a content area holding an icon and a
// text side by side, which move down-right by the pressed shift while the button is pressed.
class KxPushButton : public KxWidgetItem {
  KX_CLASS(KxPushButton)

 public:
  explicit KxPushButton(KxGraphicsItem* parent = nullptr);

  void setStateImage(int slot, const KxPixmap& image);
  // The normal image, and the button takes its size.
  void setStateImageAndSize(const KxPixmap& image);
  // The skin's image of each state it gives; sized: the button takes the normal image's size.
  void setSkin(const KxStateImages& images, bool sized = true);
  void setIcon(const KxPixmap& image);
  void setText(const KxString& text);
  // Icon left margin, text left margin, text right margin; only with both icon and text.
  void setContentMargins(double icon, double text, double trailing);
  // Drops the icon and centres the text in the content.
  void centerText();
  // Width of icon and text with their margins; only with both icon and text.
  void fitToContent();

  KxGraphicsItem* contentItem() const { return content_; }
  KxGraphicsSimpleTextItem* textItem() const { return text_; }
  KxGraphicsPixmapItem* iconItem() const { return icon_; }
  // The key (Space or Enter) holding the button pressed now, or 0.
  uint32_t pressedByKey() const { return pressedByKey_; }
  // 1: icon and text side by side.
  uint8_t arrangement() const { return arrangement_; }

 protected:
  // The content follows presses through callbacks on handler, ahead of its own reaction.
  static void listenForPressedShift(KxItemEventHandler* handler);
  // While focused, Space or Enter presses the button and their release clicks it (click()), so
  // click listeners serve the keyboard too.
  static void listenForKeys(KxItemEventHandler* handler);

 private:
  void anchorContent();
  void shiftContent(bool pressed);
  void pressByKey(uint32_t virtualKey);
  // True when virtualKey released the key that pressed the button.
  bool releaseKey(uint32_t virtualKey);

  KxGraphicsItem* content_;
  KxGraphicsPixmapItem* icon_ = nullptr;
  KxGraphicsSimpleTextItem* text_ = nullptr;
  static constexpr double kCentredTextOffset = 2;

  uint8_t arrangement_ = 1;
  bool centred_ = false;
  uint32_t pressedByKey_ = 0;
  double shiftX_ = 1.0;
  double shiftY_ = 1.0;
};
