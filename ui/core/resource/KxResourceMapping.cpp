/*
 * Keeps resource bytes by the URL's string form, so URLs that print the same share one entry.
 */
#include "ui/core/resource/KxResourceMapping.h"

KX_IMPLEMENT_CLASS(KxResourceMapping, KxRttiObject)

bool KxResourceMapping::contains(const KxUrl& url) const { return find(url) != nullptr; }

KxByteArray KxResourceMapping::get(const KxUrl& url) const {
  const KxByteArray* bytes = find(url);
  return bytes ? *bytes : KxByteArray();
}

// Adding a URL that is already there replaces its bytes.
void KxResourceMapping::add(const KxUrl& url, const KxByteArray& bytes) {
  entries_[url.toString()] = bytes;
}

const KxByteArray* KxResourceMapping::find(const KxUrl& url) const {
  auto it = entries_.find(url.toString());
  return it == entries_.end() ? nullptr : &it->second;
}
