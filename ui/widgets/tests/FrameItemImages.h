#pragma once

#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/tests/TestGifs.h"

#include "base/KxByteArray.h"

// A fresh image of its own for each call (no cache), so that slots never share frames.
inline KxPixmap gifPixmap(const unsigned char* bytes, size_t size) {
  return KxPixmap(KxImage::fromBytes(KxByteArray(reinterpret_cast<const char*>(bytes), int(size))));
}
inline KxPixmap stillImage() { return gifPixmap(kOneFrameGif, sizeof kOneFrameGif); }
inline KxPixmap twoFrameImage() { return gifPixmap(kTwoFrameGif, sizeof kTwoFrameGif); }
