#include "ui/access/KxAccessBridge.h"

#include "ui/access/KxAccessibleFactory.h"
#include "ui/access/KxAccessibleObject.h"
#include "ui/access/KxPushButtonAccessible.h"

#include "ui/widgets/controls/KxPushButton.h"

#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxHostWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

namespace {

using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

// Looked up once: a missing library or entry point stays missing for the process.
LresultFromObjectFn lresultFromObject() {
  static const LresultFromObjectFn function = [] {
    HMODULE library = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library ? reinterpret_cast<LresultFromObjectFn>(
                         GetProcAddress(library, "LresultFromObject"))
                   : nullptr;
  }();
  return function;
}

void registerFactories() {
  KxAccessibleFactory::registerFactory(KxPushButton::staticClassInfo(),
                                       &KxPushButtonAccessible::create);
}

}  // namespace

namespace KxAccessBridge {

void install() {
  KxApplication::setStartupHook(&registerFactories);
  KxWindowAdapter::setObjectHook(&answerObjectRequest);
}

bool answerObjectRequest(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
  KxHostWindow* host = KxHostWindow::fromHandle(window);
  KxGraphicsView* view = host ? host->adapter().view() : nullptr;
  KxGraphicsScene* scene = view ? view->scene() : nullptr;
  if (!scene) return false;
  const LresultFromObjectFn answer = lresultFromObject();
  if (!answer) return false;
  // NOTE: the object is marshalled to the asking process, which needs COM on this thread; a
  // program that has not started it gets it here, once, for the rest of the thread's life.
  static thread_local const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)com;
  KxGraphicsItem* frame = scene->role(KxGraphicsScene::FrameWindowRole);
  if (!frame) return false;
  KxAccessibleObject* object = KxAccessibleObject::create(frame);
  if (!object) return false;
  IAccessible* accessible = nullptr;
  object->QueryInterface(KxAccessibleObject::iidAccessible(), reinterpret_cast<void**>(&accessible));
  object->Release();
  const LRESULT reference = answer(KxAccessibleObject::iidAccessible(), wParam, accessible);
  accessible->Release();
  if (reference <= 0) return false;
  *result = reference;
  return true;
}

}  // namespace KxAccessBridge
