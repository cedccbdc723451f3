/*
 * Measures text with GDI+ on one memory DC made lazily by ready(), and hands its fonts and string
 * formats to drawing. Two most-recently-used arrays sit in front of GDI+: fonts keyed by family,
 * style and size, and measurements keyed also by text and wrap width. measure() converts logical
 * sizes to the device scale and back, measureOnDevice() checks the kept measurements before making
 * the context, and clear() drops every GDI+ object and both caches together, so a failed ready()
 * also forgets what was remembered.
 */
#include "ui/core/paint/KxTextMeasurer.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/paint/KxFontFactory.h"
#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxDpi.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/platform/KxRenderQuality.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <utility>

using namespace kxgdi;

namespace {

std::atomic<KxTextMeasurer*> g_measurer{nullptr};

}  // namespace

KxTextMeasurer& KxTextMeasurer::instance() {
  return *kxPublishOnce(g_measurer);
}

void KxTextMeasurer::release() {
  // Releasing never creates the measurer; one not yet made has nothing to free.
  if (KxTextMeasurer* measurer = g_measurer.load()) measurer->clear();
}

void KxTextMeasurer::clear() {
  // Only the first used_ slots hold fonts.
  for (int i = 0; i < used_; ++i) fonts_[i] = CachedFont();
  used_ = 0;
  for (Measurement& measurement : measurements_) measurement = Measurement();
  format_.reset();
  unclipped_.reset();
  graphics_.reset();  // before the DC it draws on
  dc_.reset();
}

bool KxTextMeasurer::ready() {
  if (graphics_ && format_) return true;
  // A half-made context from an earlier failure is dropped before starting again.
  clear();
  dc_.reset(CreateCompatibleDC(nullptr));
  if (!dc_) return false;
  if (GdipCreateFromHDC(dc_.get(), graphics_.out()) != Ok) {
    graphics_.forget();
    clear();
    return false;
  }
  KxRenderQuality::instance().apply(graphics_.get());
  format_ = kxCreateStringFormat();
  unclipped_ = kxCreateStringFormat();
  INT flags = 0;
  // If the flags cannot be read, the unclipped format keeps its default flags.
  if (unclipped_ && GdipGetStringFormatFlags(unclipped_.get(), &flags) == Ok)
    GdipSetStringFormatFlags(unclipped_.get(), flags | StringFormatFlagsNoClip);
  if (!format_ || !unclipped_) {
    clear();
    return false;
  }
  return true;
}

GpFont* KxTextMeasurer::fontFor(const KxTextStyle& style) {
  for (int i = 0; i < used_; ++i) {
    CachedFont& entry = fonts_[i];
    if (entry.style == style.style && entry.size == style.size && entry.family == style.family) {
      // Moves the hit to the front by adjacent swaps: a hit at index 3 shifts entries 0 to 2 down
      // by one.
      for (int j = i; j > 0; --j) std::swap(fonts_[j], fonts_[j - 1]);
      return fonts_[0].font.get();
    }
  }
  KxGdip<GpFont> font = kxCreateFont(style);
  if (!font) return nullptr;
  ++created_;
  // With all eight slots full, the least recently used font at the back is freed first.
  if (used_ == kFontCacheSize) {
    fonts_[used_ - 1] = CachedFont();
    --used_;
  }
  for (int j = used_; j > 0; --j) fonts_[j] = std::move(fonts_[j - 1]);
  fonts_[0] = CachedFont{style.family, style.style, style.size, std::move(font)};
  ++used_;
  return fonts_[0].font.get();
}

const KxTextMeasurer::Measurement* KxTextMeasurer::remembered(const wchar_t* text, int count,
                                                              const KxTextStyle& style,
                                                              double maxWidth) {
  for (Measurement* m = measurements_; m != measurements_ + kMeasurementsKept; ++m) {
    // Cheap fields are compared before the text; unused slots have empty text and never match a
    // positive count.
    if (m->text.size() == size_t(count) && m->size == style.size && m->style == style.style &&
        m->maxWidth == maxWidth && wmemcmp(m->text.data(), text, count) == 0 &&
        m->family == style.family) {
      // A hit at index 5 moves to the front, entries 0 to 4 shifting one place back.
      std::rotate(measurements_, m, m + 1);
      return &measurements_[0];
    }
  }
  return nullptr;
}

double KxTextMeasurer::scale() {
  // A scale of zero or below means unset, so setScale(0) goes back to the system value; 144 DPI
  // gives 1.5.
  if (scale_ <= 0) scale_ = kxSystemDpi() / 96.0;
  return scale_;
}

double KxTextMeasurer::padding(const KxTextStyle& style) {
  // A measured width is the advances plus padding P: with w0 = a + P and w00 = 2a + P, 2·w0 − w00
  // leaves P.
  return 2 * measure(L"0", 1, style).width - measure(L"00", 2, style).width;
}

// NOTE: text is drawn with the font at its size on the device (the em size times the screen's
// scale), whose glyphs are not exactly the logical ones magnified; measuring at that size and
// taking it back to logical units gives layouts a box the drawn text fits.
KxRectF KxTextMeasurer::measure(const wchar_t* text, int count, const KxTextStyle& logical,
                                double logicalMaxWidth) {
  const double scale = this->scale();
  if (scale == 1) return measureOnDevice(text, count, logical, logicalMaxWidth);
  KxTextStyle style = logical;
  // At scale 1.5 a 10-unit font is measured at 15; a device width of 30 comes back as 20, and
  // maxWidth 0 stays 0, so unbounded.
  style.size = logical.size * scale;
  const KxRectF r = measureOnDevice(text, count, style, logicalMaxWidth * scale);
  return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

KxRectF KxTextMeasurer::measureOnDevice(const wchar_t* text, int count, const KxTextStyle& style,
                                        double maxWidth) {
  KxRectF result;
  if (!text || count <= 0) return result;
  // Kept measurements are checked before the context is made.
  if (const Measurement* known = remembered(text, count, style, maxWidth)) return known->bounds;
  if (!ready()) return result;
  GpFont* font = fontFor(style);
  if (!font) return result;
  // A zero layout width leaves GDI+ laying out without a width bound.
  const REAL width = maxWidth > 0 ? static_cast<REAL>(maxWidth) : 0;
  RectF layout(0, 0, width, 0);
  RectF bounds;
  // Counts every GDI+ attempt, failed ones included; failures are not kept.
  ++made_;
  if (GdipMeasureString(graphics_.get(), text, count, font, &layout, format_.get(), &bounds,
                        nullptr, nullptr) != Ok)
    return result;
  result = KxRectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
  // The least recently used measurement makes room at the front.
  std::rotate(measurements_, measurements_ + kMeasurementsKept - 1,
              measurements_ + kMeasurementsKept);
  Measurement& kept = measurements_[0];
  kept.family = style.family;
  kept.style = style.style;
  kept.size = style.size;
  kept.maxWidth = maxWidth;
  kept.text.assign(text, count);
  kept.bounds = result;
  return result;
}
