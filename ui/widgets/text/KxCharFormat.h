#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/paint/KxTextStyle.h"

#include "base/KxString.h"

class KxPainter;

// How the characters of one format run are measured and drawn: a text style, copied from the
// process-wide default when the format is made. Subclasses may draw differently and hear about
// every unit entering or leaving their run.
class KxCharFormat : public KxRttiObject {
  KX_CLASS(KxCharFormat)

 public:
  KxCharFormat();
  ~KxCharFormat() override = default;

  const KxTextStyle& textStyle() const { return style_; }
  void setTextStyle(const KxTextStyle& style) { style_ = style; }

  // Width and height of the units as one unwrapped line; (0, 0) for none.
  virtual KxSizeF measureText(const KxString& text) const;
  virtual KxSizeF measureChars(const wchar_t* units, int count) const;
  virtual KxSizeF measureChar(wchar_t unit) const;
  // Nothing for a rectangle without a positive width and height.
  virtual void drawText(KxPainter* painter, const KxRectF& rect, const KxString& text) const;
  // The units as one line from (x, y), in a rectangle of their measured size.
  virtual void drawChars(KxPainter* painter, double x, double y, const wchar_t* units,
                         int count) const;
  virtual void drawChar(KxPainter* painter, double x, double y, wchar_t unit) const;
  // A unit entered or left a run of this format.
  virtual void charInserted(wchar_t unit) {}
  virtual void charRemoved(wchar_t unit) {}

 private:
  KxTextStyle style_;
};
