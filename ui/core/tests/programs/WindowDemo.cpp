// A framework window for people and benchmarks: a 490 x 370 layered window at (100, 100) with a
// filled background, one skin image and a few items, shown until it is closed.
//   zelo_window_demo                      shows the window
//   zelo_window_demo --repaint-bench OUT  times hover-sized and full repaints and writes
//                                         "dirty <median ms>" and "full <median ms>" to OUT
#include "ui/core/event/KxDefaultSceneEventHandler.h"
#include "ui/core/event/KxDefaultViewEventHandler.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 101;

double nowMs() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void buildScene(KxGraphicsScene& scene) {
  auto* background = new KxGraphicsRectItem;
  background->setGeometry(0, 0, 490, 370);
  background->setColor({143, 201, 151, 245});
  auto* image = new KxGraphicsPixmapItem(background);
  image->setPixmap(KxPixmap(L"kxgui:head.png"));
  image->setPos(20, 20);
  for (int i = 0; i < 4; ++i) {
    auto* button = new KxGraphicsRectItem(background);
    button->setGeometry(80 + 90 * i, 300, 80, 30);
    button->setColor({40, 90, 200, 255});
  }
  auto* text = new KxGraphicsSimpleTextItem(background);
  text->setText(L"OrviZelo");
  text->setPos(80, 30);
  scene.addItem(background);
  scene.setRole(KxGraphicsScene::FrameWindowRole, background);
}

// One repaint of rect (inclusive; (0, 0, -1, -1) the whole window), pushed to the screen.
double timedRepaint(KxWindow* window, const KxRect& rect) {
  const double start = nowMs();
  window->invalidate(rect);
  UpdateWindow(window->handle());
  return nowMs() - start;
}

int repaintBench(KxWindow* window, const wchar_t* out) {
  std::vector<double> dirty, full;
  for (int round = 0; round < kRounds; ++round) {  // interleaved
    dirty.push_back(timedRepaint(window, {90, 300, 169, 329}));  // one hovered button
    full.push_back(timedRepaint(window, {0, 0, -1, -1}));
  }
  FILE* file = _wfopen(out, L"w");
  if (!file) return 1;
  fprintf(file, "dirty %.4f\nfull %.4f\n", median(dirty), median(full));
  fclose(file);
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  int code = 0;
  {
    KxApplication app;
    KxGraphicsScene scene;
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.setHandler(std::make_unique<KxDefaultSceneEventHandler>(&scene));
    KxGraphicsView view(&scene);
    view.setHandler(std::make_unique<KxDefaultViewEventHandler>(&view));
    buildScene(scene);
    view.show(SW_SHOWNORMAL, {100, 100, 589, 469});
    if (argc >= 3 && lstrcmpW(argv[1], L"--repaint-bench") == 0)
      code = repaintBench(view.window(), argv[2]);
    else
      code = app.exec();
  }
  LocalFree(argv);
  return code;
}
