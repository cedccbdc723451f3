#pragma once

#include "ui/widgets/layout/KxAnchorLine.h"
#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/object/KxWeakRef.h"

#include "base/KxString.h"

#include <cstdint>
#include <string>

class KxGraphicsMarginsPixmapItem;
class KxGraphicsPixmapItem;
class KxGraphicsSimpleTextItem;
class KxPushButton;
class KxRowPositioner;
class KxUrl;

// An in-window dialog: it covers its parent item whole, so nothing below can be clicked, with a
// 320 x 180 panel in its centre (title row, content row, "OK" and "Cancle"). It runs no loop of
// its own: subscribers of its signals hear one KxMessageBoxEvent naming the button clicked,
// after which the box hides and deletes itself. A click beside the panel blinks its shadow.
class KxMessageBox : public KxWidgetItem {
  KX_CLASS(KxMessageBox)

 public:
  enum Button { OkButton = 0, CancelButton = 1, CloseButton = 2 };
  static constexpr int kFlashFrom = 1;
  static constexpr int kFlashTo = 30;
  static constexpr int kFlashMs = 1000;

  // Builds the layout; the box stays hidden until show.
  explicit KxMessageBox(KxGraphicsItem* parent = nullptr);

  // Visible, and a press in progress on the window below no longer becomes a click. Nothing
  // once answered: the box is single-use.
  void show();
  void setTitle(const KxString& text);
  // The content row centres itself again.
  void setText(const KxString& text);
  void setIcon(const KxUrl& url);
  // Nothing for a which other than 0 (OK), 1 (cancel) and 2 (close).
  void setButtonText(int which, const KxString& text);
  // Null for a which other than 0, 1 and 2.
  KxPushButton* button(int which) const;
  KxGraphicsSimpleTextItem* titleTextItem() const { return titleText_; }
  KxGraphicsSimpleTextItem* textItem() const { return text_; }
  KxGraphicsPixmapItem* iconItem() const { return icon_; }
  KxWidgetItem* panel() const { return panel_; }
  KxGraphicsMarginsPixmapItem* panelBackground() const { return panelBackground_; }
  KxGraphicsMarginsPixmapItem* border() const { return border_; }
  // The border shows on even values and hides on odd ones.
  void setFlash(int value);
  int flash() const { return flash_; }

  // "flash" first, then the item's own properties.
  void setProperty(const std::string& name, const KxVariant& value) override;
  KxVariant property(const std::string& name) const override;
  bool hasProperty(const std::string& name) const override;

 private:
  KxGraphicsItem* addStrip(double height, int edge, const KxAnchorLine& line);
  void buildTitle(KxGraphicsItem* area);
  void buildButtons(KxGraphicsItem* area);
  void buildContent(KxGraphicsItem* area);
  KxPushButton* addButton(KxGraphicsItem* area, const wchar_t* text, const KxAnchorLine& right);
  void centreRow();
  // A click beside the panel: the blink, unless one runs.
  void startFlash();
  static void answer(KxPushButton* button);

  KxGraphicsMarginsPixmapItem* panelBackground_ = nullptr;
  KxWidgetItem* panel_ = nullptr;
  KxGraphicsMarginsPixmapItem* border_ = nullptr;
  KxGraphicsPixmapItem* titleIcon_ = nullptr;
  KxGraphicsSimpleTextItem* titleText_ = nullptr;
  KxRowPositioner* row_ = nullptr;
  KxGraphicsPixmapItem* icon_ = nullptr;
  KxGraphicsSimpleTextItem* text_ = nullptr;
  KxPushButton* close_ = nullptr;
  KxPushButton* ok_ = nullptr;
  KxPushButton* cancel_ = nullptr;
  int flash_ = 0;
  // Set by the first answer; clicks that still reach a button (an accelerator key) are ignored.
  bool answered_ = false;
  // The running blink; it deletes itself when it stops.
  KxWeakRef flashAnimation_;
};
