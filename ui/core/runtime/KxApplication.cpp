#include "ui/core/runtime/KxApplication.h"

#include "ui/core/object/KxWeakRefTable.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/resource/KxAssignLib.h"
#include "ui/core/resource/KxImageCache.h"
#include "ui/core/runtime/KxDeferredDelete.h"
#include "ui/core/runtime/KxMessageLoop.h"

#include <gdiplus.h>

#include <delayimp.h>

#include <atomic>
#include <vector>

KX_IMPLEMENT_ABSTRACT_CLASS(KxApplication, KxRttiObject)

namespace {

std::atomic<KxApplication*> g_instance{nullptr};
KxApplication::StartupHook g_startupHook = nullptr;

KxString moduleFolder() {
  wchar_t path[MAX_PATH * 2] = {};
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  KxString full(path, static_cast<int>(length));
  return full.left(full.lastIndexOf(L'\\') + 1);
}

// GDI+ is linked to load at its first call (ui/CMakeLists.txt): from System32 alone, whatever
// the process's search order, and never from the program's own folder.
FARPROC WINAPI loadFromSystem32(unsigned notification, PDelayLoadInfo info) {
  if (notification != dliNotePreLoadLibrary) return nullptr;
  return reinterpret_cast<FARPROC>(
      LoadLibraryExA(info->szDll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

}  // namespace

// MinGW-w64's delay-load helper asks this hook first, and loads the library itself only when the
// hook gives it none.
extern "C" {
PfnDliHook __pfnDliNotifyHook2 = loadFromSystem32;
}

KxApplication::KxApplication() {
  KxApplication* none = nullptr;
  g_instance.compare_exchange_strong(none, this);
  programDir_ = moduleFolder();
  KxAssignLib::fillDefaultAliases();
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gdiplusToken_, &input, nullptr);  // a failure only makes drawing fail quietly
  KxWeakRefTable::instance();
  KxDeferredDelete::instance();
  if (g_startupHook) g_startupHook();
}

void KxApplication::setStartupHook(StartupHook hook) { g_startupHook = hook; }

// NOTE: windows are destroyed from a snapshot and each entry dropped whatever its window does,
// so a window whose messages no longer arrive cannot keep the teardown waiting.
KxApplication::~KxApplication() {
  const std::vector<HWND> remaining(windows_.begin(), windows_.end());
  for (HWND window : remaining) {
    if (IsWindow(window)) DestroyWindow(window);
    windows_.erase(window);
  }
  windows_.clear();
  KxDeferredDelete::instance().flush();
  KxMessageLoop::instance().clear();
  KxImageCache::emptyImageCache();  // no image may outlive GDI+
  KxTextMeasurer::release();        // nor a font or graphics object
  if (gdiplusToken_) Gdiplus::GdiplusShutdown(gdiplusToken_);
  KxAssignLib::releaseAliases();
  KxApplication* self = this;
  g_instance.compare_exchange_strong(self, nullptr);
}

KxApplication* KxApplication::instance() { return g_instance.load(); }

int KxApplication::exec() {
  if (windows_.empty()) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return static_cast<int>(msg.wParam);
    return 0;
  }
  return KxMessageLoop::instance().run();
}

void KxApplication::quit() { PostQuitMessage(0); }

void KxApplication::registerWindow(HWND window) { windows_.insert(window); }

void KxApplication::unregisterWindow(HWND window) {
  if (windows_.erase(window) && windows_.empty() && KxMessageLoop::instance().isRunning())
    PostQuitMessage(0);
}
