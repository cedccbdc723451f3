#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/widgets/text/KxTextFragment.h"

#include <cstdint>
#include <vector>

class KxTextCursor;
class KxTextDocument;

// Places a document's format runs in a rectangle: one fragment per run, side by side, a new
// line once a run ends past the rectangle's width. It finds the caret of a cursor, the
// selection's rectangle and the position under a point from the same placement. Nothing is
// cached: every call measures the runs again, through the char formats' shared measuring
// context.
class KxTextLayoutEngine : public KxRttiObject {
  KX_CLASS(KxTextLayoutEngine)

 public:
  enum DirtyFlag : uint32_t { LayoutDirty = 1, CaretDirty = 2, SelectionDirty = 4 };

  ~KxTextLayoutEngine() override = default;

  uint32_t dirtyFlags() const { return dirty_; }
  void markDirty(uint32_t flags) { dirty_ |= flags; }
  const KxRectF& baseRect() const { return base_; }
  void setBaseRect(const KxRectF& rect) { base_ = rect; }

  // Clears those dirty bits.
  virtual bool invalidate(uint32_t flags);
  // Nothing while position and anchor are equal; else the rectangle between their carets.
  virtual void selectionRects(const KxTextDocument& document, const KxRectF& rect,
                              std::vector<KxRectF>* rects);
  // The caret of the document's position cursor.
  virtual bool caretAt(const KxTextDocument& document, const KxRectF& rect, KxPointF* top,
                       KxPointF* bottom);
  // False for an empty document (no fragments).
  virtual bool layout(const KxTextDocument& document, const KxRectF& rect,
                      std::vector<KxTextFragment>* fragments);
  // The position before the character under point (text coordinates); the length when the
  // point lies past every character.
  virtual int hitTest(const KxTextDocument& document, const KxRectF& rect, const KxPointF& point);
  // The base rectangle united with every fragment.
  virtual KxRectF boundingRect(const KxTextDocument& document, const KxRectF& rect);
  // The caret line of cursor in whole units: 1 right of the left edge at position 0, else 2
  // left of the end of the text before it, 3 at the end of the text.
  virtual bool caretRect(const KxTextDocument& document, const KxRectF& rect,
                         const KxTextCursor& cursor, KxPointF* top, KxPointF* bottom);

  // The same caret from fragments laid out already for rect, so that a paint measures its runs
  // once for the text and its caret.
  bool caretIn(const KxTextDocument& document, const std::vector<KxTextFragment>& fragments,
               const KxRectF& rect, const KxTextCursor& cursor, KxPointF* top,
               KxPointF* bottom) const;

 private:
  uint32_t dirty_ = 0;
  KxRectF base_;
};
