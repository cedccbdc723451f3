/*
 * Checks KxGraphicsView: how its scene rect maps into a viewport under each aspect mode, that hit
 * testing through the view agrees with what a GDI+ canvas shows, how a pending repaint rectangle
 * is handled, and that paint events draw the viewport and the debug frame. It also checks what
 * each update mode invalidates and that the view leaves its scene when destroyed. InvalidationView
 * records window invalidations instead of making them, and DebugCapture routes debug output into
 * debugLines.
 */
#include "ui/core/tests/EventRecorders.h"
#include "ui/core/tests/GdiplusSession.h"

#include "ui/core/event/KxViewEvents.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/runtime/KxDebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view that records the window rectangles it would invalidate.
class InvalidationView : public KxGraphicsView {
 public:
  using KxGraphicsView::KxGraphicsView;
  std::vector<KxRect> invalidated;

 protected:
  // Records each rectangle instead of invalidating a real window, so the tests can compare them.
  void invalidateWindow(const KxRect& rect) override { invalidated.push_back(rect); }
};

// Compares all four edges. The rectangles in these tests are written by their edges, as in {60,
// 45, 69, 54}.
bool same(const KxRect& a, const KxRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The debug sink is a plain function, so the captured lines live in a global.
std::vector<std::wstring> debugLines;
void recordLine(const std::wstring& line) { debugLines.push_back(line); }

// Installs the recording debug sink for one test.
struct DebugCapture {
  // Installs the sink and keeps the previous one, then clears the lines left over from earlier
  // tests. The destructor puts the previous sink back.
  DebugCapture() : previous(setKxDebugSink(recordLine)) { debugLines.clear(); }
  ~DebugCapture() { setKxDebugSink(previous); }
  KxDebugSink previous;
};

// The view point (10, 10) is traced from the scene origin (100, 50). Fit moves 2 scene units per
// view pixel on both axes, giving (120, 70). Fill moves 4 units, giving (140, 90). Ignoring the
// aspect moves 2 units on x and 4 on y, giving (120, 90).
TEST(KxGraphicsViewTest, TransformsFitTheSceneRectIntoTheViewportByAspectMode) {
  struct Case {
    const char* name;
    int aspect;
    KxPointF view;
    KxPointF scene;
  } cases[] = {
      // Scene (100, 50, 200, 200) into a 100 x 50 viewport: ratios 2 and 4.
      {"fit takes the smaller ratio", KxGraphicsView::KeepAspectFit, {10, 10}, {120, 70}},
      {"fill takes the larger ratio", KxGraphicsView::KeepAspectFill, {10, 10}, {140, 90}},
      {"ignoring the aspect scales each way", KxGraphicsView::IgnoreAspect, {10, 10}, {120, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KxGraphicsScene scene;
    KxGraphicsView view(&scene);
    EXPECT_EQ(view.flags() & 3u, 3u) << "identity until both rectangles are set";
    view.setAspectMode(c.aspect);
    view.setSceneRect({100, 50, 200, 200});
    view.setViewport({30, 40, 100, 50});
    EXPECT_EQ(view.flags() & 3u, 0u);
    const KxPointF s = view.mapToScene(c.view);
    EXPECT_DOUBLE_EQ(s.x, c.scene.x);
    EXPECT_DOUBLE_EQ(s.y, c.scene.y);
    // Mapping the scene point back must return the exact view point for every mode.
    const KxPointF back = view.mapFromScene(s);
    EXPECT_DOUBLE_EQ(back.x, c.view.x);
    EXPECT_DOUBLE_EQ(back.y, c.view.y);
    // The scene-to-window transform adds the viewport offset (30, 40) to the view point.
    const KxPointF window = view.sceneToWindow().map(s);
    EXPECT_DOUBLE_EQ(window.x, c.view.x + 30) << "the view point sits at the viewport's corner";
    EXPECT_DOUBLE_EQ(window.y, c.view.y + 40);
  }
}

// A red item at scene (100, 50, 20, 20); the scene rect (0, 0, 200, 100) is shown at half size
// in the viewport (10, 20, 100, 50) of a 120 x 80 window, so the item covers window
// (60, 45)-(69, 54).
class KxViewDrawingTest : public GdiplusTest {
 protected:
  // The scene owns the item, so it is freed along with the scene. Accepting the left button lets
  // the hit test below find the item.
  void SetUp() override {
    auto* item = new KxGraphicsRectItem;
    item->setGeometry(100, 50, 20, 20);
    item->setColor(KxColor(200, 0, 0));
    item->setAcceptedMouseButtons(KxMouseEvent::LeftButton);
    item->setName(L"red");
    scene_.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene_.addItem(item);
    red_ = item;
    view_.setSceneRect({0, 0, 200, 100});
    view_.setViewport({10, 20, 100, 50});
    canvas_.resize(120, 80);
    ASSERT_TRUE(canvas_.begin());
  }
  void TearDown() override { canvas_.end(); }
  uint32_t pixel(int x, int y) { return canvas_.pixel(x, y); }
  // Builds a left-button press at the view position of a window point, carries it into the scene
  // through view_, and returns whatever item it resolves to.
  KxGraphicsItem* itemAtWindow(const KxPoint& window) {
    KxMouseDownEvent event;
    event.viewPos = view_.mapWindowToView(window);
    event.button = KxMouseEvent::LeftButton;
    event.enterScene(&view_);
    return event.resolveTarget(&scene_);
  }

  KxGraphicsScene scene_;
  // Members are destroyed in reverse order, so the view goes before the scene it points at.
  InvalidationView view_{&scene_};
  KxCanvas canvas_;
  KxGraphicsItem* red_ = nullptr;
};

// Each point is checked twice: once by hit testing and once by whether the drawn pixel's top byte,
// the alpha, is nonzero. (69, 54) is the last covered pixel, while (71, 50) and (65, 56) fall just
// outside.
TEST_F(KxViewDrawingTest, MappingWindowToSceneAgreesWithDrawing) {
  {
    KxPainter painter(&canvas_);
    view_.drawViewPort(&painter, KxRectF());
  }
  struct Case {
    KxPoint window;
    bool onItem;
  } cases[] = {{{60, 45}, true}, {{69, 54}, true}, {{65, 50}, true},
               {{58, 45}, false}, {{71, 50}, false}, {{65, 56}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window point " << c.window.x << ", " << c.window.y);
    EXPECT_EQ(itemAtWindow(c.window) == red_, c.onItem);
    EXPECT_EQ((pixel(c.window.x, c.window.y) >> 24) != 0, c.onItem) << "drawn there";
  }
}

// No enterScene call is made here, so prepareFor has to reach the scene through the item's view.
// View (55, 30) at half size maps to scene (110, 60), which is inside the item.
TEST_F(KxViewDrawingTest, PrepareForEntersTheItemsSceneThroughItsView) {
  KxMouseDownEvent event;
  event.viewPos = {55, 30};  // window (65, 50)
  event.button = KxMouseEvent::LeftButton;
  EXPECT_EQ(event.prepareFor(red_), red_);
  EXPECT_EQ(event.scenePos.x, 110);
  EXPECT_EQ(event.scenePos.y, 60);
}

// The item's scene rectangle becomes the pending window rectangle (60, 45, 69, 54). Painting only
// (62, 47, 4, 4) inside it paints the whole pending rectangle, writes exactly one debug line, and
// leaves nothing pending.
TEST_F(KxViewDrawingTest, ARepaintInsideThePendingRectangleRepaintsAllOfItAndSaysSo) {
  DebugCapture capture;
  view_.updateScene({{100, 50, 20, 20}});
  ASSERT_TRUE(same(view_.updateRect(), {60, 45, 69, 54}));
  {
    KxPainter painter(&canvas_);
    view_.drawViewPort(&painter, {62, 47, 4, 4});
  }
  ASSERT_EQ(debugLines.size(), 1u);
  EXPECT_EQ(debugLines[0],
            L"KxGraphicsView::drawViewPort hi jack upateRect: ( 62, 47, 65, 50) to ( 60, 45, 69, 54)");
  EXPECT_NE(pixel(60, 45) >> 24, 0u) << "the whole pending rectangle was painted";
  EXPECT_TRUE(same(view_.updateRect(), KxRect())) << "nothing pending any more";
}

// With the debug frame turned on, one paint event covering the window draws the item at (65, 50)
// and also the frame pixel at x = 1.
TEST_F(KxViewDrawingTest, APaintEventDrawsTheViewportAndTheDebugFrame) {
  view_.setHandler(std::make_unique<KxDefaultViewEventHandler>(&view_));
  static_cast<KxDefaultViewEventHandler*>(view_.handler())->setDebugFrame(true);
  KxPainter painter(&canvas_);
  KxPaintEvent paint;
  paint.painter = &painter;
  paint.updateRect = {0, 0, 120, 80};
  EXPECT_TRUE(KxEventDispatch::sendEvent(&view_, &paint));
  EXPECT_NE(pixel(65, 50) >> 24, 0u);
  EXPECT_NE(pixel(1, 40) >> 24, 0u) << "the frame, inset by one pixel";
}

// Each mode is given the rectangles (0, 0, 10, 10) and (20, 10, 10, 10), plus one at (500, 500)
// that lies outside the 100 x 100 window and is dropped. Bounding unites them to (0, 0, 29, 19)
// and keeps that pending. Collecting invalidates each rectangle and keeps both, while full
// invalidates the empty rectangle.
TEST(KxGraphicsViewTest, UpdateSceneByMode) {
  struct Case {
    const char* name;
    int mode;
    int rects;
    std::vector<KxRect> invalidated;
    KxRect pending;
    size_t collected;
  } cases[] = {
      {"bounding: one united rectangle", KxGraphicsView::BoundingUpdate, 2,
       {{0, 0, 29, 19}}, {0, 0, 29, 19}, 0},
      {"full: the whole window", KxGraphicsView::FullUpdate, 2, {KxRect()}, KxRect(), 0},
      {"none: nothing", KxGraphicsView::NoUpdate, 2, {}, KxRect(), 0},
      {"collecting: each rectangle", KxGraphicsView::CollectUpdate, 2,
       {{0, 0, 9, 9}, {20, 10, 29, 19}}, KxRect(), 2},
      {"collecting beyond 49: bounding", KxGraphicsView::CollectOrBoundingUpdate, 50,
       {{0, 0, 29, 19}}, {0, 0, 29, 19}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KxGraphicsScene scene;
    InvalidationView view(&scene);
    view.setWindowSize(100, 100);
    view.setUpdateMode(c.mode);
    std::vector<KxRectF> rects;
    for (int i = 0; i < c.rects; ++i)
      rects.push_back(i % 2 ? KxRectF{20, 10, 10, 10} : KxRectF{0, 0, 10, 10});
    rects.push_back({500, 500, 10, 10});  // outside the window: dropped
    view.updateScene(rects);
    ASSERT_EQ(view.invalidated.size(), c.invalidated.size());
    for (size_t i = 0; i < c.invalidated.size(); ++i)
      EXPECT_TRUE(same(view.invalidated[i], c.invalidated[i])) << i;
    EXPECT_TRUE(same(view.updateRect(), c.pending));
    EXPECT_EQ(view.updateRegion().size(), c.collected);
  }
}

// While a full repaint is pending, the second update invalidates nothing more.
TEST(KxGraphicsViewTest, AFullRepaintPendingIgnoresFurtherUpdates) {
  KxGraphicsScene scene;
  InvalidationView view(&scene);
  view.setWindowSize(100, 100);
  view.setUpdateMode(KxGraphicsView::FullUpdate);
  view.updateScene({{0, 0, 10, 10}});
  view.updateScene({{20, 20, 10, 10}});
  EXPECT_EQ(view.invalidated.size(), 1u);
  EXPECT_TRUE(view.flags() & KxGraphicsView::FullRepaintPending);
}

// The inner scope ends the view's life while the scene lives on, which exposes whether the view
// unregistered itself.
TEST(KxGraphicsViewTest, TheViewLeavesItsSceneWhenDestroyed) {
  KxGraphicsScene scene;
  {
    KxGraphicsView view(&scene);
    ASSERT_EQ(scene.views().size(), 1u);
  }
  EXPECT_TRUE(scene.views().empty());
}

}  // namespace
