// One keystroke in a full installer path field (a character typed and taken back by Backspace
// into a 120-unit field: insertion or removal, layout, caret placement and scrolling, and the
// repaint of the field), against one measurement of the field's whole text with a DC, a
// graphics object and a font made for it: the floor a keystroke must stay near. Rounds are
// interleaved and medians quoted; the last line is the ratio tools/bench collects.
#include "base/bench/BestTime.h"
#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxKeyEvents.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/paint/KxTextMeasurer.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/resource/KxImageCache.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/FreshMeasure.h"
#include "ui/widgets/text/KxCharFormat.h"
#include "ui/widgets/text/KxLineEdit.h"
#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxSimpleEditEventHandler.h"
#include "ui/widgets/text/KxTextDocument.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kxgdi;

namespace {

constexpr int kRounds = 201;
constexpr int kFieldWidth = 120;

volatile double g_sink;

std::wstring fullPath() {
  std::wstring path = L"C:\\Program Files\\OrviZelo\\";
  while (path.size() < kFieldWidth) path += L"folder\\";
  path.resize(kFieldWidth);
  return path;
}

// A different unit each round, so that every typed text is new to the measuring context and to
// the painter's kept text, as in real typing; Backspace takes it back to the text before.
wchar_t typedUnit(int round) { return wchar_t(L'a' + round % 26); }

void typeUnit(KxSimpleEditEventHandler* handler, wchar_t unit) {
  KxCharEvent event;
  event.charCode = unit;
  handler->event(&event);
}

void repaint(KxGraphicsScene* scene, KxCanvas* canvas, const KxRectF& field) {
  KxPainter painter(canvas);
  scene->drawItems(&painter, nullptr, field);
}

}  // namespace

int wmain() {
  GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (GdiplusStartup(&token, &input, nullptr) != Ok) return 1;
  {
    KxGraphicsScene scene;
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.setHandler(std::make_unique<KxDefaultSceneEventHandler>(&scene));
    auto* edit = new KxLineEdit;
    scene.addItem(edit);
    edit->document()->addValidator(new KxNumWidthDocValidater(kFieldWidth));
    const std::wstring path = fullPath();
    edit->document()->appendText(KxString(path.c_str(), kFieldWidth - 1));
    edit->document()->positionCursor()->moveToEnd();
    edit->document()->anchorCursor()->moveToEnd();
    auto* handler = kxCast<KxSimpleEditEventHandler>(edit->handler());
    const KxRectF field = edit->rect();
    KxCanvas canvas;
    canvas.resize(int(field.width), int(field.height));
    if (!handler || !canvas.begin()) return 1;
    const KxTextStyle style = KxCharFormat().textStyle();

    std::vector<double> keystroke, typed, takenBack, measure;
    for (int round = 0; round < kRounds; ++round) {  // interleaved
      double start = nowMs();
      typeUnit(handler, typedUnit(round));
      repaint(&scene, &canvas, field);
      const double middle = nowMs();
      typeUnit(handler, L'\b');
      repaint(&scene, &canvas, field);
      const double end = nowMs();
      keystroke.push_back((end - start) / 2);
      typed.push_back(middle - start);
      takenBack.push_back(end - middle);
      start = nowMs();
      g_sink = freshMeasurement(path.c_str(), kFieldWidth, style).width;
      measure.push_back(nowMs() - start);
    }
    canvas.end();
    if (edit->document()->length() != kFieldWidth - 1) return 1;
    const double ours = medianMs(keystroke), peer = medianMs(measure);
    printf("one keystroke in a 120-unit field, with layout, caret and repaint: %.4f ms (median)\n",
           ours);
    printf("  of which a new unit typed: %.4f ms, and taken back by Backspace: %.4f ms\n",
           medianMs(typed), medianMs(takenBack));
    printf("one measurement of its whole text with a freshly made font: %.4f ms (median)\n", peer);
    printf("RATIO keystroke-vs-measure %.3f\n", ours / peer);
  }
  KxImageCache::emptyImageCache();
  KxTextMeasurer::release();
  GdiplusShutdown(token);
  return 0;
}
