#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Gdiplus {
class GpBitmap;
class GpBrush;
class GpFont;
class GpFontFamily;
class GpGraphics;
class GpImage;
class GpImageAttributes;
class GpMatrix;
class GpPen;
class GpRegion;
class GpSolidFill;
class GpStringFormat;
}  // namespace Gdiplus

// Frees a GDI+ object by the flat API's own call for its kind.
void kxGdipDelete(Gdiplus::GpBitmap* object);
void kxGdipDelete(Gdiplus::GpBrush* object);
void kxGdipDelete(Gdiplus::GpFont* object);
void kxGdipDelete(Gdiplus::GpFontFamily* object);
void kxGdipDelete(Gdiplus::GpGraphics* object);
void kxGdipDelete(Gdiplus::GpImage* object);
void kxGdipDelete(Gdiplus::GpImageAttributes* object);
void kxGdipDelete(Gdiplus::GpMatrix* object);
void kxGdipDelete(Gdiplus::GpPen* object);
void kxGdipDelete(Gdiplus::GpRegion* object);
void kxGdipDelete(Gdiplus::GpSolidFill* object);
void kxGdipDelete(Gdiplus::GpStringFormat* object);

// One GDI+ object, owned: every GDI+ object the framework makes is held by one, so that no code
// outside this folder deletes one. Move-only. out() hands the flat API's creating calls the
// holder's own pointer: GdipCreateSolidFill(argb, brush.out()).
template <typename T>
class KxGdip {
 public:
  KxGdip() = default;
  KxGdip(std::nullptr_t) {}
  explicit KxGdip(T* object) : object_(object) {}
  KxGdip(KxGdip&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  KxGdip& operator=(KxGdip&& other) noexcept {
    reset(std::exchange(other.object_, nullptr));
    return *this;
  }
  KxGdip(const KxGdip&) = delete;
  KxGdip& operator=(const KxGdip&) = delete;
  ~KxGdip() { reset(); }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Frees the object held, if any, and holds object.
  void reset(T* object = nullptr) {
    T* old = std::exchange(object_, object);
    if (old) kxGdipDelete(old);
  }
  // Empties the holder for a creating call to fill.
  T** out() {
    reset();
    return &object_;
  }
  // Forgets the object without freeing it: what a failed creating call left there.
  void forget() { object_ = nullptr; }

 private:
  T* object_ = nullptr;
};

// Frees a memory DC by DeleteDC and every other GDI object (bitmaps, regions, fonts) by
// DeleteObject.
struct KxGdiDeleter {
  void operator()(HDC dc) const;
  void operator()(HGDIOBJ object) const;
};

// A GDI handle, held: KxGdi<HDC>, KxGdi<HBITMAP>, KxGdi<HRGN>.
template <typename Handle>
using KxGdi = std::unique_ptr<std::remove_pointer_t<Handle>, KxGdiDeleter>;
