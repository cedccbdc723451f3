#pragma once

#include "ui/widgets/widget/KxWidgetItem.h"

#include "ui/core/geometry/KxGeometry.h"

#include "base/KxString.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>

class KxGraphicsMarginsPixmapItem;
class KxGraphicsScene;
class KxGraphicsView;
class KxWindow;

// A top-level window as a widget: it owns its scene and view, and the native window its view
// creates when first shown. The scene holds the full-content layer (the window's client area
// with the shadow border), the content container inside the shadow margin, and in it the frame,
// this widget and the popup layer. The view's callbacks keep the layers in step with the native
// window and answer its hit test by the caption modes of the widgets under the mouse.
class KxFrameWindow : public KxWidgetItem {
  KX_CLASS(KxFrameWindow)

 public:
  enum Attribute {
    DeleteOnDestroy = 55,
    Resizable = 133,
  };
  // Window kinds: a normal window, or one of the non-activating topmost tool windows.
  enum Kind { NormalWindow = 0, PopupToolWindow = 1, PopupToolWindow2 = 2 };
  static constexpr int kAttributeCount = 160;
  static constexpr int kFrameMargin = 12;
  static constexpr int kResizeBorder = 4;

  explicit KxFrameWindow(KxGraphicsItem* parent = nullptr);
  // The native window goes first, then the scene with the layers around this widget.
  ~KxFrameWindow() override;

  KxGraphicsScene* ownScene() const { return scene_.get(); }
  KxGraphicsView* view() const { return view_.get(); }
  // The native window's owner; null before the first show.
  KxWindow* nativeWindow() const;
  KxGraphicsItem* fullContentLayer() const { return fullContent_; }
  KxGraphicsItem* contentContainer() const { return container_; }
  KxGraphicsItem* popupLayer() const { return popupLayer_; }
  KxGraphicsMarginsPixmapItem* border() const { return border_; }

  // Inclusive rectangle; moves the native window, or sizes the layers before there is one.
  void setGeometry(const KxRect& rect);
  // (x, y, width, height): the inclusive rectangle (x, y)-(x + width - 1, y + height - 1).
  void setGeometry(int x, int y, int width, int height);
  const KxRect& windowRect() const { return windowRect_; }

  void setAttribute(int bit, bool on = true);
  bool testAttribute(int bit) const;
  void setWindowTitle(const KxString& title);
  const KxString& windowTitle() const { return title_; }
  void setWindowIcon(int resourceId);
  int windowIcon() const { return icon_; }
  void setWindowKind(int kind) { kind_ = kind; }
  int windowKind() const { return kind_; }
  void setCenterOnShow(bool on) { centerOnShow_ = on ? 1 : 0; }
  int cornerRadius() const { return cornerRadius_; }
  int shadowMargin() const { return shadowMargin_; }

  // Creates the native window on first use and shows it with the ShowWindow command.
  void show(int command);
  // Hides the widget and destroys the native window; onDestroyed follows either way.
  void close();
  // A close command reached the native window (Alt+F4, the system menu, a window manager):
  // closes it. Windows that must stay, or ask first, decide otherwise.
  virtual void onCloseRequest();
  // The native window is being destroyed: the signals are released, and with DeleteOnDestroy
  // the frame window is deleted on a later turn of the loop.
  virtual void onDestroyed();
  // Releasing key is a click on widget (Enter and Esc on dialog buttons).
  void setAccelerator(uint32_t virtualKey, KxWidgetItem* widget);
  KxWidgetItem* accelerator(uint32_t virtualKey) const;

  bool showsDragCursor() const override { return false; }

 private:
  friend class KxFrameWindowCallbacks;

  void buildLayers();
  void connectDestroyed();

  std::unique_ptr<KxGraphicsScene> scene_;
  std::unique_ptr<KxGraphicsView> view_;
  KxGraphicsItem* fullContent_ = nullptr;  // the scene owns the layers
  KxGraphicsItem* container_ = nullptr;
  KxGraphicsItem* popupLayer_ = nullptr;
  KxGraphicsMarginsPixmapItem* border_ = nullptr;
  KxString title_;
  int icon_ = 0;
  KxRect windowRect_{0, 0, 639, 479};
  uint8_t centerOnShow_ = 1;
  int cornerRadius_ = 5;
  int shadowMargin_ = 5;
  int kind_ = NormalWindow;
  std::bitset<kAttributeCount> attributes_;
  std::map<uint32_t, uint32_t> accelerators_;  // virtual key -> widget serial
};
