#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxVariant.h"
#include "ui/core/runtime/KxTimer.h"

#include <cstdint>
#include <memory>
#include <vector>

class KxGraphicsItem;
class KxGraphicsSceneIndex;
class KxPainter;
class KxGraphicsView;
class KxSceneEventHandler;
class KxSceneListener;

// The item trees of one window: top-level items, an item index, roles (focus, hover, grabs,
// pressed and dragged items, the frame window), the mouse-grabber stack, the dirty items and
// the accumulated update region. At most every 16 ms it hands the region to its views, which
// repaint by asking the scene to draw the exposed items. UI thread only.
class KxGraphicsScene : public KxRttiObject {
  KX_CLASS(KxGraphicsScene)

 public:
  enum Role {
    HoverRole = 0,
    FocusRole = 1,
    KeyboardGrabberRole = 4,
    TabChainHeadRole = 5,
    FrameWindowRole = 6,
    DragRole = 7,
    PressedRole = 8,
    MovingDragRole = 10,
  };
  static constexpr int kRoleCount = 15;
  enum Flag : uint32_t {
    HasSceneRect = 0x1,
    TopLevelUnsorted = 0x2,
    KeepFocusOnEmptyClick = 0x4,
    FocusActive = 0x8,
    HitCacheValid = 0x10,
    ImplicitGrab = 0x20,
    OwnsTopLevelItems = 0x40,
    WholeSceneDirty = 0x80,
  };
  // Focus reasons the scene itself uses.
  enum FocusReason { TabReason = 1, BacktabReason = 2, ActiveWindowReason = 7 };
  static constexpr int kUpdateIntervalMs = 16;

  KxGraphicsScene();
  // Deletes the top-level items when it owns them; removes every other item.
  ~KxGraphicsScene() override;
  KxGraphicsScene(const KxGraphicsScene&) = delete;
  KxGraphicsScene& operator=(const KxGraphicsScene&) = delete;

  // Adds the item (taking it from another scene) and its subtree; nothing for null or an item
  // already here.
  void addItem(KxGraphicsItem* item);
  // Removes the item and its subtree, clearing every role, grab and cache that names them.
  void removeItem(KxGraphicsItem* item);
  // A rectangle covering the whole scene makes the next cycle repaint just the scene rect.
  void update(const KxRectF& sceneRect);
  void markItemDirty(KxGraphicsItem* item, const KxRectF& sceneRect);
  // Called from every item's itemHasChanged; does nothing in the base scene.
  virtual void itemChanged(KxGraphicsItem* item, int change, const KxVariant& newValue,
                           const KxVariant& oldValue) {}
  // A scene item gained (false) or lost (true) its parent: keeps the top-level list in step.
  void setTopLevel(KxGraphicsItem* item, bool topLevel);
  // The focus item while focus is active, else null.
  KxGraphicsItem* activeFocusItem() const;

  // An item that cannot take focus (not focusable, hidden or disabled) clears the focus.
  virtual void setFocusItem(KxGraphicsItem* item, int reason);
  // Moves focus to the next (previous) item of the Tab chain inside the focus item's window
  // (its top-level item) that can take Tab focus; false when the chain wraps first.
  virtual bool focusNextPrev(bool forward);
  // Whether Tab may move focus to candidate: focusable, enabled, visible up to the root, with
  // Tab focus in its policy, and in focus's window when there is a focus item.
  bool canTakeTabFocus(KxGraphicsItem* candidate, KxGraphicsItem* focus) const;
  // Follows the item's focus-proxy chain first.
  void setFocus(KxGraphicsItem* item, int reason);
  void activate(int reason);
  void deactivate();
  KxGraphicsItem* focusItem() const { return roles_[FocusRole]; }
  KxGraphicsItem* lastFocusItem() const { return lastFocusItem_; }

  KxGraphicsItem* role(int index) const;
  void setRole(int index, KxGraphicsItem* item);
  uint32_t flags() const { return flags_; }
  void setFlag(Flag flag, bool on = true);

  // Items without a parent, sorted by stacking number.
  const std::vector<KxGraphicsItem*>& topLevelItems();
  // The items under a scene point, topmost first; answered from the cache for the same point.
  const std::vector<KxGraphicsItem*>& items(const KxPointF& point);
  // Those of items(point) down to the first that blocks input: nothing below it is reached.
  std::vector<KxGraphicsItem*> itemsForInput(const KxPointF& point);
  KxRectF itemsBoundingRect();
  KxRectF sceneRect();
  void setSceneRect(const KxRectF& rect);
  KxGraphicsSceneIndex* index() const { return index_.get(); }

  // Pushes item unless it is on the stack; an implicit grab (from a press) on top is told it
  // lost the grab first. An explicit request for the top turns its grab explicit.
  void grabMouse(KxGraphicsItem* item, bool implicit = false);
  // Ungrabs every item above item first, then item.
  void ungrabMouse(KxGraphicsItem* item);
  KxGraphicsItem* mouseGrabber() const;
  // The item is on the grabber stack by an implicit grab (one a press made).
  bool isImplicitGrab(const KxGraphicsItem* item) const;
  KxGraphicsItem* lastMouseGrabber() const { return lastGrabber_; }
  size_t grabberCount() const { return grabbers_.size(); }

  void addListener(KxSceneListener* listener);
  void removeListener(KxSceneListener* listener);
  // The views showing the scene, not owned: each is handed the update region of every cycle.
  void addView(KxGraphicsView* view);
  void removeView(KxGraphicsView* view);
  const std::vector<KxGraphicsView*>& views() const { return views_; }
  // The event handler, owned; null: the scene takes no events and sends its items none.
  void setHandler(std::unique_ptr<KxSceneEventHandler> handler);
  KxSceneEventHandler* handler() const { return handler_.get(); }

  // Draws the visible top-level items meeting the exposed scene rectangle, in stacking order;
  // viewTransform (null: none) maps scene to device coordinates.
  void drawItems(KxPainter* painter, const KxTransform* viewTransform, const KxRectF& exposed);

  const std::vector<KxRectF>& updateRegion() const { return region_; }
  bool isUpdatePending() const { return timer_.isActive(); }

 protected:
  // Focus events go through the handler when there is one; no event tells an item it lost
  // an implicit grab. Tests record both here.
  virtual void sendFocusEvent(KxGraphicsItem* item, bool focusIn, int reason);
  virtual void sendUngrabEvent(KxGraphicsItem* item) {}

 private:
  struct Grab {
    KxGraphicsItem* item;
    bool implicit;
  };

  void notify(int notification, KxGraphicsItem* item);
  void sortTopLevelItems();
  void removeTopLevel(KxGraphicsItem* item);
  void forgetItem(KxGraphicsItem* item);
  void popGrab();
  bool isGrabbing(const KxGraphicsItem* item) const;
  void startTimer();
  void onUpdateTimer();

  std::unique_ptr<KxGraphicsSceneIndex> index_;
  std::vector<KxGraphicsItem*> topLevel_;
  int topLevelCount_ = 0;
  std::vector<KxGraphicsView*> views_;
  std::unique_ptr<KxSceneEventHandler> handler_;
  KxGraphicsItem* roles_[kRoleCount] = {};
  KxGraphicsItem* lastFocusItem_ = nullptr;
  uint32_t flags_ = TopLevelUnsorted;
  KxTimer timer_;
  std::vector<KxSceneListener*> listeners_;
  KxPointF hitPoint_;
  std::vector<KxGraphicsItem*> hits_;
  std::vector<Grab> grabbers_;
  KxGraphicsItem* lastGrabber_ = nullptr;
  std::vector<KxRectF> region_;
  std::vector<KxGraphicsItem*> dirty_;
  KxRectF sceneRect_;
};
