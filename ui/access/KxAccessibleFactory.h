#pragma once

#include <memory>

class KxAccessibleInterface;
class KxClassInfo;
class KxRttiObject;

// The process's accessible interfaces by class: widget classes register a factory for their
// record, and accessibleFor picks the most derived registered one. UI thread only.
namespace KxAccessibleFactory {

// Makes an interface for an object of that class, or null to leave it to the next base class.
using Factory = KxAccessibleInterface* (*)(KxRttiObject* object);

// A second registration for the same class replaces the first.
void registerFactory(const KxClassInfo* info, Factory factory);
// The interface describing object: a registered factory's along its base classes, else the
// frame-window or generic one for widgets and the application's for the application; null for
// anything else.
std::unique_ptr<KxAccessibleInterface> accessibleFor(KxRttiObject* object);

}  // namespace KxAccessibleFactory
