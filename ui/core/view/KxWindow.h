#pragma once

#include "ui/core/geometry/KxDeviceScale.h"
#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxWeakRef.h"

#include "base/KxString.h"

#include <windows.h>

#include <functional>
#include <vector>

class KxGraphicsView;
class KxHostWindow;
class KxWindowAdapter;

// A top-level window of a view: creates its native host window when first shown and forgets
// it when the native window is gone, whoever destroyed it. Rectangles are inclusive; a window
// rectangle has its place on the screen in device pixels and its size in logical units, which
// the window's scale (its screen's DPI / 96) turns into device pixels.
class KxWindow : public KxRttiObject {
  KX_CLASS(KxWindow)

 public:
  using Callback = std::function<void(KxWindow*)>;
  // WS_POPUP with the system menu, a sizing frame and the minimise and maximise boxes.
  static constexpr DWORD kDefaultStyle = 0x800F0000;
  // WS_EX_LAYERED | WS_EX_APPWINDOW.
  static constexpr DWORD kDefaultExStyle = 0xC0000;
  static constexpr int kBigIcon = ICON_BIG;

  explicit KxWindow(KxGraphicsView* view = nullptr);
  // Destroys the native window.
  ~KxWindow() override;
  KxWindow(const KxWindow&) = delete;
  KxWindow& operator=(const KxWindow&) = delete;

  KxGraphicsView* view() const;
  // The native window; null before show and after it was destroyed.
  HWND handle() const;
  // The adapter of the native window; null without one.
  KxWindowAdapter* adapter() const;

  // Creates the native window on first use (style and extended style as given), attaches the
  // adapter to the view and the scene's frame window, and moves it to rect; then tells the view
  // (KxWinOnShowEvent) and calls ShowWindow with command.
  void show(int command, const KxRect& rect, DWORD style = kDefaultStyle,
            DWORD exStyle = kDefaultExStyle);
  // Moves and sizes the native window when its rectangle differs.
  void setGeometry(const KxRect& rect);
  // Centres over owner (visible and not minimised; for a child window its parent), else over
  // the work area of the nearest monitor, kept inside that work area; size, z-order and
  // activation are left alone.
  void center(HWND owner = nullptr);
  void setTitle(const KxString& title);
  // Loads the icon from the program's module and sets it as the big icon.
  void setIcon(int resourceId);
  // In logical units.
  KxSize clientSize() const;
  // The window's scale; 1 without a native window.
  KxDeviceScale scale() const;
  void destroy();
  // Clears that area of the canvas to transparent and has it repainted; (0, 0, -1, -1) means
  // the whole window. Nothing without a native window.
  void invalidate(const KxRect& rect);

  // Signals: the native window was created (WM_CREATE), is being destroyed (WM_DESTROY), and
  // is gone (WM_NCDESTROY).
  void onCreated(Callback callback) { created_.push_back(std::move(callback)); }
  void onDestroyed(Callback callback) { destroyed_.push_back(std::move(callback)); }
  void onFinal(Callback callback) { final_.push_back(std::move(callback)); }
  void releaseSignals();

 private:
  friend class KxHostWindow;
  void nativeCreated();
  void nativeDestroyed();
  void nativeFinal(KxHostWindow* host);
  void emit(const std::vector<Callback>& signal);

  KxWeakRef view_;
  KxHostWindow* host_ = nullptr;  // freed by deferred deletion once its native window is gone
  std::vector<Callback> created_;
  std::vector<Callback> destroyed_;
  std::vector<Callback> final_;
};
