#include "ui/core/paint/KxPainter.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxFontFactory.h"
#include "ui/core/paint/KxNinePatch.h"
#include "ui/core/paint/KxRegion.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxPixmap.h"

#include <vector>

using namespace kxgdi;

namespace {

REAL f(double v) { return static_cast<REAL>(v); }

CombineMode combineMode(int operation) {
  switch (operation) {
    case KxPainter::IntersectClip:
      return CombineModeIntersect;
    case KxPainter::UniteClip:
      return CombineModeUnion;
    default:
      return CombineModeReplace;
  }
}

}  // namespace

// A scaled canvas starts with its scale as the world transform, so that logical coordinates
// land on device pixels.
KxPainter::KxPainter(KxCanvas* canvas) : canvas_(canvas) {
  if (canvas_ && canvas_->scale() != 1) setTransform(KxTransform());
}

KxPainter::~KxPainter() {
  while (saved_ > 0) restore();
}

bool KxPainter::ready() const { return canvas_ && canvas_->graphics(); }

void KxPainter::save() {
  if (!ready()) return;
  GraphicsState state = 0;
  status_ = GdipSaveGraphics(canvas_->graphics(), &state);
  if (status_ != Ok) return;
  canvas_->savedStates().push_back({state, canvas_->deviceState()});
  ++saved_;
}

void KxPainter::restore() {
  if (saved_ == 0) return;
  --saved_;
  if (!ready() || canvas_->savedStates().empty()) return;
  const KxCanvas::SavedState saved = canvas_->savedStates().back();
  canvas_->savedStates().pop_back();
  canvas_->deviceState() = saved.device;
  status_ = GdipRestoreGraphics(canvas_->graphics(), saved.graphicsState);
}

void KxPainter::setTransform(const KxTransform& logical) {
  if (!ready()) return;
  const double scale = canvas_->scale();
  const KxTransform t = scale == 1 ? logical : logical * KxTransform::fromScale(scale, scale);
  KxGdip<GpMatrix> matrix;
  status_ = GdipCreateMatrix2(f(t.m11()), f(t.m12()), f(t.m21()), f(t.m22()), f(t.dx()),
                              f(t.dy()), matrix.out());
  if (status_ != Ok) return;
  status_ = GdipSetWorldTransform(canvas_->graphics(), matrix.get());
  matrix.reset();
  KxDeviceState& device = canvas_->deviceState();
  device.wholePixelMapping = status_ == Ok && t.m11() == scale && t.m22() == scale &&
                             t.m12() == 0 && t.m21() == 0 && kxIsWholePixel(scale) && scale >= 1 &&
                             kxIsWholePixel(t.dx()) && kxIsWholePixel(t.dy());
  device.scale = device.wholePixelMapping ? int(scale) : 1;
  device.dx = device.wholePixelMapping ? int(t.dx()) : 0;
  device.dy = device.wholePixelMapping ? int(t.dy()) : 0;
}

void KxPainter::setClipRect(const KxRectF& r, int operation) {
  if (!ready()) return;
  status_ = GdipSetClipRect(canvas_->graphics(), f(r.x), f(r.y), f(r.width), f(r.height),
                            combineMode(operation));
  trackClipRect(r, combineMode(operation));
}

// Follows GDI+'s clip while it stays a set of rectangles in whole device pixels.
void KxPainter::trackClipRect(const KxRectF& r, int mode) {
  KxDeviceState& device = canvas_->deviceState();
  const bool known = status_ == Ok && device.wholePixelMapping && kxIsWholePixel(r.x) &&
                     kxIsWholePixel(r.y) && kxIsWholePixel(r.width) && kxIsWholePixel(r.height);
  std::vector<KxRect> rects;
  if (known && r.width > 0 && r.height > 0)
    rects.push_back({device.x(int(r.x)), device.y(int(r.y)),
                     device.x(int(r.x)) + device.length(int(r.width)) - 1,
                     device.y(int(r.y)) + device.length(int(r.height)) - 1});
  device.combineClip(rects, known, mode);
}

void KxPainter::setClipRegion(const KxRegion& region, int operation) {
  if (!ready() || region.isNull()) return;
  status_ = GdipSetClipRegion(canvas_->graphics(), region.handle(), combineMode(operation));
  KxDeviceState& device = canvas_->deviceState();
  std::vector<KxRect> rects;
  const bool known =
      status_ == Ok && device.wholePixelMapping && regionRects(region, device, &rects);
  device.combineClip(rects, known, combineMode(operation));
}

// The region's rectangles in device pixels, scaled and moved as GDI+ clips with them.
bool KxPainter::regionRects(const KxRegion& region, const KxDeviceState& device,
                            std::vector<KxRect>* rects) {
  KxGdip<GpMatrix> matrix;
  const REAL scale = REAL(device.scale);
  if (GdipCreateMatrix2(scale, 0, 0, scale, REAL(device.dx), REAL(device.dy), matrix.out()) != Ok)
    return false;
  UINT count = 0;
  bool known = GdipGetRegionScansCount(region.handle(), &count, matrix.get()) == Ok;
  std::vector<GpRect> scans(count);
  INT got = 0;
  if (known && count > 0)
    known = GdipGetRegionScansI(region.handle(), scans.data(), &got, matrix.get()) == Ok;
  if (!known) return false;
  for (INT i = 0; i < got && i < INT(count); ++i) {
    const GpRect& scan = scans[i];
    if (scan.Width > 0 && scan.Height > 0)
      rects->push_back({scan.X, scan.Y, scan.X + scan.Width - 1, scan.Y + scan.Height - 1});
  }
  return true;
}

void KxPainter::fillRect(const KxRectF& r, const KxColor& color) {
  if (!ready() || fillPixels(r, color)) return;
  KxGdip<GpSolidFill> brush;
  status_ = GdipCreateSolidFill(color.toArgb(), brush.out());
  if (status_ != Ok) return;
  status_ = GdipFillRectangle(canvas_->graphics(), brush.get(), f(r.x), f(r.y), f(r.width),
                              f(r.height));
}

void KxPainter::drawRect(const KxRectF& r, const KxColor& color) {
  if (!ready()) return;
  KxGdip<GpPen> pen;
  status_ = GdipCreatePen1(color.toArgb(), 1.0f, UnitPixel, pen.out());
  if (status_ != Ok) return;
  status_ = GdipDrawRectangle(canvas_->graphics(), pen.get(), f(r.x), f(r.y), f(r.width),
                              f(r.height));
}

void KxPainter::drawLine(const KxPointF& from, const KxPointF& to, const KxColor& color) {
  if (!ready()) return;
  KxGdip<GpPen> pen;
  status_ = GdipCreatePen1(color.toArgb(), 1.0f, UnitPixel, pen.out());
  if (status_ != Ok) return;
  status_ = GdipDrawLine(canvas_->graphics(), pen.get(), f(from.x), f(from.y), f(to.x), f(to.y));
}

void KxPainter::drawPixmap(double x, double y, double width, double height,
                           const KxPixmap& pixmap) {
  if (pixmap.isNull()) return;
  drawPixmap(KxRectF{x, y, width, height}, pixmap,
             KxRectF{0, 0, double(pixmap.width()), double(pixmap.height())});
}

void KxPainter::drawPixmap(const KxRectF& t, const KxPixmap& pixmap, const KxRectF& logical) {
  if (!ready() || pixmap.isNull()) return;
  const double density = pixmap.density();
  const KxRectF s = density == 1 ? logical
                                 : KxRectF{logical.x * density, logical.y * density,
                                           logical.width * density, logical.height * density};
  if (copyPixels(t, pixmap, s)) return;
  // Scaling maps each target pixel back into the source and leaves it transparent when it falls
  // before the source rectangle; the first row and column of a magnified part map exactly onto
  // its edge, where rounding may put them just before it (a seam along every stretched
  // nine-patch centre). Starting the target a hair earlier moves them safely inside, and
  // nothing visibly.
  constexpr double kHair = 1.0 / 64;
  KxRectF target = t;
  if (t.width != s.width || t.height != s.height) {
    target.x -= kHair;
    target.y -= kHair;
    target.width += kHair;
    target.height += kHair;
  }
  // NOTE: an image of fewer pixels a unit than the canvas is magnified smoothly (bicubic);
  // one of as many pixels lands on the device's pixels as it is, and GDI+'s high-quality filter
  // would only cost time (under Wine, most of a 200 % window's first frame).
  GpGraphics* g = canvas_->graphics();
  const bool magnified = pixmap.density() < canvas_->scale();
  if (magnified) GdipSetInterpolationMode(g, InterpolationModeHighQualityBicubic);
  status_ = GdipDrawImageRectRect(g, pixmap.image()->bitmap(), f(target.x), f(target.y),
                                  f(target.width), f(target.height), f(s.x), f(s.y), f(s.width),
                                  f(s.height), UnitPixel, nullptr, nullptr, nullptr);
  if (magnified)
    GdipSetInterpolationMode(
        g, static_cast<InterpolationMode>(KxRenderQuality::instance().interpolationMode));
}

void KxPainter::drawNinePatch(const KxRect& target, const KxPixmap& pixmap,
                              const KxMargins& margins) {
  if (!ready() || pixmap.isNull()) return;
  const int w = pixmap.width(), h = pixmap.height();
  // Every piece is a part copied at its own size, so all of them go straight into the buffer
  // when one may (an image of as many pixels a unit as the canvas has).
  const KxDeviceState& device = canvas_->deviceState();
  const uint32_t* image = mayBlendIntoBuffer() && pixmap.density() == device.scale
                              ? pixmap.image()->premultipliedPixels()
                              : nullptr;
  const int density = pixmap.density(), stride = pixmap.pixelWidth();
  for (const KxPatchPiece& p : kxNinePatchPieces(target, w, h, margins)) {
    if (image && p.sourceX >= 0 && p.sourceY >= 0 && p.width > 0 && p.height > 0 &&
        p.sourceX + p.width <= w && p.sourceY + p.height <= h) {
      status_ = Ok;
      blendIntoBuffer(
          image + static_cast<size_t>(p.sourceY * density) * stride + p.sourceX * density, stride,
          device.x(p.targetX), device.y(p.targetY), device.length(p.width),
          device.length(p.height));
      continue;
    }
    drawPixmap(KxRectF{double(p.targetX), double(p.targetY), double(p.width), double(p.height)},
               pixmap,
               KxRectF{double(p.sourceX), double(p.sourceY), double(p.width), double(p.height)});
  }
}

// NOTE: the font and string format are the measuring context's: an edit repaints its text at
// every keystroke, and a font made per draw would cost more than the rest of the keystroke.
void KxPainter::drawText(const KxRectF& r, const KxString& text, const KxTextStyle& style) {
  if (!ready() || text.isEmpty()) return;
  KxColor color = style.color;
  if (color.alpha == 255) color.alpha = 254;
  if (drawKeptText(r, text, style, color.toArgb())) return;
  if (canvas_->scale() != 1 && drawTextOnDevice(r, text, style, color.toArgb())) return;
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  GpFont* font = measurer.font(style);
  GpStringFormat* format = measurer.stringFormat();
  KxGdip<GpSolidFill> brush;
  status_ = font && format ? GdipCreateSolidFill(color.toArgb(), brush.out()) : GenericError;
  if (status_ == Ok) {
    RectF layout(f(r.x), f(r.y), f(r.width), f(r.height));
    status_ = GdipDrawString(canvas_->graphics(), text.constData(), text.length(), font, &layout,
                             format, brush.get());
  }
}

// On a scaled canvas the text is laid out and drawn in device pixels, with the font at its size
// there (the em size times the scale), as it was measured: its glyphs are the font's own at
// that size, not the logical glyphs magnified, and they fit the box the measurement gave.
bool KxPainter::drawTextOnDevice(const KxRectF& r, const KxString& text, const KxTextStyle& style,
                                 uint32_t argb) {
  GpGraphics* g = canvas_->graphics();
  KxGdip<GpMatrix> world;
  if (GdipCreateMatrix(world.out()) != Ok || GdipGetWorldTransform(g, world.get()) != Ok)
    return false;
  REAL m[6] = {};
  if (GdipGetMatrixElements(world.get(), m) != Ok || m[1] != 0 || m[2] != 0 || m[0] <= 0 ||
      m[0] != m[3])
    return false;  // rotated or unevenly scaled: GDI+ draws it through the transform
  KxTextStyle device = style;
  device.size = style.size * m[0];
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  GpFont* font = measurer.font(device);
  GpStringFormat* format = measurer.unclippedFormat();
  KxGdip<GpSolidFill> brush;
  if (!font || !format || GdipCreateSolidFill(argb, brush.out()) != Ok) return false;
  // NOTE: a box exactly as wide as GDI+ measured its text can still wrap the last glyph away
  // by rounding inside GDI+; a hundredth of a pixel more keeps the measured line whole.
  RectF layout(f(r.x * m[0] + m[4]), f(r.y * m[3] + m[5]), f(r.width * m[0] + 0.01),
               f(r.height * m[3]));
  GdipResetWorldTransform(g);
  status_ = GdipDrawString(g, text.constData(), text.length(), font, &layout, format, brush.get());
  GdipSetWorldTransform(g, world.get());
  return true;
}

KxRectF KxPainter::measureText(const KxString& text, const KxTextStyle& style,
                               double maxWidth) {
  return KxTextMeasurer::instance().measure(text.constData(), text.length(), style, maxWidth);
}

void KxPainter::clearRect(const KxRect& r) {
  if (!ready()) return;
  GpGraphics* g = canvas_->graphics();
  if (r.left == 0 && r.top == 0 && r.right == -1 && r.bottom == -1) {
    status_ = GdipGraphicsClear(g, 0);
    return;
  }
  CompositingMode previous = CompositingModeSourceOver;
  GdipGetCompositingMode(g, &previous);
  GdipSetCompositingMode(g, CompositingModeSourceCopy);
  KxGdip<GpSolidFill> brush;
  status_ = GdipCreateSolidFill(0, brush.out());
  if (status_ == Ok)
    status_ = GdipFillRectangleI(g, brush.get(), r.left, r.top, r.right - r.left + 1,
                                 r.bottom - r.top + 1);
  GdipSetCompositingMode(g, previous);
}

void KxPainter::drawLayer(const KxCanvas& layer) { drawLayer(layer, 0, 0); }

void KxPainter::drawLayer(const KxCanvas& layer, double x, double y) {
  if (!ready() || !layer.layerBitmap()) return;
  const REAL a = f(layer.opacity());
  ColorMatrix m = {};
  if (layer.isEnabled()) {
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 1;
  } else {
    // Rows are the inputs (red, green, blue, alpha, 1), columns the outputs.
    const REAL weights[3] = {0.3f, 0.59f, 0.11f};
    for (int in = 0; in < 3; ++in)
      for (int out = 0; out < 3; ++out) m.m[in][out] = weights[in];
  }
  m.m[3][3] = a;
  m.m[4][4] = 1;
  KxGdip<GpImageAttributes> attributes;
  status_ = GdipCreateImageAttributes(attributes.out());
  if (status_ != Ok) return;
  status_ = GdipSetImageAttributesColorMatrix(attributes.get(), ColorAdjustTypeDefault, TRUE, &m,
                                              nullptr, ColorMatrixFlagsDefault);
  if (status_ == Ok)
    status_ = GdipDrawImageRectRect(canvas_->graphics(), layer.layerBitmap(), f(x), f(y),
                                    f(layer.width() / layer.scale()),
                                    f(layer.height() / layer.scale()), 0, 0,
                                    f(layer.width()), f(layer.height()), UnitPixel,
                                    attributes.get(), nullptr, nullptr);
}
