/*
 * Builds class records, enters each one in the registry by code while it is constructed, and walks
 * base chains for kind-of tests.
 */
#include "ui/core/object/KxClassInfo.h"

#include "ui/core/object/KxClassRegistry.h"
#include "ui/core/object/KxRttiObject.h"

namespace {

// Shared by every record with code 0; the pre-increment makes the first automatic code 1, never 0.
uint32_t g_lastAutomaticCode = 0;

}  // namespace

KxClassInfo::KxClassInfo(const wchar_t* name, const KxClassInfo* base, uint32_t code,
                         KxFactory factory, int instanceSize)
    : name_(name), base_(base), code_(code ? code : ++g_lastAutomaticCode), factory_(factory),
      instanceSize_(instanceSize) {
  KxClassRegistry& registry = KxClassRegistry::instance();
  if (!registry.containsCode(code_)) registry.insert(this, name_, code_);
}

bool KxClassInfo::isKindOf(const KxClassInfo* other) const {
  for (const KxClassInfo* info = this; info; info = info->base_)
    if (info == other) return true;
  return false;
}

KxRttiObject* KxClassInfo::create() const { return factory_ ? factory_() : nullptr; }

bool kxRegisterClass(const wchar_t* name, const KxClassInfo* (*accessor)()) {
  KxClassRegistry& registry = KxClassRegistry::instance();
  // A name that is already present returns before the accessor runs. When the accessor's record
  // entered the registry during its own construction, the insert below finds the code taken and
  // leaves the registry unchanged.
  if (registry.contains(KxString(name))) return true;
  const KxClassInfo* info = accessor();
  if (!info) return false;
  registry.insert(info, info->name(), info->code());
  return true;
}
