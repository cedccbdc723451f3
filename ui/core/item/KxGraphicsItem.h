#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"
#include "ui/core/object/KxDynamicProperties.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxVariant.h"

#include "base/KxString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KxGraphicsScene;
class KxItemAttachment;
class KxItemChangeListener;
class KxItemEventHandler;
class KxPainter;
class KxRegion;
struct KxStyleOption;

// A node of the retained scene graph: a parent, children sorted by (z, insertion), a position
// in the parent (whole pixels), a local rectangle, opacity, visibility, enabled state, flags and
// clipping. Items tell their scene which scene rectangles to repaint; they never paint on their
// own. An item owns its children, its clip region, its handler and its anchor set.
class KxGraphicsItem : public KxRttiObject {
  KX_CLASS(KxGraphicsItem)

 public:
  enum ItemFlag : uint32_t {
    ItemIsDraggable = 0x1,
    ItemIsFocusable = 0x4,
    ItemClipsToShape = 0x8,
    ItemClipsChildrenToShape = 0x10,
    ItemHasNoContents = 0x400,
    ItemAcceptsHover = 0x10000,
    ItemStopsClickFocus = 0x20000,
    ItemTabFocus = 0x80000,
    ItemBlocksInput = 0x100000,
    ItemContainsChildren = 0x200000,
  };
  enum StateBit : uint32_t {
    AcceptsDrops = 0x2000,
    MarkedDirty = 0x4000,
    GeometryAnnounced = 0x8000,
    FullUpdatePending = 0x10000,
    BeingDestroyed = 0x20000,
    Visible = 0x40000,
    Enabled = 0x80000,
    ChildrenRectDirty = 0x200000,
    SceneTransformDirty = 0x400000,
    StackingOrderDirty = 0x800000,
    NeedsSort = 0x1000000,
    GeometryNotifying = 0x2000000,
  };
  static constexpr uint32_t kInitialState = 0x00EC0000;
  static constexpr int kButtonShift = 26;
  static constexpr uint32_t kButtonMask = 0x1F;
  // The codes passed to itemChange and itemHasChanged.
  enum Change {
    PositionChange = 0,
    ParentChange = 4,
    ChildAddedChange = 5,
    ChildRemovedChange = 6,
    FlagsChange = 11,
    ZValueChange = 12,
    GeometryChange = 14,
  };
  // Focus policy bits.
  enum FocusPolicy : uint8_t { TabFocus = 1, ClickFocus = 2 };

  // Joins parent, or the scene as a top-level item when there is no parent, and enters the
  // process-wide item map.
  explicit KxGraphicsItem(KxGraphicsItem* parent = nullptr, KxGraphicsScene* scene = nullptr);
  // Children first (last one first), then out of the scene; see the .cpp for the order.
  ~KxGraphicsItem() override;
  KxGraphicsItem(const KxGraphicsItem&) = delete;
  KxGraphicsItem& operator=(const KxGraphicsItem&) = delete;

  // Slots, in the order derived classes meet them.
  virtual KxRectF boundingRect() const { return rect_; }
  // The clip rect when both its sides are positive, else the rect.
  virtual KxRectF clipRect() const;
  virtual void setClipRect(const KxRectF& rect);
  // Draws the item in its own coordinates; nothing in the base class.
  virtual void paint(KxPainter* painter, const KxStyleOption* option);
  // The parent's path, "." and the name; a root item's is its name.
  virtual KxString objectPath() const;
  // Before a change takes effect; may adjust the value.
  virtual KxVariant itemChange(int change, const KxVariant& value);
  // After a change; forwards to the scene's hook.
  virtual void itemHasChanged(int change, const KxVariant& newValue, const KxVariant& oldValue);
  // The Tab chain: the items of this item's top-level item in tree order (children by paint
  // order), wrapping around at the ends.
  virtual KxGraphicsItem* nextInFocusChain();
  virtual KxGraphicsItem* prevInFocusChain();
  virtual KxString fallbackText() const { return fallbackText_; }
  virtual KxString accessibleName() const { return accessibleName_; }
  virtual KxString accessibleDescription() const { return accessibleDescription_; }
  virtual KxString accessibleHelp() const { return accessibleHelp_; }
  // Registered properties through their accessors, others in the item's dynamic properties.
  virtual void setProperty(const std::string& name, const KxVariant& value);
  virtual KxVariant property(const std::string& name) const;
  virtual bool hasProperty(const std::string& name) const;
  // Registers the class's named properties once per process ("opacity").
  virtual void registerProperties();

  // Tree.
  KxGraphicsItem* parentItem() const { return parent_; }
  KxGraphicsItem* topLevelItem();
  // Refused for the item itself and for any of its descendants (that would close a cycle).
  void setParentItem(KxGraphicsItem* parent);
  // Sorted by (z, insertion order) first when a change left them unsorted.
  const std::vector<KxGraphicsItem*>& childItems();
  KxGraphicsScene* scene() const { return scene_; }
  bool isAncestorOf(const KxGraphicsItem* item) const;
  static KxGraphicsItem* commonAncestor(KxGraphicsItem* a, KxGraphicsItem* b);
  uint32_t serial() const { return serial_; }
  static KxGraphicsItem* findBySerial(uint32_t serial);

  // Geometry. Positions are whole numbers: each coordinate is rounded half up.
  KxPointF pos() const { return pos_; }
  void setPos(const KxPointF& pos);
  void setPos(double x, double y) { setPos(KxPointF{x, y}); }
  void setX(double x);
  void setY(double y);
  KxRectF rect() const { return rect_; }
  void setRect(const KxRectF& rect);
  // Position and rect (0, 0, width, height) with one geometry notification.
  void setGeometry(double x, double y, double width, double height);
  void setWidth(double width);
  void setHeight(double height);
  void setSize(double width, double height);
  // The rect in parent coordinates.
  KxRectF geometry() const;
  KxRectF sceneBoundingRect();
  KxRectF childrenBoundingRect();
  const KxTransform& transform() const { return transform_; }
  const KxTransform& sceneTransform();
  KxPointF mapToScene(const KxPointF& p);
  KxRectF mapToScene(const KxRectF& r);
  KxPointF mapFromScene(const KxPointF& p);
  KxRectF mapFromScene(const KxRectF& r);
  KxRectF mapToParent(const KxRectF& r) const;

  double zValue() const { return z_; }
  void setZValue(double z);
  int siblingIndex() const { return siblingIndex_; }
  int stackingOrder() const { return stackingOrder_; }
  void setStackingOrder(int order) { stackingOrder_ = order; }

  double opacity() const { return opacity_; }
  void setOpacity(double opacity);
  bool isVisible() const { return (state_ & Visible) != 0; }
  void setVisible(bool visible);
  // This item and every item above it up to ancestor (exclusive; null: the root) are visible.
  bool isVisibleTo(const KxGraphicsItem* ancestor) const;
  bool isEnabled() const { return (state_ & Enabled) != 0; }
  void setEnabled(bool enabled);

  const KxRegion* clipRegion() const { return clipRegion_.get(); }
  // Keeps a copy; null clears it.
  void setClipRegion(const KxRegion* region);

  uint32_t flags() const { return flags_; }
  bool hasFlag(ItemFlag flag) const { return (flags_ & flag) != 0; }
  void setFlag(ItemFlag flag, bool on = true);
  uint32_t state() const { return state_; }
  bool isBeingDestroyed() const { return (state_ & BeingDestroyed) != 0; }
  // Button bits: 1 left, 2 right, 4 middle.
  uint32_t acceptedMouseButtons() const { return (state_ >> kButtonShift) & kButtonMask; }
  void setAcceptedMouseButtons(uint32_t buttons, bool on = true);
  // Drops of dragged items land here only when set.
  bool acceptDrops() const { return (state_ & AcceptsDrops) != 0; }
  void setAcceptDrops(bool on) { state_ = on ? state_ | AcceptsDrops : state_ & ~AcceptsDrops; }

  // Repaint: a null rectangle means the whole item; rectangles are in item coordinates.
  void update(const KxRectF& rect = KxRectF());
  // Before moving or resizing: once per frame the current scene area is repainted too.
  void prepareGeometryChange();
  // Called by the scene's update cycle.
  void clearDirtyBits() { state_ &= ~(MarkedDirty | GeometryAnnounced | FullUpdatePending); }

  // Focus.
  uint8_t focusPolicy() const { return focusPolicy_; }
  void setFocusPolicy(uint8_t policy) { focusPolicy_ = policy; }
  KxGraphicsItem* focusProxy() const { return focusProxy_; }
  // Refused for self, a proxy in another scene, or one whose proxy chain leads back here.
  void setFocusProxy(KxGraphicsItem* item);
  bool hasFocus() const;

  const KxString& name() const { return name_; }
  void setName(const KxString& name) { name_ = name; }
  void setFallbackText(const KxString& text) { fallbackText_ = text; }
  void setAccessibleName(const KxString& text) { accessibleName_ = text; }
  void setAccessibleDescription(const KxString& text) { accessibleDescription_ = text; }
  void setAccessibleHelp(const KxString& text) { accessibleHelp_ = text; }

  // The event handler, owned; null: events pass the item by.
  KxItemEventHandler* handler() const { return handler_.get(); }
  void setHandler(std::unique_ptr<KxItemEventHandler> handler);

  // Listeners get (bit, item, new, old) for the bits of their mask.
  void addChangeListener(KxItemChangeListener* listener, int mask);
  void removeChangeListener(KxItemChangeListener* listener);
  // The anchor set, owned; told when the item dies, then deleted.
  KxItemAttachment* anchors() const { return anchors_.get(); }
  void setAnchors(std::unique_ptr<KxItemAttachment> anchors);
  // Animations bound to the item, not owned: told when the item dies.
  void addAnimation(KxItemAttachment* animation);
  void removeAnimation(KxItemAttachment* animation);
  // Stops every animation bound to the item and lets go of it (before a new fade of the item).
  void stopAnimations();

  // For the scene only: its side of adding and removing.
  void setSceneDirect(KxGraphicsScene* scene) { scene_ = scene; }
  void detachFromParent();

 private:
  struct Listener {
    KxItemChangeListener* listener;
    int mask;
  };

  void addChild(KxGraphicsItem* child);
  void removeChild(KxGraphicsItem* child);
  void markChildrenChanged();
  void markSubtree(uint32_t bits);
  void markAncestors(uint32_t bits);
  void notifyListeners(int bit, const KxVariant& newValue, const KxVariant& oldValue);
  void notifyGeometry(const KxRectF& oldGeometry);
  void markDirtyOnce();
  // Stores a rounded position without notifying; false when nothing changed.
  bool storePos(const KxPointF& pos);

  uint32_t flags_ = 0;
  uint32_t state_ = kInitialState;
  uint32_t serial_;
  KxRectF rect_;
  KxRectF childrenRect_;
  KxRectF clipRect_;
  std::unique_ptr<KxRegion> clipRegion_;
  KxPointF pos_;
  KxTransform transform_;
  KxTransform sceneTransform_;
  int stackingOrder_ = -1;
  int siblingIndex_ = -1;
  double z_ = 0;
  KxString name_;
  std::unique_ptr<KxItemEventHandler> handler_;
  std::vector<Listener> listeners_;
  std::unique_ptr<KxItemAttachment> anchors_;
  uint8_t focusPolicy_ = 0;
  KxGraphicsItem* focusProxy_ = nullptr;
  std::vector<KxGraphicsItem*> proxiedBy_;
  double opacity_ = 1.0;
  KxString fallbackText_;
  KxString accessibleName_;
  KxString accessibleDescription_;
  KxString accessibleHelp_;
  std::vector<KxItemAttachment*> animations_;
  KxGraphicsScene* scene_ = nullptr;
  KxGraphicsItem* parent_ = nullptr;
  std::vector<KxGraphicsItem*> children_;
  KxDynamicProperties properties_;
};
