/*
 * Sends anchor refusals and loop warnings to debug output, prefixed by the item's name.
 */
#include "ui/widgets/layout/KxAnchorMessages.h"

#include "ui/core/item/KxGraphicsItem.h"

#include "base/DebugStream.h"

#include <string>

void kxAnchorWarning(const KxGraphicsItem* item, const wchar_t* message) {
  const KxString& name = item->name();
  kxDebug() << std::wstring(name.constData(), name.length()) << L" " << message;
}
