// The installer's check window in this process: its element tree, its outcome messages, the
// path it is handed, and real clicks on its buttons.
#include "setup/windows/ZeloCheckWindow.h"

#include "setup/SetupMessages.h"

#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/tests/FrameWindowInput.h"

#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <cwchar>
#include <string>

namespace {

// Each shown window lives on the heap and deletes itself when destroyed. alive_ is a weak
// reference to the latest one, so TearDown and waitUntilGone can tell whether it has gone without
// touching freed memory.
class ZeloCheckWindowTest : public GdiplusTest {
 protected:
  // Shows a check window that deletes itself once closed.
  ZeloCheckWindow* showWindow() {
    auto* window = new ZeloCheckWindow;
    window->setAttribute(KxFrameWindow::DeleteOnDestroy);
    window->show(SW_SHOWNORMAL);
    alive_ = KxWeakRef(window);
    return window;
  }
  HWND handle(ZeloCheckWindow* window) { return window->nativeWindow()->handle(); }
  bool waitUntilGone() {
    // Serves until the weak reference clears, which happens only once the window has deleted
    // itself.
    return zelotest::serveUntil([&] { return alive_.isNull(); });
  }
  void TearDown() override {
    // kxCast yields null once the window is gone, so only a window that is still alive is closed
    // here.
    if (auto* window = kxCast<ZeloCheckWindow>(alive_.get())) window->close();
    EXPECT_TRUE(waitUntilGone());
  }

  KxApplication app_;
  KxWeakRef alive_;
};

// Positions in the native window: the window item sits inside the 5-pixel shadow margin.
TEST_F(ZeloCheckWindowTest, ElementsSitWhereTheirAnchorsPutThem) {
  ZeloCheckWindow window;
  EXPECT_EQ(window.name(), KxString(L"SetupCheckWindow"));
  EXPECT_EQ(window.windowTitle(), KxString(L"OrviZelo 安装"));
  EXPECT_EQ(window.windowIcon(), 102);
  EXPECT_FALSE(window.testAttribute(KxFrameWindow::Resizable));
  EXPECT_EQ(window.captionMode(), KxWidgetItem::Caption);
  // Expected scene rectangles in logical units. The close button's right edge, 339 + 28 = 367, is
  // the 372-unit check window's width less its 5-unit shadow.
  const struct {
    const wchar_t* name;
    double x, y, width, height;
  } rows[] = {
      {L"closeButton", 339, 7, 28, 20},
      {L"checkImage", 49, 73, 44, 44},
      {L"cancelButton", 283, 139, 74, 32},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name, row.name + wcslen(row.name)));
    KxGraphicsItem* item = findNamed(window.fullContentLayer(), row.name);
    ASSERT_NE(item, nullptr);
    const KxRectF r = item->sceneBoundingRect();
    EXPECT_DOUBLE_EQ(r.x, row.x);
    EXPECT_DOUBLE_EQ(r.y, row.y);
    EXPECT_DOUBLE_EQ(r.width, row.width);
    EXPECT_DOUBLE_EQ(r.height, row.height);
  }
  const KxRectF label = window.statusLabel()->sceneBoundingRect();
  EXPECT_DOUBLE_EQ(label.x, 116);
  EXPECT_DOUBLE_EQ(label.y, 99);
  EXPECT_EQ(window.statusLabel()->text(), KxString(L"正在检测安装环境，请稍等..."));
  EXPECT_EQ(window.cancelButton()->textItem()->text(), KxString(L"取消"));
}

TEST_F(ZeloCheckWindowTest, OutcomeMessagesTurnItIntoTheirNotice) {
  // The two outcome messages turn the label into a notice and the button into 确定. A number the
  // window does not handle, and the wizard's running message, leave the checking text and 取消 as
  // they were.
  const struct {
    const char* name;
    UINT message;
    const wchar_t* status;
    const wchar_t* button;
  } rows[] = {
      {"damaged installer", MSG_SETUP_INVALID, L"你的OrviZelo安装程序存在风险，\n请到官网下载。",
       L"确定"},
      {"installer running", MSG_SETUP_EXIST, L"OrviZelo安装程序已经在运行。", L"确定"},
      {"unused number", 1127, L"正在检测安装环境，请稍等...", L"取消"},
      {"wizard message", MSG_ZELO_RUNNING, L"正在检测安装环境，请稍等...", L"取消"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a fresh window, since a notice changes the window it lands on.
    ZeloCheckWindow* window = showWindow();
    // SendMessageW returns after the window has handled the message, so the texts can be checked
    // at once.
    SendMessageW(handle(window), row.message, 0, 0);
    EXPECT_EQ(window->statusLabel()->text(), KxString(row.status));
    EXPECT_EQ(window->cancelButton()->textItem()->text(), KxString(row.button));
    window->close();
    // Waiting here keeps the next row's showWindow from replacing alive_ while the previous window
    // still exists.
    EXPECT_TRUE(waitUntilGone());
  }
}

TEST_F(ZeloCheckWindowTest, ShowMainUIClosesTheWindow) {
  ZeloCheckWindow* window = showWindow();
  // PostMessageW only queues the message, so the test waits for the window to go.
  ASSERT_TRUE(PostMessageW(handle(window), MSG_SHOW_MAIN_UI, 0, 0));
  EXPECT_TRUE(waitUntilGone());
}

// The body is opaque from edge to edge: no seam where its stretched centre meets its borders,
// and the shadow stays outside it.
TEST_F(ZeloCheckWindowTest, BodyIsOpaqueAndUnshadedToItsEdges) {
  ZeloCheckWindow* window = showWindow();
  KxCanvas* canvas = &window->nativeWindow()->adapter()->canvas();
  // Waits until the window has painted; before that the pixel reads as zero.
  ASSERT_TRUE(zelotest::serveUntil([&] { return canvas->pixel(100, 100) != 0; }));
  // The body is the 362 x 176 rectangle inside the 5-pixel shadow margin.
  for (int x = 5; x <= 366; ++x) EXPECT_EQ(canvas->pixel(x, 100) >> 24, 0xFFu) << "x " << x;
  // x from 5 to 366 covers the body's 362 columns, and y from 5 to 180 covers its 176 rows. The
  // top byte of each pixel is its alpha.
  for (int y = 5; y <= 180; ++y) EXPECT_EQ(canvas->pixel(100, y) >> 24, 0xFFu) << "y " << y;
  EXPECT_EQ(canvas->pixel(7, 100), 0xFFFFFFFFu) << "no shadow inside the body";
  EXPECT_LT(canvas->pixel(2, 100) >> 24, 0x40u) << "the shadow, faint, outside it";
}

TEST_F(ZeloCheckWindowTest, ARealClickOnEitherButtonClosesIt) {
  for (const wchar_t* name : {L"closeButton", L"cancelButton"}) {
    SCOPED_TRACE(std::string(name, name + wcslen(name)));
    ZeloCheckWindow* window = showWindow();
    // Puts the window into a notice first, then waits for it to be visible, because clickNamed
    // clicks for real on screen.
    SendMessageW(handle(window), MSG_SETUP_EXIST, 0, 0);
    ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(window)); }));
    clickNamed(window, name);
    EXPECT_TRUE(waitUntilGone());
  }
}

}  // namespace

