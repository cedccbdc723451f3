#pragma once

#include "ui/core/paint/KxTextStyle.h"
#include "ui/core/platform/KxGdiHolders.h"

// The GDI+ objects of text drawing and measurement, made the same way for both, so that what
// is measured is what gets drawn.

// A font of the style's family, size (pixels) and style bits. A family that cannot be created,
// or that cannot give a font, is replaced by the generic sans-serif family. Null when even
// that fails.
KxGdip<Gdiplus::GpFont> kxCreateFont(const KxTextStyle& style);

// GDI+'s generic default format with trailing spaces measured.
KxGdip<Gdiplus::GpStringFormat> kxCreateStringFormat();

// True when GDI+ can create a font family of that name.
bool kxFontFamilyExists(const KxString& family);
