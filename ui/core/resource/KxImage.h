#pragma once

#include "ui/core/platform/KxGdiHolders.h"

#include "base/KxByteArray.h"
#include "base/KxString.h"

#include <cstdint>
#include <vector>


// Decoded image data shared by pixmaps: a GDI+ bitmap, its cache key and serial, and the frames
// of an animated image. A PNG is decoded when its pixels are first needed, not when it is
// loaded: a window loads the images of every state of its buttons, and its first frame shows
// only the normal ones, while each decode costs a millisecond or more under Wine; until then
// its size is the one its header declares. Pool-allocated and reference-counted; the last
// release destroys it and takes it out of the image cache. UI thread only.
class KxImage {
 public:
  // Null when the bytes do not decode (or there are none); a PNG with a sound header is
  // decoded later, and its image reads as empty if that fails.
  static KxImage* fromBytes(const KxByteArray& bytes);
  // Null unless the file decodes to an image of non-zero size.
  static KxImage* fromFile(const KxString& path);

  void retain() { ++ref_; }
  void release();
  int refCount() const { return ref_; }

  // The bitmap, decoded now if it was not yet; null when the image is empty.
  Gdiplus::GpBitmap* bitmap() const;
  bool isDecoded() const { return encoded_.isEmpty(); }
  // 0 x 0 for an empty image.
  int width() const;
  int height() const;

  const KxString& key() const { return key_; }
  uint32_t serial() const { return serial_; }
  void setKey(const KxString& key, uint32_t serial);

  int frameCount() const { return isDecoded() ? frameCount_ : 1; }
  int activeFrame() const { return activeFrame_; }
  // Index modulo the frame count; nothing for an image with fewer than 2 frames.
  void setActiveFrame(int index);
  // The active frame's delay in milliseconds; 0 for a still image, or when the file gives no
  // delay for that frame.
  int frameDelay() const;

  // The active frame's pixels as premultiplied 0xAARRGGBB, top row first, width() a row; made
  // on first use and kept until the frame changes. Null when GDI+ cannot give them.
  const uint32_t* premultipliedPixels();

  // Disposes of the bitmap while the image may live on (the image cache does so before GDI+
  // shuts down); the image then reads as empty.
  void dropBitmap();

  static void* operator new(size_t size) noexcept;
  static void operator delete(void* block) noexcept;

 private:
  explicit KxImage(KxGdip<Gdiplus::GpBitmap> bitmap);
  KxImage(const KxByteArray& png, int width, int height);
  ~KxImage();
  void initFrames();
  void decode();

  int ref_ = 1;
  uint32_t serial_ = 0;
  KxString key_;
  KxGdip<Gdiplus::GpBitmap> bitmap_;
  // A PNG not decoded yet, with the size its header declares.
  KxByteArray encoded_;
  int declaredWidth_ = 0;
  int declaredHeight_ = 0;
  // The frame-delay property item as GDI+ returns it: header, then one 32-bit delay per frame.
  std::vector<uint8_t> delays_;
  int frameCount_ = 0;
  int activeFrame_ = 0;
  std::vector<uint32_t> premultiplied_;
  int premultipliedFrame_ = -1;
};
