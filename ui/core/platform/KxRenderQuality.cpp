/*
 * Keeps one process-wide set of render settings, made once by kxPublishOnce, and copies it onto
 * graphics objects; later changes reach only graphics applied afterwards.
 */
#include "ui/core/platform/KxRenderQuality.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/platform/KxGdiplus.h"

using namespace kxgdi;

KxRenderQuality& KxRenderQuality::instance() {
  static std::atomic<KxRenderQuality*> slot{nullptr};
  return *kxPublishOnce(slot);
}

void KxRenderQuality::apply(GpGraphics* graphics) const {
  if (!graphics) return;
  // The ints go into the GDI+ enums unchecked.
  GdipSetTextRenderingHint(graphics, static_cast<TextRenderingHint>(textRenderingHint));
  GdipSetInterpolationMode(graphics, static_cast<InterpolationMode>(interpolationMode));
  GdipSetCompositingQuality(graphics, static_cast<CompositingQuality>(compositingQuality));
}
