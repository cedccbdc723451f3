#pragma once

#include "ui/core/object/KxWeakRef.h"

#include <vector>

class KxGraphicsItem;
class KxGraphicsScene;

// The mouse grabs a press made on a scene's behalf, so that the release undoes exactly those.
// A grab counts only when the press really pushed it; one that went away meanwhile (its item
// left the scene or died, someone ungrabbed it, or it was turned explicit) is not undone:
// popping it blindly would pop grabs others made.
class KxImplicitGrabs {
 public:
  // Grabs item implicitly; true when that pushed a grab.
  bool grab(KxGraphicsScene* scene, KxGraphicsItem* item);
  // Ungrabs every grab of ours that is still implicit on the stack, newest first; true when
  // any was ours.
  bool release(KxGraphicsScene* scene);
  int count() const { return int(items_.size()); }

 private:
  std::vector<KxWeakRef> items_;
};
