#include "ui/core/resource/KxImage.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/resource/KxImageCache.h"

#include "base/DebugStream.h"
#include "base/MemPool.h"

#include <cstring>
#include <utility>

using namespace kxgdi;

namespace {

// FrameDimensionTime, spelled out so that no GUID library is needed.
const GUID kFrameDimensionTime = {
    0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
constexpr PROPID kFrameDelayTag = 0x5100;

// The size a PNG's header declares: the signature, then the IHDR chunk with width and height
// as big-endian 32-bit numbers. False for anything else, or a size GDI+ would not make.
bool pngSize(const KxByteArray& bytes, int* width, int* height) {
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 33) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (memcmp(b, kSignature, sizeof(kSignature)) != 0 || memcmp(b + 12, "IHDR", 4) != 0)
    return false;
  auto number = [](const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  const uint32_t w = number(b + 16), h = number(b + 20);
  constexpr uint32_t kLargest = 1 << 15;
  if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
  *width = int(w);
  *height = int(h);
  return true;
}

KxGdip<GpBitmap> decodeBytes(const KxByteArray& bytes) {
  if (bytes.isEmpty()) return nullptr;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return nullptr;
  void* target = GlobalLock(block);
  if (!target) {
    GlobalFree(block);
    return nullptr;
  }
  memcpy(target, bytes.constData(), bytes.size());
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream)) || !stream) {
    // No stream took the block: it is still ours to free.
    GlobalFree(block);
    return nullptr;
  }
  // NOTE: from here the stream owns the block and frees it on its last release; freeing it
  // here as well, on failure, would free it twice. The bitmap keeps its own reference.
  KxGdip<GpBitmap> bitmap;
  const GpStatus status = GdipCreateBitmapFromStream(stream, bitmap.out());
  stream->Release();
  if (status != Ok) bitmap.reset();
  return bitmap;
}

}  // namespace

void* KxImage::operator new(size_t size) noexcept { return mp_alloc(size); }
void KxImage::operator delete(void* block) noexcept { mp_free(block); }

KxImage::KxImage(KxGdip<GpBitmap> bitmap) : bitmap_(std::move(bitmap)) { initFrames(); }

KxImage::KxImage(const KxByteArray& png, int width, int height)
    : encoded_(png), declaredWidth_(width), declaredHeight_(height) {}

void KxImage::decode() {
  if (encoded_.isEmpty()) return;
  const KxByteArray bytes = encoded_;
  encoded_ = KxByteArray();
  bitmap_ = decodeBytes(bytes);
  if (bitmap_) initFrames();
}

// NOTE: decoding on first use changes how the image is held, not what it is.
GpBitmap* KxImage::bitmap() const {
  const_cast<KxImage*>(this)->decode();
  return bitmap_.get();
}

KxImage::~KxImage() {
  KxImageCache::instance().remove(this);
  dropBitmap();
}

void KxImage::dropBitmap() {
  bitmap_.reset();
  encoded_ = KxByteArray();
  delays_.clear();
  frameCount_ = 0;
  activeFrame_ = 0;
  premultiplied_.clear();
  premultiplied_.shrink_to_fit();
  premultipliedFrame_ = -1;
}

KxImage* KxImage::fromBytes(const KxByteArray& bytes) {
  int w = 0, h = 0;
  if (pngSize(bytes, &w, &h)) return new KxImage(bytes, w, h);
  KxGdip<GpBitmap> bitmap = decodeBytes(bytes);
  if (!bitmap) return nullptr;
  // NOTE: a pool out of memory gives null before the constructor takes the bitmap over; it is
  // then freed here.
  return new KxImage(std::move(bitmap));
}

KxImage* KxImage::fromFile(const KxString& path) {
  KxGdip<GpBitmap> bitmap;
  if (GdipCreateBitmapFromFile(path.constData(), bitmap.out()) != Ok || !bitmap) return nullptr;
  UINT w = 0, h = 0;
  GdipGetImageWidth(bitmap.get(), &w);
  GdipGetImageHeight(bitmap.get(), &h);
  if (w == 0 || h == 0) return nullptr;
  return new KxImage(std::move(bitmap));
}

void KxImage::release() {
  if (--ref_ == 0) delete this;
}

int KxImage::width() const {
  if (!isDecoded()) return declaredWidth_;
  UINT w = 0;
  if (bitmap_) GdipGetImageWidth(bitmap_.get(), &w);
  return static_cast<int>(w);
}

int KxImage::height() const {
  if (!isDecoded()) return declaredHeight_;
  UINT h = 0;
  if (bitmap_) GdipGetImageHeight(bitmap_.get(), &h);
  return static_cast<int>(h);
}

const uint32_t* KxImage::premultipliedPixels() {
  if (premultipliedFrame_ == activeFrame_ && !premultiplied_.empty())
    return premultiplied_.data();
  GpBitmap* decoded = bitmap();
  const int w = width(), h = height();
  if (!decoded || w <= 0 || h <= 0) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  BitmapData data = {};
  data.Width = static_cast<UINT>(w);
  data.Height = static_cast<UINT>(h);
  data.Stride = w * 4;
  data.PixelFormat = PixelFormat32bppPARGB;
  data.Scan0 = pixels.data();
  GpRect all(0, 0, w, h);
  if (GdipBitmapLockBits(bitmap_.get(), &all, ImageLockModeRead | ImageLockModeUserInputBuf,
                         PixelFormat32bppPARGB, &data) != Ok)
    return nullptr;
  GdipBitmapUnlockBits(bitmap_.get(), &data);
  premultiplied_ = std::move(pixels);
  premultipliedFrame_ = activeFrame_;
  return premultiplied_.data();
}

void KxImage::setKey(const KxString& key, uint32_t serial) {
  key_ = key;
  serial_ = serial;
}

void KxImage::initFrames() {
  GpBitmap* bitmap = bitmap_.get();
  UINT dimensions = 0;
  if (GdipImageGetFrameDimensionsCount(bitmap, &dimensions) != Ok || dimensions == 0) return;
  std::vector<GUID> ids(dimensions);
  GpStatus status = GdipImageGetFrameDimensionsList(bitmap, ids.data(), dimensions);
  if (status != Ok) {
    kxDebug() << "KxImage::initFrames " << static_cast<int>(status);
    return;
  }
  UINT frames = 0;
  GdipImageGetFrameCount(bitmap, &ids[0], &frames);
  frameCount_ = static_cast<int>(frames);
  activeFrame_ = 0;
  if (frameCount_ < 2) return;
  UINT size = 0;
  if (GdipGetPropertyItemSize(bitmap, kFrameDelayTag, &size) != Ok || size < sizeof(PropertyItem))
    return;
  delays_.resize(size);
  auto* item = reinterpret_cast<PropertyItem*>(delays_.data());
  if (GdipGetPropertyItem(bitmap, kFrameDelayTag, size, item) != Ok) delays_.clear();
}

void KxImage::setActiveFrame(int index) {
  if (frameCount_ < 2) return;
  activeFrame_ = ((index % frameCount_) + frameCount_) % frameCount_;
  const GpStatus status = GdipImageSelectActiveFrame(bitmap_.get(), &kFrameDimensionTime,
                                                     static_cast<UINT>(activeFrame_));
  if (status != Ok) kxDebug() << "KxImage::setActiveFrame " << static_cast<int>(status);
}

int KxImage::frameDelay() const {
  if (frameCount_ < 2 || delays_.empty()) return 0;
  const auto* item = reinterpret_cast<const PropertyItem*>(delays_.data());
  // A malformed file may list fewer delays than frames: only read what the item holds, and
  // only inside the buffer GDI+ filled.
  const size_t offset = static_cast<const uint8_t*>(item->value) - delays_.data();
  const size_t need = (static_cast<size_t>(activeFrame_) + 1) * sizeof(int32_t);
  if (!item->value || item->length < need || offset > delays_.size() ||
      delays_.size() - offset < need)
    return 0;
  int32_t delay = 0;
  memcpy(&delay, static_cast<const uint8_t*>(item->value) + activeFrame_ * sizeof(int32_t),
         sizeof(delay));
  return delay * 10;
}
