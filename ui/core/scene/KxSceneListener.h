#pragma once

class KxGraphicsItem;

// Told of the scene's item changes by number (the default view handler forgets removed items).
class KxSceneListener {
 public:
  enum Notification {
    BeforeAdd = 0,
    AfterAdd = 1,
    BeforeRemove = 2,
    AfterRemove = 3,
    BecameTopLevel = 4,
    StoppedBeingTopLevel = 5,
  };

  virtual ~KxSceneListener() = default;
  virtual void sceneNotify(int notification, KxGraphicsItem* item) = 0;
};
