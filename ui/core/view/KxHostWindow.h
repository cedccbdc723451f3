#pragma once

#include "ui/core/object/KxRttiObject.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/view/KxWindowAdapter.h"

#include "base/KxString.h"

#include <windows.h>

class KxWindow;

// The native window of a KxWindow: a window of the class "DUI_HOST_WINDOW" whose procedure
// hands every message to the embedded adapter. It registers with the application while it
// exists, and tells its KxWindow when it is created, destroyed and gone.
//
// NOTE: the native window can be destroyed by anyone (DestroyWindow, the system, the
// application's teardown) while its procedure is on the stack, so it never deletes itself at
// once: at WM_NCDESTROY it drops the handle binding and asks for deferred deletion.
class KxHostWindow : public KxRttiObject {
  KX_CLASS(KxHostWindow)

 public:
  static constexpr const wchar_t* kClassName = L"DUI_HOST_WINDOW";

  KxHostWindow() = default;
  explicit KxHostWindow(KxWindow* owner);
  // Destroys the native window if it is still there.
  ~KxHostWindow() override;
  KxHostWindow(const KxHostWindow&) = delete;
  KxHostWindow& operator=(const KxHostWindow&) = delete;

  // Creates the native window (no parent, zero size, hidden). False when that fails.
  bool create(DWORD style, DWORD exStyle);
  // Null before creation and from WM_NCDESTROY on.
  HWND handle() const { return handle_; }
  KxWindowAdapter& adapter() { return adapter_; }
  const KxString& title() const { return title_; }
  void setTitle(const KxString& title);

  // The host window serving window, or null (its binding is cleared at WM_NCDESTROY).
  static KxHostWindow* fromHandle(HWND window);

 private:
  static bool registerClass();
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void finish();

  HWND handle_ = nullptr;
  KxWeakRef owner_;
  KxString title_;
  KxWindowAdapter adapter_;
};
