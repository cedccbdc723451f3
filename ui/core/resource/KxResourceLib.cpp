/*
 * Binds URL schemes to resource-mapping objects and sends each load to the mapping of its URL's
 * scheme. The "dll" and "file" mappings are made in the constructor; others come through
 * registerScheme.
 */
#include "ui/core/resource/KxResourceLib.h"

#include "ui/core/object/KxSingleton.h"
#include "ui/core/resource/KxResourceMappingDLL.h"
#include "ui/core/resource/KxResourceMappingFile.h"

#include <atomic>

KX_IMPLEMENT_CLASS(KxResourceLib, KxRttiObject)

namespace {

std::atomic<KxResourceLib*> g_resourceLib{nullptr};

}  // namespace

KxResourceLib::KxResourceLib() {
  registerScheme(KxString(L"dll"), KxResourceMappingDLL::staticClassInfo());
  registerScheme(KxString(L"file"), KxResourceMappingFile::staticClassInfo());
}

KxResourceLib& KxResourceLib::instance() { return *kxPublishOnce(g_resourceLib); }

// The first binding of a scheme wins. The kind check comes before the static_cast, so only a
// resource-mapping class is ever created and kept.
bool KxResourceLib::registerScheme(const KxString& scheme, const KxClassInfo* mappingClass) {
  if (!mappingClass || mappings_.count(scheme)) return false;
  if (!mappingClass->isKindOf(KxResourceMapping::staticClassInfo())) return false;
  std::unique_ptr<KxResourceMapping> mapping(
      static_cast<KxResourceMapping*>(mappingClass->create()));
  if (!mapping) return false;
  mappings_[scheme] = std::move(mapping);
  return true;
}

KxResourceMapping* KxResourceLib::mapping(const KxString& scheme) const {
  auto it = mappings_.find(scheme);
  return it == mappings_.end() ? nullptr : it->second.get();
}

KxByteArray KxResourceLib::load(const KxUrl& url) const {
  KxResourceMapping* m = mapping(url.scheme());
  // An unbound scheme gives empty bytes, the same as a missing resource.
  return m ? m->get(url) : KxByteArray();
}
