// The uninstaller's two windows in this process: their element trees, the prompt's round trip
// with a real controller and real clicks, and the main window's progress.
#include "install/InstallerLock.h"
#include "uninstall/windows/ZeloMainWindow.h"
#include "uninstall/windows/ZeloPromptWindow.h"

#include "testing/AccessTreeTool.h"
#include "testing/TestSupport.h"
#include "uninstall/UninstallMessages.h"
#include "uninstall/ZeloProcessChecker.h"
#include "uninstall/ZeloUninstallControl.h"
#include "uninstall/ZeloUninstallCore.h"
#include "uninstall/ZeloUninstallUI.h"
#include "uninstall/tests/RecordingUninstallUI.h"
#include "uninstall/tests/UninstallFixtures.h"

#include "ui/access/KxAccessBridge.h"

#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/FrameWindowInput.h"

#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/runtime/KxPostedData.h"
#include "ui/core/runtime/KxTimerService.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/tests/PixelNear.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

using uninstaller::ZeloMainWindow;

namespace {

std::string narrow(const wchar_t* text) { return std::string(text, text + wcslen(text)); }

HWND handle(KxFrameWindow* window) {
  KxWindow* native = window->nativeWindow();
  return native ? native->handle() : nullptr;
}

// True while a progress message to window waits in this thread's queue.
bool progressPending(KxFrameWindow* window) {
  MSG msg;
  return PeekMessageW(&msg, handle(window), MSG_UNINST_PROGRESS, MSG_UNINST_PROGRESS,
                      PM_NOREMOVE) != FALSE;
}

// Real keys, to the window made foreground first.
bool takeKeys(KxFrameWindow* window) {
  SetForegroundWindow(handle(window));
  return zelotest::serveUntil([&] { return GetForegroundWindow() == handle(window); });
}

void tap(WORD key) {
  input::key(key, false);
  input::key(key, true);
}

KxGraphicsItem* focusOf(KxFrameWindow* window) { return window->ownScene()->focusItem(); }

struct Placement {
  const wchar_t* name;
  double x, y, width, height;
};

void expectPlacements(KxFrameWindow* window, const Placement* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(narrow(rows[i].name));
    KxGraphicsItem* item = findNamed(window->fullContentLayer(), rows[i].name);
    ASSERT_NE(item, nullptr);
    const KxRectF r = item->sceneBoundingRect();
    EXPECT_DOUBLE_EQ(r.x, rows[i].x);
    EXPECT_DOUBLE_EQ(r.y, rows[i].y);
    EXPECT_DOUBLE_EQ(r.width, rows[i].width);
    EXPECT_DOUBLE_EQ(r.height, rows[i].height);
  }
}

// GDI+ for the suite, as the framework's own window tests start it.
struct GdiplusSuite : GdiplusTest {
  static void start() { SetUpTestSuite(); }
  static void stop() { TearDownTestSuite(); }
};

class UninstallWindowsTest : public uninstalltest::UninstallTest {
 protected:
  static void SetUpTestSuite() {
    KxAccessBridge::install();  // before the applications, which register its interfaces
    GdiplusSuite::start();
  }
  static void TearDownTestSuite() { GdiplusSuite::stop(); }

  // Shows window, which deletes itself once closed.
  template <typename Window>
  Window* show(Window* window) {
    window->setAttribute(KxFrameWindow::DeleteOnDestroy);
    window->show(SW_SHOWNORMAL);
    alive_ = KxWeakRef(window);
    return window;
  }
  bool waitUntilGone() {
    return zelotest::serveUntil([&] { return alive_.isNull(); }, 10000);
  }
  void TearDown() override {
    if (auto* window = kxCast<KxFrameWindow>(alive_.get())) window->close();
    EXPECT_TRUE(waitUntilGone());
    uninstalltest::UninstallTest::TearDown();
  }

  KxApplication app_;
  KxWeakRef alive_;
};

// The bridge, counting the reports it passes on.
class CountingUninstallUI : public ZeloUninstallUI {
 public:
  void productRunning() override {
    ++running;
    ZeloUninstallUI::productRunning();
  }
  void closePrompt() override {
    ++ready;
    ZeloUninstallUI::closePrompt();
  }
  std::atomic<int> running{0};
  std::atomic<int> ready{0};
};

// A first run from an application folder whose "Uninstall.exe" is the recording helper, so that
// the relocated copy records how it was started.
class PromptRoundTrip : public UninstallWindowsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFileW(zelotest::recorderProgram().c_str(), (app_ / L"Uninstall.exe").c_str(),
                          FALSE));
    UninstallPaths paths = this->paths();
    paths.executable = app_ / L"Uninstall.exe";
    auto ui = std::make_unique<CountingUninstallUI>();
    ui_ = ui.get();
    control_ = std::make_unique<ZeloUninstallControl>(std::move(ui), paths);
    control_->uninstall(L"\"" + app_ / L"Uninstall.exe" + L"\"");
    prompt_ = ui_->promptWindow();
    ASSERT_NE(prompt_, nullptr);
    alive_ = KxWeakRef(prompt_);
    ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(prompt_)) != FALSE; }));
  }
  void TearDown() override {
    UninstallWindowsTest::TearDown();
    control_.reset();  // joins the checker
  }
  // Waits for the prompt to come back in the running state after running reports in all.
  bool backInRunningState(int reports) {
    return zelotest::serveUntil(
        [&] {
          return ui_->running.load() == reports && !alive_.isNull() &&
                 IsWindowVisible(handle(prompt_)) &&
                 prompt_->state() == ZeloPromptWindow::RunningState;
        },
        10000);
  }
  std::vector<std::wstring> copies() const { return uninstalltest::relocatedCopies(dataRoot()); }

  zelotest::TempFolder app_{L"app"};
  CountingUninstallUI* ui_ = nullptr;
  std::unique_ptr<ZeloUninstallControl> control_;
  ZeloPromptWindow* prompt_ = nullptr;
};

}  // namespace

// Positions in the native window: the window item sits inside the 5-pixel shadow margin.
TEST_F(UninstallWindowsTest, PromptElementsSitWhereTheirAnchorsPutThem) {
  ZeloPromptWindow window;
  EXPECT_EQ(window.name(), KxString(L"UninstPromptWindow"));
  EXPECT_EQ(window.classInfo()->name(), KxString(L"ZeloPromptWindow"));
  EXPECT_EQ(window.windowTitle(), KxString(L"Zelo8 卸载"));
  EXPECT_EQ(window.windowIcon(), 101);
  EXPECT_FALSE(window.testAttribute(KxFrameWindow::Resizable));
  EXPECT_EQ(window.captionMode(), KxWidgetItem::Caption);
  const Placement rows[] = {
      {L"background", 5, 5, 346, 206},   {L"closeButton", 321, 5, 30, 30},
      {L"minimumButton", 291, 5, 30, 30}, {L"cancelButton", 191, 141, 90, 30},
      {L"okButton", 81, 141, 90, 30},
  };
  expectPlacements(&window, rows, std::size(rows));
  const KxRectF confirm = findNamed(window.fullContentLayer(), L"uninstallLabel")->sceneBoundingRect();
  EXPECT_DOUBLE_EQ(confirm.x, 121);
  EXPECT_DOUBLE_EQ(confirm.y, 89);
  const KxRectF running = findNamed(window.fullContentLayer(), L"retryLabel")->sceneBoundingRect();
  EXPECT_DOUBLE_EQ(running.x, 58);
  EXPECT_DOUBLE_EQ(running.y, 59);
  EXPECT_EQ(window.state(), ZeloPromptWindow::ConfirmState);
  EXPECT_TRUE(window.confirmPage()->isVisible());
  EXPECT_FALSE(window.runningPage()->isVisible());
  EXPECT_EQ(window.okButton()->textItem()->text(), KxString(L"确定"));
}

TEST_F(UninstallWindowsTest, MainElementsSitWhereTheirAnchorsPutThem) {
  ZeloMainWindow window;
  EXPECT_EQ(window.name(), KxString(L"UninstMainWindow"));
  EXPECT_EQ(window.classInfo()->name(), KxString(L"ZeloMainWindow"));
  EXPECT_EQ(window.windowTitle(), KxString(L"Zelo8 卸载"));
  EXPECT_EQ(window.captionMode(), KxWidgetItem::Caption);
  const Placement rows[] = {
      {L"closeButton", 503, 5, 30, 30},
      {L"progressBar", 81, 299, 376, 2},
      {L"sureButton", 215, 263, 90, 30},
  };
  expectPlacements(&window, rows, std::size(rows));
  const KxRectF picture = window.progressPicture()->sceneBoundingRect();
  EXPECT_DOUBLE_EQ(picture.x, 190);
  EXPECT_DOUBLE_EQ(picture.y, 47);
  EXPECT_FALSE(window.closeButton()->isEnabled());
  EXPECT_FALSE(window.sureButton()->isVisible());
  EXPECT_FALSE(window.sureButton()->isEnabled());
  EXPECT_TRUE(window.creepTimer().isActive());
  EXPECT_EQ(window.creepTimer().interval(), 300);
}

// The prompt keeps its size; the running state's taller geometry is taken back at once.
TEST_F(UninstallWindowsTest, PromptKeepsItsSizeThroughResizesAndTheRunningState) {
  ZeloPromptWindow* window = show(new ZeloPromptWindow);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(window)) != FALSE; }));
  RECT r = {};
  GetWindowRect(handle(window), &r);
  SetWindowPos(handle(window), nullptr, r.left, r.top, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
  window->setState(ZeloPromptWindow::RunningState);
  ASSERT_TRUE(zelotest::serveUntil([&] {
    RECT now = {};
    GetWindowRect(handle(window), &now);
    return now.right - now.left == 356 && now.bottom - now.top == 216;
  }));
  EXPECT_FALSE(window->confirmPage()->isVisible());
  EXPECT_TRUE(window->runningPage()->isVisible());
  EXPECT_EQ(window->okButton()->textItem()->text(), KxString(L"重试"));
}

// Each tick of the timer, sent as the service window receives it, adds 0.01; nothing goes past
// the end. No message is pumped in between, so no real tick interferes.
TEST_F(UninstallWindowsTest, BarCreepsByAHundredthPerTickAndStopsAtTheEnd) {
  ZeloMainWindow window;
  auto tick = [&] {
    SendMessageW(KxTimerService::instance().window(), WM_TIMER, window.creepTimer().id(), 0);
  };
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_NEAR(window.progressBar()->value(), 0.03, 1e-9);
  for (int i = 0; i < 120; ++i) tick();
  EXPECT_DOUBLE_EQ(window.progressBar()->value(), 1.0);
}

TEST_F(UninstallWindowsTest, ProgressMessagesOnlyRaiseTheBar) {
  ZeloMainWindow* window = show(new ZeloMainWindow);
  window->creepTimer().stop();  // only the messages move the bar here
  for (WPARAM done : {400, 200, 765}) {
    ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_PROGRESS, done, 1000));
    ASSERT_TRUE(zelotest::serveUntil([&] { return !progressPending(window); }));
  }
  EXPECT_DOUBLE_EQ(window->progressBar()->value(), 0.765);
  // The fill is drawn whole: blue from its left end to its right end, none past it.
  KxCanvas* canvas = &window->nativeWindow()->adapter()->canvas();
  const KxRectF fill = window->progressBar()->fillItem()->sceneBoundingRect();
  const int last = int(fill.x + fill.width) - 1;
  ASSERT_TRUE(
      zelotest::serveUntil([&] { return pixelNear(canvas->pixel(last, 299), 0xFF2B7CE9u); }));
  for (int x = int(fill.x); x < int(fill.x + fill.width); x += 10)
    EXPECT_TRUE(pixelNear(canvas->pixel(x, 299), 0xFF2B7CE9u)) << "x " << x;
}

// Neither a progress message that arrives after the finish nor a tick takes the bar off its end.
TEST_F(UninstallWindowsTest, LateProgressCannotMoveTheBarBelowItsEnd) {
  ZeloMainWindow* window = show(new ZeloMainWindow);
  zelotest::LogTail tail;
  ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_FINISH, 0, 0));
  ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_PROGRESS, 3, 10));
  ASSERT_TRUE(zelotest::serveUntil([&] { return !progressPending(window); }));
  EXPECT_TRUE(window->isFinished());
  EXPECT_DOUBLE_EQ(window->progressBar()->value(), 1.0);
  EXPECT_FALSE(window->creepTimer().isActive());
  window->creepTimer().emitTimeout();
  EXPECT_DOUBLE_EQ(window->progressBar()->value(), 1.0);
  EXPECT_TRUE(tail.contains(L"Clean finish, stop timer."));
}

// The finish swaps the bar for the button, which a real click then uses to close the window;
// before it the close button does nothing.
TEST_F(UninstallWindowsTest, FinishSwapsTheBarForTheButtonThatClosesTheWindow) {
  ZeloMainWindow* window = show(new ZeloMainWindow);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(window)) != FALSE; }));
  clickNamed(window, L"closeButton");
  ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_FINISH, 0, 0));
  ASSERT_TRUE(zelotest::serveUntil([&] { return window->isFinished(); }));
  ASSERT_FALSE(alive_.isNull()) << "closed before the finish";
  EXPECT_FALSE(window->progressBar()->isVisible());
  EXPECT_TRUE(window->closeButton()->isEnabled());
  EXPECT_TRUE(window->sureButton()->isVisible());
  EXPECT_TRUE(window->sureButton()->isEnabled());
  EXPECT_EQ(window->progressPicture()->pixmap().width(), 162);  // uninstall_done.png
  clickNamed(window, L"sureButton");
  EXPECT_TRUE(waitUntilGone());
}

TEST_F(PromptRoundTrip, OkWithTheProductStoppedClosesThePromptAndStartsTheCopy) {
  clickNamed(prompt_, L"okButton");
  ASSERT_TRUE(waitUntilGone());
  EXPECT_EQ(ui_->running.load(), 0);
  EXPECT_EQ(control_->exitCode(0), 0);  // the loop would end here: the run relocates
  const std::vector<std::wstring> started = copies();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(uninstalltest::waitForFile(started[0] + L"\\uninstall.exe.record"));
}

TEST_F(PromptRoundTrip, CancelOrCloseEndsTheRunWithNothingChanged) {
  for (const wchar_t* name : {L"cancelButton", L"closeButton"}) {
    SCOPED_TRACE(narrow(name));
    if (alive_.isNull()) SetUp();
    clickNamed(prompt_, name);
    ASSERT_TRUE(waitUntilGone());
    EXPECT_FALSE(control_->core().processChecker().isRunning());
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(zelotest::pathExists(app_ / L"Uninstall.exe"));
  }
}

// While an installer holds the lock the question says so and nothing is removed; once the
// installer has ended, the retry goes through.
TEST_F(PromptRoundTrip, RunningInstallerKeepsTheRemovalWaitingUntilItHasEnded) {
  zelotest::HelperProcess installer;
  ASSERT_TRUE(installer.start(zelotest::helperProgram(),
                              std::wstring(L"helper hold-mutex ") + InstallerLock::kMutexName,
                              true));
  clickNamed(prompt_, L"okButton");
  ASSERT_TRUE(zelotest::serveUntil(
      [&] {
        return !alive_.isNull() && IsWindowVisible(handle(prompt_)) &&
               prompt_->state() == ZeloPromptWindow::InstallerRunningState;
      },
      10000));
  EXPECT_TRUE(prompt_->installerRunningPage()->isVisible());
  EXPECT_FALSE(prompt_->runningPage()->isVisible());
  EXPECT_EQ(prompt_->okButton()->textItem()->text(), KxString(L"重试"));
  EXPECT_TRUE(copies().empty());

  installer.kill();
  ASSERT_TRUE(zelotest::waitUntil([] { return !uninstalltest::installerLockExists(); }));
  clickNamed(prompt_, L"okButton");
  ASSERT_TRUE(waitUntilGone());
  EXPECT_EQ(control_->exitCode(0), 0);  // the loop would end here: the run relocates
  ASSERT_EQ(copies().size(), 1u);
}

// Each retry while the product runs brings the running text back, and stops the run that was
// parked before it: never two runs report to the window. Once the product has ended, the retry
// goes through.
TEST_F(PromptRoundTrip, RetryReturnsToTheRunningTextUntilTheProductHasEnded) {
  ASSERT_TRUE(CopyFileW(zelotest::helperProgram().c_str(), (app_ / L"Zelo.exe").c_str(), FALSE));
  zelotest::HelperProcess product;
  ASSERT_TRUE(product.start(app_ / L"Zelo.exe", L"Zelo.exe sleep 60000", false));
  ASSERT_TRUE(zelotest::waitUntil(
      [&] { return ZeloProcessChecker::isProductRunning(app_.path() + L"\\"); }));

  clickNamed(prompt_, L"okButton");
  ASSERT_TRUE(backInRunningState(1));
  EXPECT_EQ(prompt_->okButton()->textItem()->text(), KxString(L"重试"));
  for (int retry = 2; retry <= 3; ++retry) {
    ZeloProcessChecker& checker = control_->core().processChecker();
    // Held open, the parked run's thread keeps its id while the test looks at it.
    HANDLE parked = OpenThread(SYNCHRONIZE, FALSE, checker.threadId());
    ASSERT_NE(parked, nullptr);
    clickNamed(prompt_, L"okButton");
    EXPECT_TRUE(backInRunningState(retry));
    EXPECT_EQ(WaitForSingleObject(parked, 0), WAIT_OBJECT_0) << "the parked run still runs";
    EXPECT_NE(checker.threadId(), GetThreadId(parked));
    CloseHandle(parked);
    EXPECT_EQ(ui_->ready.load(), 0);
    EXPECT_TRUE(copies().empty());
  }

  product.kill();
  ASSERT_TRUE(zelotest::waitUntil(
      [&] { return !ZeloProcessChecker::isProductRunning(app_.path() + L"\\"); }));
  clickNamed(prompt_, L"okButton");
  ASSERT_TRUE(waitUntilGone());
  EXPECT_EQ(ui_->running.load(), 3);
  EXPECT_EQ(ui_->ready.load(), 1);
  EXPECT_EQ(control_->exitCode(0), 0);  // the loop would end here: the run relocates
  const std::vector<std::wstring> started = copies();
  ASSERT_EQ(started.size(), 1u);
  // The copy must be done before its folder can go.
  EXPECT_TRUE(uninstalltest::waitForFile(started[0] + L"\\uninstall.exe.record"));
}

// The answer has the focus and shows it; Tab walks the two buttons and Enter answers.
TEST_F(PromptRoundTrip, TabWalksTheButtonsAndEnterConfirms) {
  ASSERT_TRUE(takeKeys(prompt_));
  KxPushButton* ok = prompt_->okButton();
  auto* cancel = static_cast<KxPushButton*>(findNamed(prompt_->fullContentLayer(), L"cancelButton"));
  ASSERT_EQ(focusOf(prompt_), ok);
  EXPECT_EQ(ok->background()->currentSlot(), KxGraphicsFrameItem::FocusSlot);
  tap(VK_TAB);
  ASSERT_TRUE(zelotest::serveUntil([&] { return focusOf(prompt_) == cancel; }));
  EXPECT_EQ(cancel->background()->currentSlot(), KxGraphicsFrameItem::FocusSlot);
  EXPECT_EQ(ok->background()->currentSlot(), KxGraphicsFrameItem::NormalSlot);
  tap(VK_TAB);
  ASSERT_TRUE(zelotest::serveUntil([&] { return focusOf(prompt_) == ok; }));
  tap(VK_RETURN);
  ASSERT_TRUE(waitUntilGone());
  EXPECT_EQ(control_->exitCode(0), 0);  // the loop would end here: the run relocates
  const std::vector<std::wstring> started = copies();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(uninstalltest::waitForFile(started[0] + L"\\uninstall.exe.record"));
}

TEST_F(PromptRoundTrip, EscapeEndsTheRunLikeTheCloseButton) {
  ASSERT_TRUE(takeKeys(prompt_));
  tap(VK_ESCAPE);
  ASSERT_TRUE(waitUntilGone());
  EXPECT_FALSE(control_->core().processChecker().isRunning());
  EXPECT_TRUE(copies().empty());
}

// Until the finish the close button, and so Esc, is disabled; after it the finish button has
// the focus, and Space, Enter or Esc closes the window.
TEST_F(UninstallWindowsTest, AfterTheFinishTheKeyboardClosesTheMainWindow) {
  for (WORD key : {VK_SPACE, VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    ZeloMainWindow* window = show(new ZeloMainWindow);
    EXPECT_EQ(window->accelerator(VK_ESCAPE), window->closeButton());
    EXPECT_FALSE(window->closeButton()->isEnabled());
    ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_FINISH, 0, 0));
    ASSERT_TRUE(zelotest::serveUntil([&] { return window->isFinished(); }));
    EXPECT_EQ(focusOf(window), window->sureButton());
    ASSERT_TRUE(takeKeys(window));
    tap(key);
    EXPECT_TRUE(waitUntilGone());
  }
}

namespace {

// The tree of the uninstaller's window in this process, with what in it has no name.
void expectEveryControlNamed(const char* state) {
  std::string tree;
  ASSERT_EQ(zelotest::runAccessTree(L"--wait 10000 \"Zelo8 卸载\"", &tree), 0) << state;
  EXPECT_NE(tree.find("role=43 "), std::string::npos) << state << ": no buttons read\n" << tree;
  EXPECT_EQ(zelotest::unnamedControls(tree), std::vector<std::string>{}) << state << "\n" << tree;
}

}  // namespace

// What a screen reader finds: every control it can press or focus has a name (the title bar's
// buttons as in the installer's windows), in every state of both windows.
TEST_F(UninstallWindowsTest, EveryControlOfEveryStateHasAName) {
  ZeloPromptWindow* prompt = show(new ZeloPromptWindow);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(prompt)) != FALSE; }));
  expectEveryControlNamed("the question");
  prompt->setState(ZeloPromptWindow::RunningState);
  expectEveryControlNamed("the product running");
  prompt->setState(ZeloPromptWindow::InstallerRunningState);
  expectEveryControlNamed("an installer running");
  std::string tree;
  ASSERT_EQ(zelotest::runAccessTree(L"--wait 10000 \"Zelo8 卸载\"", &tree), 0);
  EXPECT_NE(tree.find("role=43 name=\"关闭\""), std::string::npos) << tree;
  EXPECT_NE(tree.find("role=43 name=\"最小化\""), std::string::npos) << tree;
  prompt->close();
  ASSERT_TRUE(waitUntilGone());

  ZeloMainWindow* window = show(new ZeloMainWindow);
  ASSERT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(window)) != FALSE; }));
  expectEveryControlNamed("the removal");
  ASSERT_TRUE(PostMessageW(handle(window), MSG_UNINST_FINISH, 0, 0));
  ASSERT_TRUE(zelotest::serveUntil([&] { return window->isFinished(); }));
  expectEveryControlNamed("its finish");
}
