/*
 * Backs the holder templates. Each overload frees one GDI+ kind through its flat-API call, picked
 * at compile time by the pointer type a KxGdip holds. KxGdiDeleter splits GDI handles by overload
 * between DeleteDC and DeleteObject.
 */
#include "ui/core/platform/KxGdiHolders.h"

#include "ui/core/platform/KxGdiplus.h"

using namespace kxgdi;

// A bitmap is an image to GDI+, so both kinds are disposed by the same call.
void kxGdipDelete(GpBitmap* object) { GdipDisposeImage(object); }
void kxGdipDelete(GpBrush* object) { GdipDeleteBrush(object); }
void kxGdipDelete(GpFont* object) { GdipDeleteFont(object); }
void kxGdipDelete(GpFontFamily* object) { GdipDeleteFontFamily(object); }
void kxGdipDelete(GpGraphics* object) { GdipDeleteGraphics(object); }
void kxGdipDelete(GpImage* object) { GdipDisposeImage(object); }
void kxGdipDelete(GpImageAttributes* object) { GdipDisposeImageAttributes(object); }
void kxGdipDelete(GpMatrix* object) { GdipDeleteMatrix(object); }
void kxGdipDelete(GpPen* object) { GdipDeletePen(object); }
void kxGdipDelete(GpRegion* object) { GdipDeleteRegion(object); }
void kxGdipDelete(GpSolidFill* object) { GdipDeleteBrush(object); }
void kxGdipDelete(GpStringFormat* object) { GdipDeleteStringFormat(object); }

void KxGdiDeleter::operator()(HDC dc) const { DeleteDC(dc); }
void KxGdiDeleter::operator()(HGDIOBJ object) const { DeleteObject(object); }
