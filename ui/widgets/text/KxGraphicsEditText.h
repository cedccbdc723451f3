#pragma once

#include "ui/core/item/KxGraphicsItem.h"

#include <memory>

class KxTextDocument;
class KxTextLayoutEngine;

// The text inside an edit: owns its document and layout engine, and paints the text, the
// caret and the selection, all shifted by the text origin, which scrolls the text sideways to
// keep the caret in view. Clipped to its rectangle.
class KxGraphicsEditText : public KxGraphicsItem {
  KX_CLASS(KxGraphicsEditText)

 public:
  explicit KxGraphicsEditText(KxGraphicsItem* parent = nullptr);
  ~KxGraphicsEditText() override;

  KxTextDocument* document() const { return document_.get(); }
  KxTextLayoutEngine* layoutEngine() const { return engine_.get(); }
  void setTextOriginX(double x);
  // In whole units.
  KxPoint textOrigin() const;

  // The caret of the position cursor in this item's coordinates, the origin not applied.
  bool caretSegment(KxPointF* top, KxPointF* bottom) const;
  // The position before the character under point (this item's coordinates, origin applied).
  int hitTest(const KxPointF& point) const;

  void paint(KxPainter* painter, const KxStyleOption* option) override;
  void itemHasChanged(int change, const KxVariant& newValue, const KxVariant& oldValue) override;

 private:
  std::unique_ptr<KxTextDocument> document_;
  std::unique_ptr<KxTextLayoutEngine> engine_;
  KxPointF origin_;
};
