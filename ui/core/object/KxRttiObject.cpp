/*
 * Defines the root class's record and its static registration, the detachment of weak references
 * on destruction, kind tests by class name, and allocation from the pool.
 */
#include "ui/core/object/KxRttiObject.h"

#include "ui/core/object/KxClassRegistry.h"
#include "ui/core/object/KxWeakRefTable.h"

#include "base/MemPool.h"

const KxClassInfo* KxRttiObject::staticClassInfo() {
  static const KxClassInfo* info =
      new KxClassInfo(L"KxRttiObject", nullptr, KxClassCodes::KxRttiObject,
                      []() -> KxRttiObject* { return new KxRttiObject; }, sizeof(KxRttiObject));
  return info;
}

namespace {
// Runs during static initialization, so the root record is registered before the program's entry.
const bool kxRegisteredKxRttiObject =
    kxRegisterClass(L"KxRttiObject", &KxRttiObject::staticClassInfo);
}  // namespace

const KxClassInfo* KxRttiObject::classInfo() const { return staticClassInfo(); }

KxRttiObject::~KxRttiObject() { KxWeakRefTable::detachObject(this); }

bool KxRttiObject::inherits(const KxString& className) const {
  const KxClassInfo* info = KxClassRegistry::instance().find(className);
  return info && isKindOf(info);
}

// Because this is noexcept, a null return from the pool makes the new-expression yield null
// without running the constructor.
void* KxRttiObject::operator new(size_t size) noexcept { return mp_alloc(size); }

void KxRttiObject::operator delete(void* block) noexcept { mp_free(block); }
