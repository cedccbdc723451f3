#pragma once

class KxGraphicsItem;

// Carries the events the scene itself causes (focus in and out, a lost implicit grab) to its
// items. The event layer sits above the scene, so the scene's handler installs itself here.
class KxSceneEventRouter {
 public:
  virtual ~KxSceneEventRouter() = default;
  virtual void sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason) = 0;
  virtual void sendUngrabEvent(KxGraphicsItem* item) = 0;
};
