#pragma once

#include "ui/access/KxAccessBridge.h"
#include "ui/access/KxAccessibleObject.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/runtime/KxApplication.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// The bridge installed before the application, as the programs do it, and a frame window
// titled "Access World" to put widgets in.
struct BridgeFirst {
  BridgeFirst() { KxAccessBridge::install(); }
};

class AccessTest : public ::testing::Test {
 protected:
  BridgeFirst bridge_;
  KxApplication app_;
  KxFrameWindow window_;

  AccessTest() { window_.setWindowTitle(L"Access World"); }

  KxPushButton* button(const wchar_t* label, int x, int y, int width = 60, int height = 24) {
    auto* made = new KxPushButton(&window_);
    made->setText(label);
    made->setPos(x, y);
    made->setSize(width, height);
    return made;
  }
};

// Releases a COM object at the end of the scope.
template <typename T>
struct ComRef {
  T* p = nullptr;
  ComRef() = default;
  explicit ComRef(T* object) : p(object) {}
  ~ComRef() {
    if (p) p->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  T* operator->() const { return p; }
};

inline VARIANT childId(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The accessible name of element (CHILDID_SELF), or of its child id.
inline std::wstring accName(IAccessible* element, long id = CHILDID_SELF) {
  BSTR text = nullptr;
  if (FAILED(element->get_accName(childId(id), &text)) || !text) return L"<none>";
  std::wstring name(text, SysStringLen(text));
  SysFreeString(text);
  return name;
}

// The name of what a navigation or hit test answered: a child id of from or an object.
inline std::wstring answerName(IAccessible* from, VARIANT& answer) {
  if (answer.vt == VT_I4) return accName(from, answer.lVal);
  if (answer.vt != VT_DISPATCH || !answer.pdispVal) return L"<empty>";
  IAccessible* object = nullptr;
  answer.pdispVal->QueryInterface(KxAccessibleObject::iidAccessible(),
                                  reinterpret_cast<void**>(&object));
  VariantClear(&answer);
  if (!object) return L"<no IAccessible>";
  ComRef<IAccessible> held(object);
  return accName(object);
}
