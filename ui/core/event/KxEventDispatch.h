#pragma once

class KxGraphicsView;
class KxEvent;
class KxGraphicsItem;
class KxGraphicsScene;
class KxMouseEvent;
class KxSceneEvent;

// The ways into the event system. An event reaches, in this order, the receiving view's
// handler, the scene's handler and then the items (KxEventPropagation); each stage stops the
// journey by accepting the event. A handler may destroy the view, the scene or any item: every
// stage checks that what it is about to use is still there.
class KxEventDispatch {
 public:
  // The single entry point for input and window events:
  //   1. the event's receiver becomes receiver; receiver's handler takes it;
  //   2. enterScene(receiver) (mouse events find their scene position);
  //   3. the scene's handler takes it;
  //   4. resolveTarget(scene) picks the item, mapToItem(item), and the event propagates.
  // Returns the accepted flag.
  static bool sendEvent(KxGraphicsView* receiver, KxEvent* event);
  // Aims the event at item, then sendEvent.
  static bool sendEventToItem(KxGraphicsView* view, KxGraphicsItem* item, KxSceneEvent* event);
  // Steps 3 and 4 only: the events a scene handler derives from others, and events of scenes
  // without a view.
  static bool postToScene(KxGraphicsScene* scene, KxEvent* event);
  // Aims the event at item, then postToScene.
  static bool sendToItemVia(KxGraphicsScene* scene, KxGraphicsItem* item, KxSceneEvent* event);
  // The one road of a click: a KxMouseClickedEvent offered to item and bubbling up from it,
  // straight to the items. A mouse release inside the pressed item (cause lends it its mouse
  // data), Space or Enter on a focused button, an accelerator and the accessible default action
  // all end here. Nothing for an item that is disabled or being destroyed. Returns the accepted
  // flag.
  static bool click(KxGraphicsItem* item, const KxMouseEvent* cause = nullptr);
};
