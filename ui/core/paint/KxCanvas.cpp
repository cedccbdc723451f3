#include "ui/core/paint/KxCanvas.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"

#include <algorithm>

using namespace kxgdi;

KxCanvas::KxCanvas() : dc_(CreateCompatibleDC(nullptr)) {}

std::unique_ptr<KxCanvas> KxCanvas::createLayer(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<KxCanvas> canvas(new KxCanvas);
  canvas->dc_.reset();
  canvas->width_ = width;
  canvas->height_ = height;
  if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                canvas->layer_.out()) != Ok ||
      !canvas->layer_)
    return nullptr;
  if (GdipGetImageGraphicsContext(canvas->layer_.get(), canvas->graphics_.out()) != Ok)
    return nullptr;
  KxRenderQuality::instance().apply(canvas->graphics_.get());
  GdipGraphicsClear(canvas->graphics_.get(), 0);
  return canvas;
}

KxCanvas::~KxCanvas() {
  dropBuffer();
  // The graphics object goes before the bitmap it draws into.
  graphics_.reset();
  layer_.reset();
}

void KxCanvas::resize(int width, int height) {
  if (isLayer() || (width == width_ && height == height_)) return;
  dropBuffer();
  width_ = width;
  height_ = height;
}

void KxCanvas::dropBuffer() {
  if (isLayer()) return;
  states_.clear();
  device_ = KxDeviceState();
  graphics_.reset();
  dibBitmap_.reset();
  if (previous_ && dc_) SelectObject(dc_.get(), previous_);
  previous_ = nullptr;
  dib_.reset();  // selected out just before: GDI frees no bitmap a DC holds
  bits_ = nullptr;
}

bool KxCanvas::createBuffer() {
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof(header);
  header.bV5Width = width_;
  header.bV5Height = height_;  // positive: bottom-up rows
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_RGB;
  void* bits = nullptr;
  dib_.reset(CreateDIBSection(dc_.get(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                              &bits, nullptr, 0));
  if (!dib_ || !bits) {
    dropBuffer();
    return false;
  }
  bits_ = static_cast<uint32_t*>(bits);
  // NOTE: GDI+ on a DC does not keep per-pixel alpha for this DIB layout everywhere (Wine
  // drops it), so drawing goes through a premultiplied GDI+ bitmap laid over the DIB's own
  // bits: the top row is the last one in memory, hence the negative stride.
  const int stride = width_ * 4;
  BYTE* top = reinterpret_cast<BYTE*>(bits_) + (height_ - 1) * stride;
  if (GdipCreateBitmapFromScan0(width_, height_, -stride, PixelFormat32bppPARGB, top,
                                dibBitmap_.out()) != Ok ||
      GdipGetImageGraphicsContext(dibBitmap_.get(), graphics_.out()) != Ok) {
    dropBuffer();
    return false;
  }
  KxRenderQuality::instance().apply(graphics_.get());
  GdipGraphicsClear(graphics_.get(), 0);
  return true;
}

bool KxCanvas::begin() {
  if (isLayer()) return graphics_.get() != nullptr;
  if (!dc_ || width_ <= 0 || height_ <= 0) return false;
  if (!dib_ && !createBuffer()) return false;
  HGDIOBJ old = SelectObject(dc_.get(), dib_.get());
  if (old && old != dib_.get()) previous_ = static_cast<HBITMAP>(old);
  return true;
}

void KxCanvas::end() {
  if (isLayer() || !dc_) return;
  if (graphics_) GdipFlush(graphics_.get(), FlushIntentionSync);
  if (previous_) SelectObject(dc_.get(), previous_);
  previous_ = nullptr;
}

void KxCanvas::clearArea(const KxRect& rect) {
  if (isLayer() || !bits_) return;
  flush();  // drawing still queued in GDI+ must not land on the cleared pixels afterwards
  const bool whole = rect.left == 0 && rect.top == 0 && rect.right == -1 && rect.bottom == -1;
  const int left = whole ? 0 : std::max(rect.left, 0);
  const int top = whole ? 0 : std::max(rect.top, 0);
  const int right = whole ? width_ - 1 : std::min(rect.right, width_ - 1);
  const int bottom = whole ? height_ - 1 : std::min(rect.bottom, height_ - 1);
  if (right < left || bottom < top) return;
  for (int y = top; y <= bottom; ++y) {
    uint32_t* row = bits_ + (height_ - 1 - y) * width_;  // bottom-up rows
    std::fill(row + left, row + right + 1, 0u);
  }
}

void KxCanvas::flush() {
  if (graphics_) GdipFlush(graphics_.get(), FlushIntentionSync);
}

uint32_t KxCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  if (graphics_) GdipFlush(graphics_.get(), FlushIntentionSync);
  if (layer_) {
    ARGB argb = 0;
    GdipBitmapGetPixel(layer_.get(), x, y, &argb);
    return argb;
  }
  return bits_ ? bits_[(height_ - 1 - y) * width_ + x] : 0;
}
