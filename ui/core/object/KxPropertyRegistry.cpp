/*
 * Keeps the named property accessors in a process-wide map created on first use; the first
 * registration of a name wins.
 */
#include "ui/core/object/KxPropertyRegistry.h"

#include "ui/core/object/KxSingleton.h"

namespace {

std::atomic<KxPropertyRegistry*> g_properties{nullptr};

}  // namespace

KxPropertyRegistry& KxPropertyRegistry::instance() { return *kxPublishOnce(g_properties); }

bool KxPropertyRegistry::registerProperty(const std::string& name, KxPropertyGetter getter,
                                          KxPropertySetter setter) {
  if (!getter || !setter) return false;
  // emplace's second is false when the name is already present, and the existing accessors stay in
  // place.
  return accessors_.emplace(name, KxPropertyAccessor{getter, setter}).second;
}

const KxPropertyAccessor* KxPropertyRegistry::find(const std::string& name) const {
  auto it = accessors_.find(name);
  return it == accessors_.end() ? nullptr : &it->second;
}
