#pragma once

#include <windows.h>

// The DPI of a window's screen: GetDpiForWindow where the system has it (per-monitor aware
// programs on Windows 10 1607 and later), else the system DPI (LOGPIXELSX of the screen), which
// is what Windows 7 and 8 and Wine give. 96 when neither answers.
int kxWindowDpi(HWND window);
// The system DPI, read once: the screen the program's images are chosen for.
int kxSystemDpi();

// WM_DPICHANGED, which older headers lack.
constexpr UINT kWmDpiChanged = 0x02E0;
