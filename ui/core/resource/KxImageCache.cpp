/*
 * Indexes live images twice, by key and by serial, in two maps that insert and remove keep in
 * step. The cache holds no reference, so an image leaves it only through remove, and
 * emptyImageCache disposes of the bitmaps before GDI+ stops.
 */
#include "ui/core/resource/KxImageCache.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/resource/KxImage.h"

#include <atomic>

namespace {

// Null until instance first creates the cache; emptyImageCache reads it without creating one.
std::atomic<KxImageCache*> g_imageCache{nullptr};

}  // namespace

KxImageCache& KxImageCache::instance() { return *kxPublishOnce(g_imageCache); }

void KxImageCache::emptyImageCache() {
  if (KxImageCache* cache = g_imageCache.load()) cache->clear();
}

// Both maps are emptied before any bitmap is disposed, so the cache is already empty while
// dropBitmap runs.
void KxImageCache::clear() {
  std::map<KxString, KxImage*> images;
  images.swap(byKey_);
  bySerial_.clear();
  for (auto& entry : images) entry.second->dropBitmap();
}

KxImage* KxImageCache::find(const KxString& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

KxImage* KxImageCache::findSerial(uint32_t serial) const {
  auto it = bySerial_.find(serial);
  return it == bySerial_.end() ? nullptr : it->second;
}

void KxImageCache::insert(KxImage* image, const KxString& key) {
  // Serials start at 1, so an image's default serial of 0 never names a cached image.
  image->setKey(key, nextSerial_++);
  byKey_[key] = image;
  bySerial_[image->serial()] = image;
}

void KxImageCache::remove(KxImage* image) {
  auto it = byKey_.find(image->key());
  // The identity check keeps a later image under the same key: if A and then B were inserted as
  // key, removing A leaves key mapped to B.
  if (it != byKey_.end() && it->second == image) byKey_.erase(it);
  auto s = bySerial_.find(image->serial());
  if (s != bySerial_.end() && s->second == image) bySerial_.erase(s);
}
