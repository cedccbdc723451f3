/*
 * Builds GDI+ fonts and string formats the same way for drawing and measuring. When a named
 * family, or a font from it, cannot be made, it falls back to the generic sans-serif family. The
 * format is a copy of the generic default with one extra flag.
 */
#include "ui/core/paint/KxFontFactory.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"

#include <utility>

using namespace kxgdi;

namespace {

constexpr INT kMeasureTrailingSpaces = 0x800;

KxGdip<GpFont> fontOf(GpFontFamily* family, const KxTextStyle& style) {
  KxGdip<GpFont> font;
  if (GdipCreateFont(family, static_cast<REAL>(style.size), style.style, UnitPixel,
                     font.out()) != Ok)
    font.forget();
  return font;
}

KxGdip<GpFont> sansSerifFont(const KxTextStyle& style) {
  KxGdip<GpFontFamily> family;
  if (GdipGetGenericFontFamilySansSerif(family.out()) != Ok || !family) return nullptr;
  return fontOf(family.get(), style);
}

}  // namespace

KxGdip<GpFont> kxCreateFont(const KxTextStyle& style) {
  KxGdip<GpFontFamily> family;
  if (GdipCreateFontFamilyFromName(style.family.constData(), nullptr, family.out()) != Ok ||
      !family)
    return sansSerifFont(style);
  KxGdip<GpFont> font = fontOf(family.get(), style);
  // A family that exists but cannot give this size or style also falls back, and the style is
  // kept.
  return font ? std::move(font) : sansSerifFont(style);
}

KxGdip<GpStringFormat> kxCreateStringFormat() {
  GpStringFormat* generic = nullptr;  // GDI+'s own, never deleted
  if (GdipStringFormatGetGenericDefault(&generic) != Ok || !generic) return nullptr;
  KxGdip<GpStringFormat> format;
  // The generic format belongs to GDI+, so the flag goes on a clone.
  if (GdipCloneStringFormat(generic, format.out()) != Ok || !format) return nullptr;
  INT flags = 0;
  // The existing flags are read first, so adding the trailing-space flag keeps them.
  GdipGetStringFormatFlags(format.get(), &flags);
  GdipSetStringFormatFlags(format.get(), flags | kMeasureTrailingSpaces);
  return format;
}

bool kxFontFamilyExists(const KxString& name) {
  KxGdip<GpFontFamily> family;
  return GdipCreateFontFamilyFromName(name.constData(), nullptr, family.out()) == Ok && family;
}
