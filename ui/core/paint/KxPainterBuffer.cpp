// The painter's own drawing into a window canvas's buffer, beside GDI+'s.
#include "ui/core/paint/KxPainter.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPixelBlend.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/paint/KxTextRunCache.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxPixmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kxgdi;

namespace {

// The one colour of a part of an image, if all its pixels have it.
bool isOneColour(const uint32_t* image, int imageWidth, int sx, int sy, int w, int h,
                 uint32_t* colour) {
  const uint32_t first = image[static_cast<size_t>(sy) * imageWidth + sx];
  for (int y = sy; y < sy + h; ++y) {
    const uint32_t* row = image + static_cast<size_t>(y) * imageWidth + sx;
    for (int x = 0; x < w; ++x)
      if (row[x] != first) return false;
  }
  *colour = first;
  return true;
}

}  // namespace

// GDI+ takes its slow per-pixel path for every image drawn onto the window's buffer (under
// Wine), and most of the skin's drawing is parts of images copied at their own size, or
// stretched parts of one colour (the centres of nine-patches): those are blended straight into
// the buffer when the painter knows where they land and what clips them.
bool KxPainter::mayBlendIntoBuffer() const {
  const KxDeviceState& device = canvas_->deviceState();
  return canvas_->pixels() && device.wholePixelMapping &&
         device.clipKind != KxDeviceState::OtherClip;
}

bool KxPainter::copyPixels(const KxRectF& t, const KxPixmap& pixmap, const KxRectF& s) {
  if (!mayBlendIntoBuffer()) return false;
  const KxDeviceState& device = canvas_->deviceState();
  if (!kxIsWholePixel(t.x) || !kxIsWholePixel(t.y) || !kxIsWholePixel(t.width) || !kxIsWholePixel(t.height) ||
      !kxIsWholePixel(s.x) || !kxIsWholePixel(s.y) || !kxIsWholePixel(s.width) || !kxIsWholePixel(s.height))
    return false;
  const int imageWidth = pixmap.pixelWidth(), imageHeight = pixmap.pixelHeight();
  const int sx = int(s.x), sy = int(s.y), sw = int(s.width), sh = int(s.height);
  const int tw = device.length(int(t.width)), th = device.length(int(t.height));
  if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx + sw > imageWidth || sy + sh > imageHeight ||
      tw <= 0 || th <= 0)
    return false;
  const uint32_t* image = pixmap.image()->premultipliedPixels();
  if (!image) return false;
  const bool scaled = tw != sw || th != sh;
  uint32_t colour = 0;
  if (scaled && !isOneColour(image, imageWidth, sx, sy, sw, sh, &colour)) return false;
  status_ = Ok;
  const int x0 = device.x(int(t.x)), y0 = device.y(int(t.y));
  if (!scaled) {
    blendIntoBuffer(image + static_cast<size_t>(sy) * imageWidth + sx, imageWidth, x0, y0, tw,
                    th);
    return true;
  }
  const std::vector<uint32_t> fill(tw, colour);
  blendIntoBuffer(fill.data(), 0, x0, y0, tw, th);
  return true;
}

// A rectangle of one colour on whole pixels: GDI+ would fill it through a region of its own, a
// fixed cost per fill that outweighed the pixels of a small repaint.
bool KxPainter::fillPixels(const KxRectF& r, const KxColor& color) {
  if (!mayBlendIntoBuffer() || !kxIsWholePixel(r.x) || !kxIsWholePixel(r.y) ||
      !kxIsWholePixel(r.width) || !kxIsWholePixel(r.height) || r.width <= 0 || r.height <= 0 ||
      r.width > 1e6 || r.height > 1e6)
    return false;
  const KxDeviceState& device = canvas_->deviceState();
  const uint32_t alpha = color.alpha;
  auto premultiplied = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  const uint32_t pixel = alpha << 24 | premultiplied(color.red) << 16 |
                         premultiplied(color.green) << 8 | premultiplied(color.blue);
  status_ = Ok;
  const std::vector<uint32_t> row(static_cast<size_t>(device.length(int(r.width))), pixel);
  blendIntoBuffer(row.data(), 0, device.x(int(r.x)), device.y(int(r.y)),
                  device.length(int(r.width)), device.length(int(r.height)));
  return true;
}

// Blends w x h premultiplied pixels (rows stride apart; stride 0 repeats the first row) into
// the window canvas's buffer at device pixel (x0, y0), cut to the canvas and to the clip.
void KxPainter::blendIntoBuffer(const uint32_t* pixels, int stride, int x0, int y0, int w,
                                int h) {
  uint32_t* buffer = canvas_->pixels();
  const KxDeviceState& device = canvas_->deviceState();
  const int width = canvas_->width(), height = canvas_->height();
  const KxRect target{std::max(x0, 0), std::max(y0, 0), std::min(x0 + w - 1, width - 1),
                      std::min(y0 + h - 1, height - 1)};
  if (target.right < target.left || target.bottom < target.top) return;
  canvas_->flush();  // GDI+'s queued drawing lands first
  auto blend = [&](const KxRect& c) {
    const int left = std::max(target.left, c.left), top = std::max(target.top, c.top);
    const int right = std::min(target.right, c.right);
    const int bottom = std::min(target.bottom, c.bottom);
    for (int y = top; y <= bottom && left <= right; ++y) {
      uint32_t* row = buffer + static_cast<size_t>(height - 1 - y) * width;  // bottom-up rows
      const uint32_t* from = pixels + static_cast<size_t>(y - y0) * stride + (left - x0);
      kxBlendPremultipliedRow(row + left, from, right - left + 1);
    }
  };
  if (device.clipKind != KxDeviceState::RectsClip) {
    blend(target);
    return;
  }
  for (const KxRect& c : device.clip) blend(c);
}

// Text is drawn once into pixels that are kept (see KxTextRunCache) and blended from there,
// when the painter knows where the layout rectangle lands and what clips it. Not on a scaled
// canvas: there text is drawn on the device unclipped (see drawTextOnDevice), and a kept run
// would cut what reaches past its box.
bool KxPainter::drawKeptText(const KxRectF& r, const KxString& text, const KxTextStyle& style,
                             uint32_t argb) {
  if (!mayBlendIntoBuffer() || canvas_->deviceState().scale != 1) return false;
  const KxDeviceState& device = canvas_->deviceState();
  const double x = r.x + device.dx, y = r.y + device.dy;
  if (!(std::fabs(x) < 1e6 && std::fabs(y) < 1e6)) return false;
  const double left = std::floor(x), top = std::floor(y);
  KxTextMeasurer& measurer = KxTextMeasurer::instance();
  const KxTextRunCache::Run* run = KxTextRunCache::instance().run(
      text.constData(), text.length(), style, argb, float(r.width), float(r.height),
      float(x - left), float(y - top), measurer.font(style), measurer.stringFormat());
  if (!run) return false;
  status_ = Ok;
  blendIntoBuffer(run->pixels.data(), run->pixelWidth, int(left), int(top), run->pixelWidth,
                  run->pixelHeight);
  return true;
}
