#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include <memory>

class KxScrollAreaWatcher;
class KxScrollBar;

// Shows a content item inside a clipped frame. A vertical and a horizontal KxScrollBar are
// created the first time the content outgrows the area on their axis, and from then on only
// shown and hidden; their values place the content. The wheel over the area scrolls it by lines
// (see scrollByWheel).
class KxScrollArea : public KxWidgetItem {
  KX_CLASS(KxScrollArea)

 public:
  explicit KxScrollArea(KxGraphicsItem* parent = nullptr);
  ~KxScrollArea() override;

  // Destroys the old content and takes item as the new one (null: none). Setting the current
  // content again does nothing.
  void setContent(KxGraphicsItem* item);
  KxGraphicsItem* content() const { return content_; }
  KxScrollBar* horizontalScrollBar() const { return horizontal_; }
  KxScrollBar* verticalScrollBar() const { return vertical_; }

  // Creates, shows or hides each bar as the content's extent outgrows the area or fits again,
  // and ties each bar's far end to the other bar while both are visible.
  void updateScrollBars();
  // Places the content at fraction f of its overhang; a content that fits sits at its margin,
  // unclipped.
  void setHorizontalFraction(double f);
  void setVerticalFraction(double f);
  // Scrolls by the wheel's delta (120 a notch, positive away from the user) the system's number
  // of lines a notch (SPI_GETWHEELSCROLLLINES; a page when it says so), vertically when the
  // vertical bar shows, else horizontally. False when the content fits or the area is hidden,
  // so that the wheel can go elsewhere.
  bool scrollByWheel(double delta);
  // The height (or width) of a line of the content, in pixels: what a wheel line scrolls.
  void setLineStep(double pixels) { lineStep_ = pixels; }
  double lineStep() const { return lineStep_; }
  // Content width and height with their anchor margins; 0 without content.
  double contentWidth() const;
  double contentHeight() const;
  bool isScrolling() const { return scrolling_; }

 private:
  friend class KxScrollAreaWatcher;

  // The watcher's reaction to a geometry change of the area or the content.
  void geometryChanged();
  void forgetContent(KxGraphicsItem* item);
  // The part of the content inside the area less the content's margins, for a content that
  // clips.
  void refreshContentClip();
  // Along one axis: at the margin when the content fits, else at f of the overhang.
  void placeContent(bool horizontal, double f);
  void updateVerticalBar();
  void updateHorizontalBar();
  static void listenForWheel(KxGraphicsItem* content);

  KxGraphicsItem* content_ = nullptr;  // the tree owns it, as the area's child
  KxScrollBar* horizontal_ = nullptr;
  KxScrollBar* vertical_ = nullptr;
  std::unique_ptr<KxScrollAreaWatcher> watcher_;
  // Nothing sets it; while set, the bars are left as they are.
  bool frozen_ = false;
  // Set while the area moves the content itself, so the watcher does not react to it.
  bool scrolling_ = false;
  double lineStep_ = 20;
};
