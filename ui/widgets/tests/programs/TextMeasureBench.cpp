// The caret walk of a full installer path field: every prefix of a 120-unit path measured once,
// as hit tests and caret placement do, through the char format's shared measuring context,
// against the same walk with a DC, a graphics object and a font made for every measurement.
// Prints both figures and the ratio tools/bench collects.
#include "base/bench/BestTime.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/tests/FreshMeasure.h"
#include "ui/widgets/text/KxCharFormat.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace kxgdi;

namespace {

constexpr int kRepeats = 5;

volatile double g_sink;

}  // namespace

int wmain() {
  GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (GdiplusStartup(&token, &input, nullptr) != Ok) return 1;
  std::wstring path = L"C:\\Program Files\\OrviZelo\\";
  while (path.size() < 120) path += L"folder\\";
  path.resize(120);
  {
    KxCharFormat format;
    const KxTextStyle style = format.textStyle();
    const int n = static_cast<int>(path.size());
    const double shared = bestMs(kRepeats, [&] {
      for (int i = 1; i <= n; ++i) g_sink = format.measureChars(path.c_str(), i).width;
    });
    const double fresh = bestMs(kRepeats, [&] {
      for (int i = 1; i <= n; ++i) g_sink = freshMeasurement(path.c_str(), i, style).width;
    });
    printf("caret walk of a 120-unit path, shared measuring context: %.3f ms\n", shared);
    printf("the same walk with a fresh DC, graphics object and font each: %.3f ms\n", fresh);
    printf("RATIO prefix-walk-shared-vs-fresh %.3f\n", shared / fresh);
  }
  KxTextMeasurer::release();
  GdiplusShutdown(token);
  return 0;
}
