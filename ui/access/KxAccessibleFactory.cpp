/*
 * Keeps a process-wide map from class records to factories; accessibleFor walks an object's class
 * chain from the most derived class to its bases, tries each registered factory, and otherwise
 * falls back to the built-in frame-window, widget or application interfaces.
 */
#include "ui/access/KxAccessibleFactory.h"

#include "ui/access/KxAccessibleTree.h"
#include "ui/access/KxApplicationAccessible.h"
#include "ui/access/KxFrameWindowAccessible.h"

#include "ui/widgets/widget/KxWidgetItem.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/runtime/KxApplication.h"

#include <map>

namespace {

std::map<const KxClassInfo*, KxAccessibleFactory::Factory>& registry() {
  // Created on first use and never deleted here, so its lifetime does not depend on static
  // initialization or destruction order.
  static auto* factories = new std::map<const KxClassInfo*, KxAccessibleFactory::Factory>();
  return *factories;
}

}  // namespace

namespace KxAccessibleFactory {

void registerFactory(const KxClassInfo* info, Factory factory) {
  // A null record or factory is ignored; a repeat registration overwrites the entry.
  if (info && factory) registry()[info] = factory;
}

std::unique_ptr<KxAccessibleInterface> accessibleFor(KxRttiObject* object) {
  if (!object) return nullptr;
  // An empty registry skips the walk entirely; the loop ends when the base chain reaches null.
  for (const KxClassInfo* info = object->classInfo(); info && !registry().empty();
       info = info->base()) {
    auto found = registry().find(info);
    if (found == registry().end()) continue;
    // A factory that returns null lets the search go on to the next base class's factory.
    if (KxAccessibleInterface* made = found->second(object))
      return std::unique_ptr<KxAccessibleInterface>(made);
  }
  // Frame windows are checked before the generic widget interface; the application comes last.
  if (KxWidgetItem* widget = KxAccessibleTree::widgetOf(kxCast<KxGraphicsItem>(object))) {
    if (auto* window = kxCast<KxFrameWindow>(widget))
      return std::make_unique<KxFrameWindowAccessible>(window);
    return std::make_unique<KxAccessibleInterface>(widget);
  }
  if (auto* application = kxCast<KxApplication>(object))
    return std::make_unique<KxApplicationAccessible>(application);
  return nullptr;
}

}  // namespace KxAccessibleFactory
