/*
 * Keeps rendered text runs as premultiplied pixel buffers so a painter can blend the same text
 * again without GDI+. run() looks a run up by text, style, colour, layout size and sub-pixel
 * offset, moving a hit to the front; a miss draws into a fresh buffer through a GDI+ bitmap
 * wrapped around it and inserts it at the front, evicting the least recently used run once
 * kRunsKept are held. The evicted run's pixel storage is reused for the new one.
 */
#include "ui/core/paint/KxTextRunCache.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

using namespace kxgdi;

KxTextRunCache& KxTextRunCache::instance() {
  // The slot lives inside the function, so the cache is made on first use.
  static std::atomic<KxTextRunCache*> slot{nullptr};
  return *kxPublishOnce(slot);
}

namespace {

// Draws the run's text into its pixels, which GDI+ takes as a premultiplied bitmap.
bool drawRun(KxTextRunCache::Run* run, GpFont* font, GpStringFormat* format) {
  const int w = run->pixelWidth, h = run->pixelHeight;
  // Zeroed pixels are fully transparent in premultiplied form, so only glyphs carry colour.
  run->pixels.assign(static_cast<size_t>(w) * h, 0);
  KxGdip<GpBitmap> bitmap;
  // The bitmap draws straight into the run's vector, four bytes per pixel, rows w apart.
  if (GdipCreateBitmapFromScan0(w, h, w * 4, PixelFormat32bppPARGB,
                                reinterpret_cast<BYTE*>(run->pixels.data()),
                                bitmap.out()) != Ok ||
      !bitmap)
    return false;
  // Declared after the bitmap, so they go before it.
  KxGdip<GpGraphics> graphics;
  KxGdip<GpSolidFill> brush;
  GpStatus status = GdipGetImageGraphicsContext(bitmap.get(), graphics.out());
  if (status == Ok) {
    KxRenderQuality::instance().apply(graphics.get());
    status = GdipCreateSolidFill(run->argb, brush.out());
  }
  if (status == Ok) {
    RectF layout(run->offsetX, run->offsetY, run->width, run->height);
    status = GdipDrawString(graphics.get(), run->text.data(), INT(run->text.size()), font,
                            &layout, format, brush.get());
  }
  // A synchronous flush makes sure every glyph is in the pixels before they are blended.
  if (status == Ok) status = GdipFlush(graphics.get(), FlushIntentionSync);
  return status == Ok;
}

}  // namespace

const KxTextRunCache::Run* KxTextRunCache::run(const wchar_t* text, int count,
                                               const KxTextStyle& style, uint32_t argb,
                                               float width, float height, float offsetX,
                                               float offsetY, GpFont* font,
                                               GpStringFormat* format) {
  // The negated comparisons also reject NaN sizes.
  if (!text || count <= 0 || !font || !format || !(width > 0) || !(height > 0)) return nullptr;
  for (auto kept = runs_.begin(); kept != runs_.end(); ++kept) {
    // Sub-pixel offsets are part of the key: the same text at offset 0.25 and 0.5 gives two runs.
    if (kept->text.size() == size_t(count) && kept->argb == argb && kept->width == width &&
        kept->height == height && kept->offsetX == offsetX && kept->offsetY == offsetY &&
        kept->size == style.size && kept->style == style.style &&
        wmemcmp(kept->text.data(), text, count) == 0 && kept->family == style.family) {
      std::rotate(runs_.begin(), kept, kept + 1);
      return &runs_.front();
    }
  }
  // The buffer covers the offset plus the layout: offset 0.4 and width 20.3 give ceil(20.7) = 21
  // pixels.
  const double w = std::ceil(double(offsetX) + width), h = std::ceil(double(offsetY) + height);
  // Oversized runs are refused before any storage is taken.
  if (w * h > kMostPixels) return nullptr;
  Run fresh;
  fresh.text.assign(text, count);
  fresh.family = style.family;
  fresh.style = style.style;
  fresh.size = style.size;
  fresh.argb = argb;
  fresh.width = width;
  fresh.height = height;
  fresh.offsetX = offsetX;
  fresh.offsetY = offsetY;
  fresh.pixelWidth = int(w);
  fresh.pixelHeight = int(h);
  if (runs_.size() == size_t(kRunsKept)) {
    // The least recently used run's storage is reused.
    fresh.pixels = std::move(runs_.back().pixels);
    runs_.pop_back();
  }
  ++drawn_;
  unitsDrawn_ += count;
  // On failure nothing is inserted, and a run evicted above stays gone.
  if (!drawRun(&fresh, font, format)) return nullptr;
  runs_.insert(runs_.begin(), std::move(fresh));
  return &runs_.front();
}
