/*
 * Walks the object's class records, its own and then each base, looking for one carrying code; a
 * null object matches nothing.
 */
#include "ui/core/event/KxClassCheck.h"

bool kxIsKindOfCode(const KxRttiObject* object, uint32_t code) {
  if (!object) return false;
  for (const KxClassInfo* info = object->classInfo(); info; info = info->base())
    if (info->code() == code) return true;
  return false;
}
