#include "ui/core/event/KxKeyEvents.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <windows.h>

KX_IMPLEMENT_AUTO_CODE_CLASS(KxKeyEvent, KxSceneEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxKeyDownEvent, KxKeyEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxKeyUpEvent, KxKeyEvent)
KX_IMPLEMENT_AUTO_CODE_CLASS(KxCharEvent, KxSceneEvent)

namespace {

KxGraphicsItem* keyTarget(KxSceneEvent* event, KxGraphicsScene* scene) {
  if (!scene) return event->target();
  if (KxGraphicsItem* grabber = scene->role(KxGraphicsScene::KeyboardGrabberRole)) return grabber;
  if (KxGraphicsItem* target = event->target()) return target;
  return scene->focusItem();
}

// NOTE: the keyboard grabber is let through too: it is where keys are aimed first, and it need
// not hold the focus.
bool takesKeys(KxGraphicsItem* item) {
  auto* scene = item->scene();
  return item->hasFocus() ||
         (scene && (item == scene->mouseGrabber() ||
                    item == scene->role(KxGraphicsScene::KeyboardGrabberRole)));
}

}  // namespace

KxGraphicsItem* KxKeyEvent::resolveTarget(KxGraphicsScene* scene) {
  return keyTarget(this, scene);
}

bool KxKeyEvent::acceptsItem(KxGraphicsItem* item) { return takesKeys(item); }

KxGraphicsItem* KxCharEvent::resolveTarget(KxGraphicsScene* scene) {
  return keyTarget(this, scene);
}

bool KxCharEvent::acceptsItem(KxGraphicsItem* item) { return takesKeys(item); }

uint32_t kxCurrentModifiers() {
  // One read of the whole state: every read is a round trip to the server under Wine.
  BYTE keys[256];
  if (!GetKeyboardState(keys)) return 0;
  uint32_t modifiers = 0;
  if (keys[VK_SHIFT] & 0x80) modifiers |= KxKeyEvent::ShiftModifier;
  if (keys[VK_CONTROL] & 0x80) modifiers |= KxKeyEvent::ControlModifier;
  if (keys[VK_MENU] & 0x80) modifiers |= KxKeyEvent::AltModifier;
  return modifiers;
}
