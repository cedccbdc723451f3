/*
 * Records the implicit mouse grabs made for a press and, on release, undoes only those still
 * implicit on the scene's stack.
 */
#include "ui/core/event/KxImplicitGrabs.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

bool KxImplicitGrabs::grab(KxGraphicsScene* scene, KxGraphicsItem* item) {
  if (!scene || !item) return false;
  const size_t before = scene->grabberCount();
  scene->grabMouse(item, true);
  // grabMouse may push nothing; only a grab that grew the stack is recorded.
  if (scene->grabberCount() == before) return false;
  items_.push_back(KxWeakRef(item));
  return true;
}

bool KxImplicitGrabs::release(KxGraphicsScene* scene) {
  const bool any = !items_.empty();
  std::vector<KxWeakRef> items;
  items.swap(items_);
  for (auto it = items.rbegin(); it != items.rend() && scene; ++it) {
    auto* item = it->as<KxGraphicsItem>();
    if (item && scene->isImplicitGrab(item)) scene->ungrabMouse(item);
  }
  return any;
}
