#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/geometry/KxTransform.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/paint/KxColor.h"

#include <cstdint>
#include <memory>
#include <vector>

// Shows a scene in a window: the scene rect (the part of the scene shown) is fitted into the
// viewport (where it is shown in the window), and repaint requests of the scene become window
// rectangles to repaint.
//
// Coordinates: window coordinates are the window's client pixels; view coordinates are the
// same pixels taken from the viewport's top-left corner; a view point p shows the scene point
// p * scale + scene rect origin. So a mouse position goes window -> view (mapWindowToView) ->
// scene (mapToScene), and painting maps scene -> window (sceneToWindow) by exactly the inverse
// of that road.
class KxGraphicsScene;
class KxPainter;
class KxViewEventHandler;
class KxWindow;

class KxGraphicsView : public KxRttiObject {
  KX_CLASS(KxGraphicsView)

 public:
  enum Flag : uint32_t {
    ViewToSceneIdentity = 0x1,
    WindowToViewIdentity = 0x2,
    FullRepaintPending = 0x8,
  };
  enum AspectMode { KeepAspectFit = 1, KeepAspectFill = 2, IgnoreAspect = 0 };
  enum UpdateMode {
    FullUpdate = 0,
    CollectUpdate = 1,
    CollectOrBoundingUpdate = 2,
    NoUpdate = 3,
    BoundingUpdate = 4,
  };
  // Mode 2 falls back to the bounding rectangle beyond this many pending rectangles.
  static constexpr int kMaxCollected = 49;

  explicit KxGraphicsView(KxGraphicsScene* scene = nullptr);
  // Closes its window, leaves the scene and deletes the handler.
  ~KxGraphicsView() override;
  KxGraphicsView(const KxGraphicsView&) = delete;
  KxGraphicsView& operator=(const KxGraphicsView&) = delete;

  KxGraphicsScene* scene() const;
  // Leaves the old scene's view list and joins the new one's.
  void setScene(KxGraphicsScene* scene);
  // Owned by the view; null: none.
  KxViewEventHandler* handler() const { return handler_.get(); }
  // The window showing the view; null until shown or set.
  KxWindow* window() const { return window_.get(); }
  // Takes window over; the one before is closed (null closes the window).
  void setWindow(std::unique_ptr<KxWindow> window);
  // Creates a window when there is none and shows it (KxWindow::show); an empty
  // scene rect and viewport become the client area.
  void show(int command, const KxRect& rect);
  // Takes ownership; the old handler is deleted.
  void setHandler(std::unique_ptr<KxViewEventHandler> handler);

  uint32_t flags() const { return flags_; }
  KxRectF sceneRect() const { return sceneRect_; }
  KxRectF viewport() const { return viewport_; }
  // Store when different and recompute the transforms.
  void setSceneRect(const KxRectF& rect);
  void setViewport(const KxRectF& rect);
  int aspectMode() const { return aspectMode_; }
  void setAspectMode(int mode);
  KxColor backgroundColor() const { return background_; }
  // Drawn only when its alpha is non-zero.
  void setBackgroundColor(const KxColor& color) { background_ = color; }
  int updateMode() const { return updateMode_; }
  void setUpdateMode(int mode) { updateMode_ = mode; }
  // The client area of the window, which repaint requests are kept inside. Until it is known
  // the viewport stands in for it.
  void setWindowSize(int width, int height);

  const KxTransform& viewToScene() const { return viewToScene_; }
  const KxTransform& sceneToWindow() const { return sceneToWindow_; }

  KxPointF mapToScene(const KxPointF& point) const;
  KxPoint mapToScene(const KxPoint& point) const;
  KxPointF mapFromScene(const KxPointF& point) const;
  KxPoint mapFromScene(const KxPoint& point) const;
  KxPointF mapWindowToView(const KxPointF& point) const;
  KxPoint mapWindowToView(const KxPoint& point) const;

  // Turns scene rectangles into window rectangles to repaint, by the update mode. The scene
  // calls it at the end of each update cycle; tests record the batches.
  virtual void updateScene(const std::vector<KxRectF>& sceneRects);
  // The pending window rectangle; (0, 0, -1, -1) when none.
  KxRect updateRect() const { return updateRect_; }
  const std::vector<KxRect>& updateRegion() const { return updateRegion_; }
  // Paints the exposed window rectangle; an empty one means the whole viewport. Within the
  // pending update rectangle the whole of that rectangle is painted, since its canvas area
  // was cleared when it was invalidated.
  void drawViewPort(KxPainter* painter, const KxRectF& exposed);
  // The viewport (and the scene rect, at the same scale) follow the new client size.
  void resizeView(double clientWidth, double clientHeight);

 protected:
  // Repaints a window rectangle; (0, 0, -1, -1) means the whole window. Without a native
  // window there is nothing to repaint.
  virtual void invalidateWindow(const KxRect& rect);

 private:
  void recomputeTransforms();
  KxRect windowBounds() const;

  uint32_t flags_ = ViewToSceneIdentity | WindowToViewIdentity;
  KxWeakRef scene_;
  std::unique_ptr<KxViewEventHandler> handler_;
  std::unique_ptr<KxWindow> window_;
  KxRectF sceneRect_;
  KxRectF viewport_;
  KxTransform viewToScene_;
  KxTransform sceneToWindow_;
  KxTransform windowToView_;
  int aspectMode_ = KeepAspectFit;
  KxColor background_{0, 0, 0, 0};
  int updateMode_ = BoundingUpdate;
  KxRect updateRect_;
  std::vector<KxRect> updateRegion_;
  KxSize windowSize_;
};
