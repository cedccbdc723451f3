#pragma once

#include "ui/core/event/KxSceneEvent.h"
#include "ui/core/geometry/KxGeometry.h"

#include <cstdint>
#include <memory>

// A mouse event with its position in every coordinate system it passes through. The target is
// resolved once per event and cached in it.
class KxMouseEvent : public KxSceneEvent {
  KX_CLASS(KxMouseEvent)

 public:
  enum Button : uint32_t { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

  KxPoint screenPos;
  KxPoint windowPos;
  KxPoint viewPos;
  KxPoint scenePos;
  KxPoint itemPos;
  uint32_t button = NoButton;
  uint8_t targetResolved = 0;
  uint8_t nonClient = 0;
  // The message's hit-test code for non-client messages.
  int32_t hitTest = 0;

  // Maps the view position to the scene position.
  void enterScene(KxGraphicsView* view) override;
  // Maps the scene position through the inverse of the item's scene transform.
  void mapToItem(KxGraphicsItem* item) override;
  // The mouse grabber; else the cached result; else the walk below.
  KxGraphicsItem* resolveTarget(KxGraphicsScene* scene) override;
  // False when the event has a button the item does not accept.
  bool acceptsItem(KxGraphicsItem* item) override;
  // Enters the scene of item through its first view and resolves the target there.
  virtual KxGraphicsItem* prepareFor(KxGraphicsItem* item);

  // A new event of this one's class (a pool object) with its data.
  std::unique_ptr<KxMouseEvent> copy() const;
  // Takes the mouse data of other; subclasses add their own fields when other has them.
  virtual void assignFrom(const KxMouseEvent& other);

 protected:
  // The items under the scene position, topmost first, down to the first that blocks input:
  // the first one acceptsItem lets through. Cached in the event.
  KxGraphicsItem* walk(KxGraphicsScene* scene);
};
