#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"
#include "ui/core/paint/KxColor.h"
#include "ui/core/paint/KxTextStyle.h"

#include "base/KxString.h"

#include <vector>

class KxCanvas;
struct KxDeviceState;
class KxPixmap;
class KxRegion;

// Draws on a canvas through GDI+ for one paint pass. Coordinates are in the current
// transform's space; rectangles are (x, y, width, height) unless named inclusive. A failing
// GDI+ call draws nothing and leaves its status in lastStatus; painting goes on.
class KxPainter {
 public:
  // How a new clip combines with the current one.
  enum ClipOperation { ReplaceClip = 1, IntersectClip = 2, UniteClip = 3 };

  explicit KxPainter(KxCanvas* canvas);
  // Restores every state this painter saved and did not restore.
  ~KxPainter();
  KxPainter(const KxPainter&) = delete;
  KxPainter& operator=(const KxPainter&) = delete;

  KxCanvas* canvas() const { return canvas_; }
  int lastStatus() const { return status_; }

  // save and restore balance within one pass; restore never pops a state saved by an earlier
  // painter on the same canvas.
  void save();
  void restore();
  int savedCount() const { return saved_; }
  // The affine part of transform, followed by the canvas's scale, becomes the world transform.
  void setTransform(const KxTransform& transform);
  // Any other operation than the three replaces the clip.
  void setClipRect(const KxRectF& rect, int operation = ReplaceClip);
  void setClipRegion(const KxRegion& region, int operation = ReplaceClip);

  void fillRect(const KxRectF& rect, const KxColor& color);
  // A pen of width 1.
  void drawRect(const KxRectF& rect, const KxColor& color);
  void drawLine(const KxPointF& from, const KxPointF& to, const KxColor& color);

  // The whole image scaled into the rectangle.
  void drawPixmap(double x, double y, double width, double height, const KxPixmap& pixmap);
  // The source part of the image (in the pixmap's logical units) into the target.
  void drawPixmap(const KxRectF& target, const KxPixmap& pixmap, const KxRectF& source);
  // The eight border pieces of a nine-patch into target (inclusive corners), edges tiled; the
  // centre is left to the caller.
  void drawNinePatch(const KxRect& target, const KxPixmap& pixmap, const KxMargins& margins);

  // An opaque colour is drawn with alpha 254 (GDI+ keeps anti-aliased text edges only below
  // full opacity). A missing family falls back to the generic sans-serif family.
  void drawText(const KxRectF& rect, const KxString& text, const KxTextStyle& style);
  // The bounding rectangle of text laid out at (0, 0), with the same font (fallback included)
  // and string format as drawText: without bounds, or wrapped at maxWidth when it is positive.
  static KxRectF measureText(const KxString& text, const KxTextStyle& style,
                             double maxWidth = 0);

  // Makes the area fully transparent; the whole-window marker (0, 0, -1, -1) clears the whole
  // canvas.
  void clearRect(const KxRect& rect);

  // Composites the layer canvas at (0, 0), its pixels taken at the layer's scale: alpha times the layer's opacity, and grey
  // (0.3 red + 0.59 green + 0.11 blue) when the layer is disabled.
  void drawLayer(const KxCanvas& layer);
  // The same with the layer's top-left corner at (x, y) in the current transform's space.
  void drawLayer(const KxCanvas& layer, double x, double y);

 private:
  bool ready() const;
  void trackClipRect(const KxRectF& rect, int combineMode);
  static bool regionRects(const KxRegion& region, const KxDeviceState& device,
                          std::vector<KxRect>* rects);
  // Whether the painter knows where pixels land on a window canvas's buffer and what clips them.
  bool mayBlendIntoBuffer() const;
  // Blends an unscaled image part straight into a window canvas's buffer; false (nothing
  // drawn) when GDI+ must draw it.
  bool copyPixels(const KxRectF& target, const KxPixmap& pixmap, const KxRectF& source);
  bool fillPixels(const KxRectF& rect, const KxColor& color);
  void blendIntoBuffer(const uint32_t* pixels, int stride, int x, int y, int width, int height);
  bool drawKeptText(const KxRectF& rect, const KxString& text, const KxTextStyle& style,
                    uint32_t argb);
  bool drawTextOnDevice(const KxRectF& rect, const KxString& text, const KxTextStyle& style,
                        uint32_t argb);

  KxCanvas* canvas_;
  int status_ = 0;
  int saved_ = 0;
};
