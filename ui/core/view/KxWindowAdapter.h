#pragma once

#include "ui/core/geometry/KxDeviceScale.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/view/KxCaptionDrag.h"

#include <windows.h>

#include <functional>
#include <memory>

class KxGraphicsItem;
class KxGraphicsView;
class KxMouseEvent;
class KxMouseMessageRouter;

// Turns the messages of one native window into framework events for its view, and pushes
// frames: the exposed area is painted into the window canvas (the persistent back buffer) and
// the whole canvas goes to the screen, with per-pixel alpha for a layered window.
//
// The native window, its canvas and the system's messages are in device pixels; the view and
// everything above it in logical units (pixels of a 96-DPI screen). The adapter maps between
// the two with the window's scale: sizes and points of the messages become logical, and the
// canvas is sized in device pixels and painted at the scale.
class KxWindowAdapter : public KxRttiObject {
  KX_CLASS(KxWindowAdapter)

 public:
  // Answers WM_GETOBJECT for a window; true when it did, with the result.
  using ObjectHook = std::function<bool(HWND, WPARAM, LPARAM, LRESULT*)>;
  static constexpr int kWorkAreaOverhang = 2;

  KxWindowAdapter();
  ~KxWindowAdapter() override;
  KxWindowAdapter(const KxWindowAdapter&) = delete;
  KxWindowAdapter& operator=(const KxWindowAdapter&) = delete;

  // Serves window for view; frameWindow is the item window events are about.
  void attach(HWND window, KxGraphicsView* view, KxGraphicsItem* frameWindow);
  // Stops serving: messages get the answers for a window without a view.
  void detach();
  bool isAttached() const { return attached_ != 0; }
  HWND window() const { return window_; }
  KxGraphicsView* view() const;
  KxCanvas& canvas() { return canvas_; }
  bool isLayered() const { return layered_ != 0; }
  const KxDeviceScale& scale() const { return scale_; }
  // Takes the DPI of the window's screen; the next paint draws the whole canvas at it.
  void setDpi(int dpi);
  // Reads the layered flag from the window's extended style.
  void readLayered();

  // The message table: sends message's event to the view. True when the message is handled
  // (result set); false leaves it to the default window procedure.
  bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The frame push: paints the update rectangle (null: the whole window) through the view and
  // pushes the canvas. dc may be null (a window DC is taken).
  void paint(HDC dc, const RECT* update);
  // Tells the view the window is being shown (shown: the show command) or hidden.
  void sendShowEvent(KxRttiObject* window, int shown);

  // A copy of the last mouse event sent, null before the first.
  const KxMouseEvent* lastMouseEvent() const;

  // The accessibility bridge answers WM_GETOBJECT through this hook.
  static void setObjectHook(ObjectHook hook);

 private:
  bool handleWithoutView(UINT message, LRESULT* result);
  bool handleWindow(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  bool handleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  bool handleMouse(UINT message, WPARAM wParam, LPARAM lParam);
  // The messages of a held caption press; false for those that go the usual way.
  bool handleCaptionPress(UINT message, POINT screen);
  // The caption press has ended at screen: its release goes to the view as the non-client
  // release it started as.
  void endCaptionPress(POINT screen);
  void resize(WPARAM kind, LPARAM clientSize);
  LRESULT hitTest(LPARAM screenPoint);
  void fillMinMaxInfo(MINMAXINFO* info);
  // WM_DPICHANGED: the new scale, and the rectangle the system suggests for it.
  void changeDpi(int dpi, const RECT* suggested);

  HWND window_ = nullptr;
  uint8_t attached_ = 0;
  KxCanvas canvas_;
  KxWeakRef frameWindow_;
  KxWeakRef view_;
  std::unique_ptr<KxMouseMessageRouter> router_;
  KxCaptionDrag captionDrag_;
  uint8_t layered_ = 0;
  KxDeviceScale scale_;
  // The next push to the layered window names its position and size and sends the whole
  // canvas: the window is new, moved or resized. Otherwise a push sends the dirty part alone.
  bool wholePushDue_ = true;
};
