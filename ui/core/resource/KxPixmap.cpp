#include "ui/core/resource/KxPixmap.h"

#include "ui/core/platform/KxDpi.h"

#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxImageCache.h"
#include "ui/core/resource/KxResourceLib.h"
#include "ui/core/resource/KxSkin.h"

#include <string>

namespace {

// The URL of an image's 2x version: "@2x" before the extension of its last path part.
KxString doubleDensityUrl(const KxString& url) {
  const std::wstring text(url.constData(), url.length());
  const size_t dot = text.rfind(L'.');
  const size_t slash = text.find_last_of(L"/\\:");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return KxString();
  const std::wstring doubled = text.substr(0, dot) + L"@2x" + text.substr(dot);
  return KxString(doubled.c_str());
}

}  // namespace

KxPixmap::KxPixmap(const KxUrl& url) {
  kxRegisterSkinOnce();
  // Above 96 DPI the 2x image is the nearest at or above the need; without one the 1x image
  // is scaled.
  if (kxSystemDpi() > 96) {
    const KxString doubled = doubleDensityUrl(url.toString());
    if (!doubled.isEmpty() && load(KxUrl(doubled))) {
      density_ = 2;
      return;
    }
  }
  load(url);
}

bool KxPixmap::load(const KxUrl& url) {
  const KxString key = url.toString();
  KxImageCache* cache = &KxImageCache::instance();
  if (KxImage* cached = cache->find(key)) {
    image_ = KxRefPtr<KxImage>::share(cached);
    return true;
  }
  const KxByteArray bytes = KxResourceLib::instance().load(url);
  if (bytes.isEmpty()) return false;
  image_ = KxRefPtr<KxImage>::adopt(KxImage::fromBytes(bytes));
  if (image_) cache->insert(image_.get(), key);
  return bool(image_);
}

KxPixmap::KxPixmap(KxImage* image) : image_(KxRefPtr<KxImage>::adopt(image)) {}

bool KxPixmap::isNull() const { return !image_ || !image_->bitmap(); }

// NOTE: the size does not decode an image that is not decoded yet (its header gives it).
int KxPixmap::width() const { return image_ ? image_->width() / density_ : 0; }

int KxPixmap::height() const { return image_ ? image_->height() / density_ : 0; }

int KxPixmap::pixelWidth() const { return image_ ? image_->width() : 0; }

int KxPixmap::pixelHeight() const { return image_ ? image_->height() : 0; }
