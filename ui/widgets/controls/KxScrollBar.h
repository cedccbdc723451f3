#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

class KxPushButton;
class KxScrollArea;

// A skinned track with a draggable thumb of fixed length 50. The value is a fraction of the
// track: the thumb sits at value x track length. A bar inside a KxScrollArea moves the area's
// content with its value.
class KxScrollBar : public KxWidgetItem {
  KX_CLASS(KxScrollBar)

 public:
  enum Orientation { Horizontal = 1, Vertical = 2 };
  static constexpr double kThumbLength = 50;

  explicit KxScrollBar(KxGraphicsItem* parent = nullptr);

  // Stored as given, without clamping (NaN is refused); the thumb and the area follow.
  void setValue(double value);
  double value() const { return value_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double pageStep() const { return pageStep_; }
  int orientation() const { return orientation_; }
  // Anchors the thumb across the bar afresh and moves it along.
  void setOrientation(int orientation);
  // Towards the minimum by d, clamped; nothing at the minimum.
  void stepBackward(double d);
  // Towards the maximum by d, clamped; nothing at the maximum.
  void stepForward(double d);
  // Forward for d > 0, else backward by -d.
  void scrollBy(double d);
  // A page backward for a wheel turned away from the user (delta > 0), else a page forward.
  void turnWheel(double delta);

  // The bar's length along its axis less the thumb and the thumb's anchor margins.
  double trackLength();
  // Places the thumb at value x track length.
  void moveThumb();
  // Hands value / (maximum - minimum) to the owning area; nothing for an empty range.
  void notifyScrollArea();

  KxPushButton* thumb() const { return thumb_; }
  KxScrollArea* scrollArea() const { return area_; }

 private:
  // A thumb drag of delta units along the bar: its share of the track.
  void dragThumb(double delta);
  void stepTo(double value);

  double minimum_ = 0;
  double maximum_ = 1;
  double value_ = 0;
  double pageStep_ = 0.1;
  int orientation_ = 0;
  // Across the bar: the width of the track image.
  double thickness_ = 0;
  KxPushButton* thumb_ = nullptr;
  KxScrollArea* area_ = nullptr;
};
