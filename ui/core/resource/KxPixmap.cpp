#include "ui/core/resource/KxPixmap.h"

#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxImageCache.h"
#include "ui/core/resource/KxResourceLib.h"
#include "ui/core/resource/KxSkin.h"

KxPixmap::KxPixmap(const KxUrl& url) {
  kxRegisterSkinOnce();
  const KxString key = url.toString();
  KxImageCache* cache = &KxImageCache::instance();
  if (KxImage* cached = cache->find(key)) {
    image_ = KxRefPtr<KxImage>::share(cached);
    return;
  }
  const KxByteArray bytes = KxResourceLib::instance().load(url);
  if (bytes.isEmpty()) return;
  image_ = KxRefPtr<KxImage>::adopt(KxImage::fromBytes(bytes));
  if (image_) cache->insert(image_.get(), key);
}

KxPixmap::KxPixmap(KxImage* image) : image_(KxRefPtr<KxImage>::adopt(image)) {}

bool KxPixmap::isNull() const { return !image_ || !image_->bitmap(); }

// NOTE: the size does not decode an image that is not decoded yet (its header gives it).
int KxPixmap::width() const { return image_ ? image_->width() : 0; }

int KxPixmap::height() const { return image_ ? image_->height() : 0; }
