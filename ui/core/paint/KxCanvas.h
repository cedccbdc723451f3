#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/paint/KxDeviceState.h"
#include "ui/core/platform/KxGdiHolders.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

// A 32-bit drawing surface with its GDI+ graphics object.
// - The window canvas is a window's persistent back buffer: a bottom-up 32-bit DIB section
//   (version-5 header) in a memory DC, pushed whole to the layered window. Its pixels are
//   premultiplied BGRA and survive between paint passes; they are cleared only when the
//   buffer is created (first begin, or the first begin after a resize).
// - A layer canvas is an offscreen 32bppARGB bitmap (not premultiplied) that one item paints
//   into and that is then composited with an opacity and, for a disabled item, grey.
// UI thread only.
class KxCanvas {
 public:
  // A window canvas of size 0 x 0; resize gives it its size.
  KxCanvas();
  // A layer of width x height cleared to transparent black; null when GDI+ cannot make it.
  static std::unique_ptr<KxCanvas> createLayer(int width, int height);
  ~KxCanvas();
  KxCanvas(const KxCanvas&) = delete;
  KxCanvas& operator=(const KxCanvas&) = delete;

  bool isLayer() const { return layer_.get() != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  KxSize size() const { return {width_, height_}; }
  // Device pixels per logical unit (the window's DPI / 96): a painter on this canvas draws
  // logical coordinates at this scale. 1 unless set.
  double scale() const { return scale_; }
  void setScale(double scale) { scale_ = scale > 0 ? scale : 1; }

  // Window canvas: a new size drops the buffer and the graphics object; the next begin makes
  // them again.
  void resize(int width, int height);
  // Window canvas: selects the buffer into the memory DC, creating buffer and graphics object
  // first when there are none. False when that fails (or the size is empty).
  bool begin();
  // Window canvas: puts the DC's previous bitmap back.
  void end();

  Gdiplus::GpGraphics* graphics() const { return graphics_.get(); }
  // The window canvas's memory DC (for UpdateLayeredWindow and BitBlt); null for a layer.
  HDC dc() const { return dc_.get(); }
  // The layer's bitmap; null for a window canvas.
  Gdiplus::GpBitmap* layerBitmap() const { return layer_.get(); }

  // Window canvas: makes the area (inclusive; (0, 0, -1, -1) the whole canvas) fully
  // transparent by writing the buffer's pixels, whatever transform and clip a painter left on
  // the graphics object. Nothing before the buffer exists.
  void clearArea(const KxRect& rect);
  // Finishes GDI+'s pending drawing, so that the buffer's pixels are complete (before the
  // buffer is pushed to the screen).
  void flush();

  // The pixel at (x, y) as 0xAARRGGBB: premultiplied for a window canvas, straight for a
  // layer; 0 outside the canvas. Drawing is flushed first.
  uint32_t pixel(int x, int y) const;

  double opacity() const { return opacity_; }
  void setOpacity(double opacity) { opacity_ = opacity; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Window canvas: the buffer's pixels, premultiplied BGRA in bottom-up rows of width();
  // null before the buffer exists, and for a layer.
  uint32_t* pixels() const { return bits_; }

  // The graphics state as the painters set it, and the states they saved: GDI+'s own, with
  // the device state of the moment.
  struct SavedState {
    unsigned graphicsState;
    KxDeviceState device;
  };
  KxDeviceState& deviceState() { return device_; }
  std::vector<SavedState>& savedStates() { return states_; }

 private:
  bool createBuffer();
  void dropBuffer();

  int width_ = 0;
  int height_ = 0;
  KxGdip<Gdiplus::GpGraphics> graphics_;
  std::vector<SavedState> states_;
  KxDeviceState device_;
  // Window canvas.
  KxGdi<HDC> dc_;
  KxGdi<HBITMAP> dib_;
  HBITMAP previous_ = nullptr;
  uint32_t* bits_ = nullptr;
  // The GDI+ bitmap drawn through, laid over the DIB section's own bits.
  KxGdip<Gdiplus::GpBitmap> dibBitmap_;
  // Layer canvas.
  KxGdip<Gdiplus::GpBitmap> layer_;
  double opacity_ = 1.0;
  bool enabled_ = true;
  double scale_ = 1.0;
};
