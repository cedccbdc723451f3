// The smallest layered window of our own, the peer of the framework's first frame: plain
// Win32 and GDI+, one window of 490 x 370 at 96 DPI (times DPI / 96 on other screens, the size
// of the wizard there) at (100, 100) with a filled background and one skin image, shown until
// it is closed.
#include "ui/core/resource/KxSkin.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

namespace {

int screenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

const int kWidth = MulDiv(490, screenDpi(), 96), kHeight = MulDiv(370, screenDpi(), 96);

Gdiplus::Bitmap* skinImage(const wchar_t* name) {
  for (int i = 0; i < kxSkinTable.count; ++i) {
    if (lstrcmpW(kxSkinTable.names[i], name) != 0) continue;
    IStream* stream = SHCreateMemStream(kxSkinTable.data[i], UINT(kxSkinTable.sizes[i]));
    if (!stream) return nullptr;
    auto* image = Gdiplus::Bitmap::FromStream(stream);
    stream->Release();
    return image;
  }
  return nullptr;
}

void pushFrame(HWND window) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  {
    Gdiplus::Bitmap canvas(kWidth, kHeight, kWidth * 4, PixelFormat32bppPARGB,
                           static_cast<BYTE*>(bits));
    Gdiplus::Graphics graphics(&canvas);
    Gdiplus::SolidBrush fill(Gdiplus::Color(245, 143, 201, 151));
    graphics.FillRectangle(&fill, 0, 0, kWidth, kHeight);
    if (Gdiplus::Bitmap* image = skinImage(L"theme/gui/head.png")) {
      graphics.DrawImage(image, 20, 20);
      delete image;
    }
  }
  POINT position = {100, 100}, source = {0, 0};
  SIZE size = {kWidth, kHeight};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  HDC screen = GetDC(nullptr);
  UpdateLayeredWindow(window, screen, &position, &size, memory, &source, 0, &blend, ULW_ALPHA);
  ReleaseDC(nullptr, screen);
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST) return HTCAPTION;
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.lpszClassName = L"ZeloMinimalWindow";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(WS_EX_LAYERED | WS_EX_APPWINDOW, wc.lpszClassName, L"minimal",
                                WS_POPUP, 100, 100, kWidth, kHeight, nullptr, nullptr, instance,
                                nullptr);
  pushFrame(window);
  ShowWindow(window, SW_SHOWNORMAL);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Gdiplus::GdiplusShutdown(token);
  return 0;
}
