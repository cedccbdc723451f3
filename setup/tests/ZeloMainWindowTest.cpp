// The installer's wizard window in this process, driven through its controls, the controller's
// messages and real keys, with a controller that records what the window asks of it.
#include "setup/windows/ZeloMainWindow.h"

#include "setup/ISetupControl.h"
#include "setup/InstallFolder.h"
#include "setup/SetupMessages.h"
#include "setup/ZeloSetupUI.h"
#include "setup/windows/FolderDialog.h"
#include "setup/windows/FinishPage.h"
#include "setup/windows/InstallingPage.h"
#include "setup/windows/LicencePanel.h"
#include "setup/windows/WelcomePage.h"
#include "setup/windows/ZeloCheckWindow.h"
#include "testing/TestSupport.h"
#include "testing/XInput.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/controls/KxScrollArea.h"
#include "ui/widgets/controls/KxScrollBar.h"
#include "ui/widgets/dialog/KxMessageBox.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/WidgetWorld.h"
#include "ui/widgets/text/KxLineEdit.h"
#include "ui/widgets/text/KxTextDocument.h"

#include "ui/core/event/KxEventDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsMarginsPixmapItem.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/object/KxWeakRef.h"
#include "ui/core/runtime/KxApplication.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/event/KxViewEventHandler.h"
#include "ui/core/event/KxWinEvents.h"
#include "ui/core/view/KxGraphicsView.h"
#include "ui/core/view/KxWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <string>

using installer::ZeloMainWindow;

namespace {

// Shown both when the free space falls short of the required space and when the controller reports
// a quit during installation.
const wchar_t kDiskError[] = L"读写磁盘发生错误，请检查磁盘空间是\n否足够以及安装目录是否具有读写权限！";

// Records the window's calls on the controller, one line each.
class RecordingControl : public ISetupControl {
 public:
  void recheck() override { record(L"recheck"); }
  void stopCheck() override { record(L"stopCheck"); }
  void setSetupPath(const InstallFolder& folder) override {
    // Records the folder's text, so tests see the path as InstallFolder holds it, trimmed for
    // instance.
    record(L"setSetupPath " + folder.text());
  }
  void forceQuit() override { record(L"forceQuit"); }
  void startDecompress(bool async) override {
    // The flag is recorded as 1 or 0, so expected lists read "startDecompress 1" for an
    // asynchronous start.
    record(std::wstring(L"startDecompress ") + (async ? L"1" : L"0"));
  }
  void stopDecompress() override { record(L"stopDecompress"); }
  void runApp() override { record(L"runApp"); }
  void setAutoRun(bool on) override { record(std::wstring(L"setAutoRun ") + (on ? L"1" : L"0")); }
  void viewReleaseNote() override { record(L"viewReleaseNote"); }
  void collectTarsel() override { record(L"collectTarsel"); }
  void openWebSite() override { record(L"openWebSite"); }
  const std::vector<std::wstring>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  void record(const std::wstring& call) { calls_.push_back(call); }
  std::vector<std::wstring> calls_;  // the window calls on the UI thread only
};

// Real input goes through the display server and back: on a loaded machine that takes a while.
constexpr DWORD kKeysMs = 15000;

// Read through fakeFreeSpace, a plain function the welcome page calls for the free megabytes.
// SetUp resets it to a million, so only tests that lower it meet a refusal.
double g_freeMB = 1e6;
double fakeFreeSpace(const std::wstring&) { return g_freeMB; }

// Builds the string from pointer and length, so the KxString needs no terminator.
std::wstring wide(const KxString& text) { return std::wstring(text.constData(), text.length()); }

class ZeloMainWindowTest : public GdiplusTest {
 protected:
  void SetUp() override {
    // The check window registers the installer's files and the "setup" library.
    ZeloCheckWindow registrations;
    g_freeMB = 1e6;
  }
  void TearDown() override {
    if (auto* window = kxCast<ZeloMainWindow>(alive_.get())) window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
    // Discards a quit code the test's window may have set, so none leaks into the next test.
    zelotest::takeQuitCode();
  }

  // A shown wizard on folder that deletes itself once closed.
  ZeloMainWindow* showWizard(const std::wstring& folder = L"T:\\OrviZelo") {
    auto* window = new ZeloMainWindow;
    window->setAttribute(KxFrameWindow::DeleteOnDestroy);
    window->welcomePage().setFreeSpaceProbe(fakeFreeSpace);
    window->welcomePage().setSetupPath(folder);
    window->setControl(&control_);
    window->show(SW_SHOWNORMAL);
    alive_ = KxWeakRef(window);
    // Real input and window rectangles need the native window on screen, so the wizard is returned
    // only once it is visible.
    EXPECT_TRUE(zelotest::serveUntil([&] { return IsWindowVisible(handle(window)); }));
    return window;
  }
  HWND handle(ZeloMainWindow* window) { return window->nativeWindow()->handle(); }
  // A real click into the folder field gives the window the keyboard.
  bool giveKeyboard(ZeloMainWindow* window) {
    // Scene coordinates are native-window coordinates here, so the point 20 units into the field
    // is offset by the window's screen rectangle; no DPI scaling is applied.
    const KxRectF field = window->welcomePage().pathEdit()->sceneBoundingRect();
    RECT frame = {};
    GetWindowRect(handle(window), &frame);
    const int x = frame.left + int(field.x + 20), y = frame.top + int(field.y + field.height / 2);
    // Moving to a nearby point first makes the second move a real motion. The window then sees the
    // pointer over the field before the button goes down.
    input::moveTo(x + 3, y + 3);
    input::moveTo(x, y);
    input::mouse(MOUSEEVENTF_LEFTDOWN);
    input::mouse(MOUSEEVENTF_LEFTUP);
    // Succeeds only once the field reports the focus, which shows that the click came back through
    // the display server.
    return zelotest::serveUntil([&] { return window->welcomePage().pathEdit()->hasFocus(); },
                                kKeysMs);
  }

  // A click as the view gets it from the window, at the item's centre.
  void click(ZeloMainWindow* window, KxGraphicsItem* item) {
    const KxRectF r = item->sceneBoundingRect();
    // The centre is truncated to whole units. The move comes first so the item sees the pointer
    // before the press and release.
    const KxPoint p = {int(r.x + r.width / 2), int(r.y + r.height / 2)};
    send<KxMouseMoveEvent>(window, p, KxMouseEvent::NoButton);
    send<KxMouseDownEvent>(window, p, KxMouseEvent::LeftButton);
    send<KxMouseUpEvent>(window, p, KxMouseEvent::LeftButton);
  }
  template <typename T>
  void send(ZeloMainWindow* window, KxPoint p, uint32_t button) {
    T event;
    event.viewPos = event.windowPos = p;
    event.button = button;
    KxEventDispatch::sendEvent(window->view(), &event);
  }

  // Through the welcome page onto the installing page.
  void install(ZeloMainWindow* window) {
    // Ticks the box directly rather than clicking it. With the default million free megabytes the
    // space check passes.
    window->welcomePage().agreementCheckbox()->setChecked(true);
    click(window, window->nextButton());
    // A fatal assertion in a helper returns from the helper only, so callers go on unless they
    // check for failure.
    ASSERT_EQ(window->currentPage(), ZeloMainWindow::Installing);
  }
  void toFinishPage(ZeloMainWindow* window) {
    install(window);
    // The message is sent, not posted, so the page has changed by the time SendMessageW returns.
    SendMessageW(handle(window), MSG_DECOMPRESS_FINISH, 0, 0);
    ASSERT_EQ(window->currentPage(), ZeloMainWindow::Finish);
  }
  std::wstring promptText(ZeloMainWindow* window) {
    // An empty string when there is no prompt lets rows compare against L"" where none should
    // appear.
    return window->prompt() ? wide(window->prompt()->textItem()->text()) : std::wstring();
  }

  KxApplication app_;
  RecordingControl control_;
  KxWeakRef alive_;
};

// Positions in the native window: the window item sits inside the 5-pixel shadow margin.
TEST_F(ZeloMainWindowTest, ElementsSitWhereTheirAnchorsPutThem) {
  ZeloMainWindow* window = showWizard();
  EXPECT_EQ(window->name(), KxString(L"SetupMainWindow"));
  EXPECT_EQ(window->windowTitle(), KxString(L"OrviZelo 安装"));
  EXPECT_FALSE(window->testAttribute(KxFrameWindow::Resizable));
  // Scene rectangles in logical units inside the 490-unit window. The close button ends at 457 +
  // 28 = 485, which is 490 less the 5-unit shadow, and the 480-unit progress bar spans the body
  // from 5 to 485.
  const struct {
    const char* name;
    KxGraphicsItem* item;
    double x, y, width, height;
  } rows[] = {
      {"close button", window->closeButton(), 457, 7, 28, 20},
      {"progress bar", window->progressBar(), 5, 55, 480, 24},
      {"cancel button", window->cancelButton(), 393, 324, 74, 32},
      {"next button", window->nextButton(), 311, 324, 74, 32},
      {"browse button", window->welcomePage().browseButton(), 416, 150, 20, 18},
      {"progress picture", window->installingPage().progressPicture(), 5, 79, 480, 246},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const KxRectF r = row.item->sceneBoundingRect();
    EXPECT_DOUBLE_EQ(r.x, row.x);
    EXPECT_DOUBLE_EQ(r.y, row.y);
    EXPECT_DOUBLE_EQ(r.width, row.width);
    EXPECT_DOUBLE_EQ(r.height, row.height);
  }
  EXPECT_EQ(wide(window->welcomePage().pathEdit()->document()->toText()), L"T:\\OrviZelo");
  // The free space keeps its right edge and the required space's centre line as it changes.
  const KxRectF required = window->welcomePage().requireLabel()->sceneBoundingRect();
  const KxRectF free = window->welcomePage().freeLabel()->sceneBoundingRect();
  EXPECT_DOUBLE_EQ(free.x + free.width, 485 - 45);
  EXPECT_DOUBLE_EQ(free.y + free.height / 2, required.y + required.height / 2);
  EXPECT_EQ(window->currentPage(), ZeloMainWindow::Welcome);
}

TEST_F(ZeloMainWindowTest, TheAgreementEnablesAndGreysTheNextButton) {
  ZeloMainWindow* window = showWizard();
  KxPushButton* next = window->nextButton();
  // The next button's text colour shows its state: grey 187 while the agreement is unticked, black
  // once it is ticked.
  const KxColor grey{187, 187, 187, 255}, black{0, 0, 0, 255};
  EXPECT_FALSE(next->isEnabled());
  EXPECT_EQ(next->textItem()->textStyle().color, grey);
  click(window, window->welcomePage().agreementCheckbox());
  EXPECT_TRUE(window->welcomePage().agreementCheckbox()->isChecked());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_EQ(next->textItem()->textStyle().color, black);
  click(window, window->welcomePage().agreementCheckbox());
  EXPECT_FALSE(next->isEnabled());
  EXPECT_EQ(next->textItem()->textStyle().color, grey);
  // A click on the disabled button neither changes the page nor reaches the controller.
  click(window, next);
  EXPECT_EQ(window->currentPage(), ZeloMainWindow::Welcome);
  EXPECT_TRUE(control_.calls().empty());
}

TEST_F(ZeloMainWindowTest, TheLicenceFoldsOutAndItsWrappedTextScrolls) {
  ZeloMainWindow* window = showWizard();
  EXPECT_FALSE(window->welcomePage().licence().area()->isVisible());
  // Clicking the agreement label, not the box, folds the licence out and back in.
  click(window, window->welcomePage().agreementLabel());
  EXPECT_TRUE(window->welcomePage().licence().area()->isVisible());
  const KxRectF text = window->welcomePage().licence().text()->sceneBoundingRect();
  // The licence text has a fixed width, so it wraps, and its wrapped height exceeds the area's
  // height; that is why the vertical scroll bar shows.
  EXPECT_DOUBLE_EQ(text.width, 480 - 12 - 20);
  EXPECT_GT(text.height, window->welcomePage().licence().area()->rect().height);
  KxScrollArea* area = window->welcomePage().licence().scrollArea();
  ASSERT_NE(area->verticalScrollBar(), nullptr);
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  click(window, window->welcomePage().agreementLabel());
  EXPECT_FALSE(window->welcomePage().licence().area()->isVisible());
}

// The wheel over the licence scrolls it by the system's lines a notch, though the licence never
// has the focus; elsewhere the wheel goes to the focused item and leaves the licence alone.
TEST_F(ZeloMainWindowTest, TheWheelScrollsTheLicenceUnderThePointer) {
  ZeloMainWindow* window = showWizard();
  // With the folder field focused, a wheel turned away from the licence goes to the field; the
  // third row relies on this.
  ASSERT_TRUE(giveKeyboard(window));
  click(window, window->welcomePage().agreementLabel());
  KxScrollArea* area = window->welcomePage().licence().scrollArea();
  KxScrollBar* bar = area->verticalScrollBar();
  ASSERT_TRUE(bar && bar->isVisible());
  UINT lines = 3;
  // If the query fails, lines keeps its preset value of 3.
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // One notch as a fraction of the scroll range. With 3 lines, a 20-unit line step and 600 units
  // of content beyond the visible height, it is 3 × 20 / 600 = 0.1.
  const double notch = lines * area->lineStep() / (area->contentHeight() - area->rect().height);
  // Keeps the notch from being so small that the row expectations could not tell a scroll from
  // none.
  ASSERT_GT(area->lineStep(), 10);
  RECT frame = {};
  GetWindowRect(handle(window), &frame);
  const KxRectF over = area->sceneBoundingRect();
  // licence lies 40 units below the top of the scroll area, on its centre line; band lies on the
  // title band, outside the licence.
  const KxPoint licence = {int(over.x + over.width / 2), int(over.y + 40)}, band = {150, 25};
  // Converts window coordinates into the screen coordinates that the xdotool command string needs.
  auto at = [&](KxPoint p) {
    return std::to_string(frame.left + p.x) + " " + std::to_string(frame.top + p.y);
  };
  // The rows run in order on one scroll bar. In X, button 5 is a wheel notch towards the user
  // (delta -120) and button 4 a notch away (+120). So the bar goes to two notches, back to one,
  // and stays at one when the wheel is over the band.
  const struct {
    const char* name;
    std::string input;
    KxPoint point;
    double delta, value;
  } rows[] = {
      {"two notches towards the user",
       "mousemove " + at({licence.x + 3, licence.y}) + " mousemove " + at(licence) +
           " click 5 click 5",
       licence, -120, 2 * notch},
      {"one notch away", "click 4", licence, 120, notch},
      {"on the title band", "mousemove " + at(band) + " click 5", band, -120, notch},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(zelotest::xdotool(row.input));
    // The window tells the wheel arrived: its last mouse event is that wheel, there.
    EXPECT_TRUE(zelotest::serveUntil(
        [&] {
          // The last wheel event must match both delta and position. This keeps the row's bar
          // check from passing on the previous row's value before this row's wheel has arrived.
          const auto* last =
              kxCast<KxMouseWheelEvent>(window->nativeWindow()->adapter()->lastMouseEvent());
          return last && last->delta == row.delta && last->windowPos.x == row.point.x &&
                 last->windowPos.y == row.point.y;
        },
        kKeysMs));
    EXPECT_TRUE(
        zelotest::serveUntil([&] { return std::fabs(bar->value() - row.value) < 1e-9; }, kKeysMs))
        << bar->value();
  }
}

// The label and the check read the same 64-bit figure: 1 GiB and more no longer wraps around.
TEST_F(ZeloMainWindowTest, RequiredSpaceOfAGibibytePayloadDoesNotWrap) {
  ZeloMainWindow* window = showWizard();
  // 34867765 bytes are about 33.25 MiB, and the label shows 133M, four times that. 1 << 30 bytes,
  // that is 1024 MiB, give 4096.
  window->welcomePage().setArchiveBytes(34867765);
  EXPECT_EQ(window->welcomePage().requireLabel()->text(), KxString(L"所需空间：133M"));
  window->welcomePage().setArchiveBytes(uint64_t(1) << 30);
  EXPECT_EQ(window->welcomePage().requiredSpace(), 4096u);
  EXPECT_EQ(window->welcomePage().requireLabel()->text(), KxString(L"所需空间：4096M"));
  g_freeMB = 4095;  // a wrapped figure would let this pass
  window->welcomePage().agreementCheckbox()->setChecked(true);
  click(window, window->nextButton());
  EXPECT_EQ(window->currentPage(), ZeloMainWindow::Welcome);
  EXPECT_EQ(promptText(window), kDiskError);
}

TEST_F(ZeloMainWindowTest, FreeSpaceBelowTheRequiredSpaceIsRefusedAndEqualPasses) {
  const struct {
    const char* name;
    double freeMB;
    int page;
  } rows[] = {
      {"one MiB short", 4095, ZeloMainWindow::Welcome},
      {"equal", 4096, ZeloMainWindow::Installing},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ZeloMainWindow* window = showWizard();
    // 4096 << 18 bytes is 1 GiB, so the required space is 4096 MiB, as in the test above. 4095
    // free is refused and exactly 4096 passes.
    window->welcomePage().setArchiveBytes(uint64_t(4096) << 18);
    g_freeMB = row.freeMB;
    window->welcomePage().agreementCheckbox()->setChecked(true);
    click(window, window->nextButton());
    EXPECT_EQ(window->currentPage(), row.page);
    // Page 0 is the welcome page: only a refusal shows the disk error, and a pass shows no prompt.
    EXPECT_EQ(promptText(window), row.page == 0 ? kDiskError : L"");
    // Each row closes its window and waits for it to be deleted before the next row shows another,
    // since alive_ follows only the newest window.
    window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
}

// The folder checked is the folder installed into: the field's text without its blanks.
TEST_F(ZeloMainWindowTest, TheFolderCheckedIsTheTrimmedFolderInstalledInto) {
  // Blanks around a valid absolute folder are trimmed before it reaches the controller. A reserved
  // device name, a relative path and blanks alone are refused.
  const struct {
    const wchar_t* field;
    const wchar_t* installed;  // null: refused as invalid
  } rows[] = {
      {L"  T:\\Games\\OrviZelo  ", L"T:\\Games\\OrviZelo"},
      {L"T:\\Games\\CON", nullptr},
      {L"relative\\folder", nullptr},
      {L"   ", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field, row.field + wcslen(row.field)));
    // control_ is shared by every row, so its calls are cleared first.
    control_.clear();
    ZeloMainWindow* window = showWizard(row.field);
    window->welcomePage().agreementCheckbox()->setChecked(true);
    click(window, window->nextButton());
    if (row.installed) {
      // A passed check makes exactly these two calls, in this order: the folder first, then an
      // asynchronous start.
      EXPECT_EQ(control_.calls(), (std::vector<std::wstring>{
                                      std::wstring(L"setSetupPath ") + row.installed,
                                      L"startDecompress 1"}));
    } else {
      // A refused folder shows this prompt and never reaches the controller.
      EXPECT_EQ(promptText(window), L"安装路径非法");
      EXPECT_TRUE(control_.calls().empty());
    }
    window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
}

TEST_F(ZeloMainWindowTest, InstallingDisablesTheButtonsAndGreysTheSystemClose) {
  ZeloMainWindow* window = showWizard();
  install(window);
  // While installing, the next button is hidden and cancel and close are disabled. The second page
  // replaces the first, and step label 1 takes style 1 while label 0 drops to 0.
  EXPECT_FALSE(window->nextButton()->isVisible());
  EXPECT_FALSE(window->cancelButton()->isEnabled());
  EXPECT_FALSE(window->closeButton()->isEnabled());
  EXPECT_FALSE(window->page(0)->isVisible());
  EXPECT_TRUE(window->page(1)->isVisible());
  EXPECT_EQ(window->stepLabel(1)->textStyle().style, 1);
  EXPECT_EQ(window->stepLabel(0)->textStyle().style, 0);
  // Besides the drawn close button, the window's system menu greys its Close entry.
  const UINT state = GetMenuState(GetSystemMenu(handle(window), FALSE), SC_CLOSE, MF_BYCOMMAND);
  EXPECT_TRUE(state & MF_GRAYED);
}

// Progress messages never move the bar back nor past 0.9 x (count - 1) / count; a count that is
// not positive (it would divide by zero) is dropped.
TEST_F(ZeloMainWindowTest, ProgressMessagesMoveTheBarOnlyForwardWithinTheirShare) {
  ZeloMainWindow* window = showWizard();
  install(window);
  // Rows run in order on one bar, so each expectation builds on the last. 5 of 10 gives 0.9 × 5 /
  // 10 = 0.45. Item 2 would give 0.18, which is lower, so the bar stays. Zero and negative counts
  // are dropped. 9 of 10 gives 0.81, the ceiling for a count of 10, so index 40 stays there. 999
  // of 1000 gives 0.8991.
  const struct {
    const char* name;
    int index, count;
    double expected;
  } rows[] = {
      {"first item of ten", 0, 10, 0},
      {"half", 5, 10, 0.45},
      {"an earlier item", 2, 10, 0.45},
      {"count zero", 3, 0, 0.45},
      {"count negative", 3, -4, 0.45},
      {"last item", 9, 10, 0.81},
      {"index past the count", 40, 10, 0.81},
      {"last of a thousand", 999, 1000, 0.8991},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SendMessageW(handle(window), MSG_DECOMPRESS_PROGRESS, WPARAM(row.index), LPARAM(row.count));
    const double value = window->progressBar()->value();
    EXPECT_FALSE(std::isnan(value));
    EXPECT_NEAR(value, row.expected, 1e-9);
  }
  // An accepted progress message has started the page's timer; the finish message stops it and
  // fills the bar.
  EXPECT_TRUE(window->installingPage().progressTimer().isActive());
  SendMessageW(handle(window), MSG_DECOMPRESS_FINISH, 0, 0);
  EXPECT_FALSE(window->installingPage().progressTimer().isActive());
  EXPECT_DOUBLE_EQ(window->progressBar()->value(), 1);
}

TEST_F(ZeloMainWindowTest, ACountOfZeroFirstLeavesTheBarAndTheTimerAlone) {
  ZeloMainWindow* window = showWizard();
  install(window);
  // A count of zero as the very first message is dropped before anything starts, so neither the
  // bar nor the timer moves.
  SendMessageW(handle(window), MSG_DECOMPRESS_PROGRESS, 0, 0);
  EXPECT_DOUBLE_EQ(window->progressBar()->value(), 0);
  EXPECT_FALSE(window->installingPage().progressTimer().isActive());
}

// The picture changes at 1/9 and 4/9 of the bar, each change logged with its three figures.
TEST_F(ZeloMainWindowTest, PicturesChangeAtOneNinthAndFourNinths) {
  ZeloMainWindow* window = showWizard();
  install(window);
  // The tail starts after install(), so only messages from the timeouts are counted.
  zelotest::LogTail tail;
  // 1/9 is about 0.111 and 4/9 about 0.444. So 0.12 is the first row past the first mark and 0.45
  // the first past the second. Each onTimeout, called directly here, also adds 0.002 to the bar,
  // capped at 1.
  const struct {
    double bar;
    double picture;
    const wchar_t* log;  // null: no change
  } rows[] = {
      {0.10, 0, nullptr},
      {0.12, 1, L"ZeloMainWindow::onTimeout, curPos=0.12, currentNum=1.00, m_lastNum=0.00"},
      {0.30, 1, nullptr},
      {0.45, 2, L"ZeloMainWindow::onTimeout, curPos=0.45, currentNum=2.00, m_lastNum=1.00"},
      {1.00, 2, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bar);
    window->progressBar()->setValue(row.bar);
    // A row without a change must add no log message, so the count before the call is kept.
    const size_t before = tail.messages().size();
    window->installingPage().onTimeout();
    EXPECT_DOUBLE_EQ(window->installingPage().lastPictureIndex(), row.picture);
    EXPECT_NEAR(window->progressBar()->value(), std::min(1.0, row.bar + 0.002), 1e-12);
    if (row.log) {
      EXPECT_EQ(tail.last(), row.log);
      EXPECT_LT(window->installingPage().progressPicture()->opacity(), 1.0) << "fading in";
    } else {
      EXPECT_EQ(tail.messages().size(), before);
    }
  }
}

// Alt+F4 on the keyboard: on the welcome page it asks, elsewhere it does nothing, and the
// window stays either way.
TEST_F(ZeloMainWindowTest, AltF4AsksOnTheWelcomePageOnlyAndNeverClosesTheWindow) {
  // One fresh window per page: 0 is welcome, 1 installing, 2 finish.
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    ZeloMainWindow* window = showWizard();
    ASSERT_TRUE(giveKeyboard(window));
    if (page == 1) install(window);
    if (page == 2) toFinishPage(window);
    int closeCommands = 0;
    // Counts the system's close commands that reach the view. The low four bits of wParam are
    // masked off because the system uses them internally.
    window->view()->handler()->listen(KxWinSysCommandEvent::staticClassInfo(),
                                      [&](KxGraphicsView*, KxEvent* e) {
                                        auto* command = static_cast<KxWinSysCommandEvent*>(e);
                                        if ((command->wParam & 0xFFF0) == SC_CLOSE) ++closeCommands;
                                      });
    // Alt down, F4 down and up, then Alt up: the key order of a real Alt+F4.
    input::key(VK_MENU, false);
    input::key(VK_F4, false);
    input::key(VK_F4, true);
    input::key(VK_MENU, true);
    // The close command arriving shows that the keys reached the window, so the prompt check that
    // follows means something.
    EXPECT_TRUE(zelotest::serveUntil([&] { return closeCommands > 0; }, kKeysMs))
        << "the system's close command";
    if (page == 0)
      EXPECT_EQ(promptText(window), L"确定要退出安装吗？");
    else
      EXPECT_EQ(window->prompt(), nullptr);
    EXPECT_FALSE(alive_.isNull());
    EXPECT_TRUE(IsWindow(handle(window)));
    window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
}

TEST_F(ZeloMainWindowTest, TheQuitPromptClosesTheWindowOnlyWhenConfirmed) {
  ZeloMainWindow* window = showWizard();
  click(window, window->cancelButton());
  ASSERT_NE(window->prompt(), nullptr);
  EXPECT_EQ(promptText(window), L"确定要退出安装吗？");
  // The prompt style: the 320 x 180 panel centred on the window body, its answers side by side.
  const struct {
    int button;
    double x, y, width, height;
  } rows[] = {
      {KxMessageBox::OkButton, 244, 241, 70, 28},
      {KxMessageBox::CancelButton, 322, 241, 70, 28},
      {KxMessageBox::CloseButton, 377, 97, 28, 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    const KxRectF r = window->prompt()->button(row.button)->sceneBoundingRect();
    EXPECT_EQ(rectText(r), rectText({row.x, row.y, row.width, row.height}));
  }
  // Cancel on the prompt dismisses it and keeps the window. The close button then asks the same
  // question, and OK there closes the window.
  click(window, window->prompt()->button(KxMessageBox::CancelButton));
  EXPECT_TRUE(zelotest::serveUntil([&] { return window->prompt() == nullptr; }));
  EXPECT_FALSE(alive_.isNull());
  click(window, window->closeButton());
  ASSERT_NE(window->prompt(), nullptr);
  click(window, window->prompt()->button(KxMessageBox::OkButton));
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
}

TEST_F(ZeloMainWindowTest, TheDiskErrorLeavesOnlyItsOkButtonWhichEndsTheInstaller) {
  ZeloMainWindow* window = showWizard();
  install(window);
  // Sent during installation, the quit message shows the disk error with only OK usable: cancel is
  // hidden and the prompt's close button is disabled.
  SendMessageW(handle(window), MSG_QUIT_SETUP, 0, 0);
  KxMessageBox* box = window->prompt();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(promptText(window), kDiskError);
  EXPECT_FALSE(box->button(KxMessageBox::CancelButton)->isVisible());
  EXPECT_FALSE(box->button(KxMessageBox::CloseButton)->isEnabled());
  const KxRectF ok = box->button(KxMessageBox::OkButton)->sceneBoundingRect();
  const KxRectF cancel = box->button(KxMessageBox::CancelButton)->sceneBoundingRect();
  // OK takes the hidden cancel button's place, with its right edge on cancel's.
  EXPECT_DOUBLE_EQ(ok.x + ok.width, cancel.x + cancel.width);
  // OK ends the installer, so the window deletes itself.
  click(window, box->button(KxMessageBox::OkButton));
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
}

TEST_F(ZeloMainWindowTest, TheRunningProductPromptContinuesOrCancelsTheInstallation) {
  // OK, labelled 继续, makes the controller force-quit and leaves no quit code. Cancel and the
  // prompt's close button both stop the extraction and quit with 0.
  const struct {
    const char* name;
    int button;
    std::vector<std::wstring> calls;
    int quitCode;
  } rows[] = {
      {"continue", KxMessageBox::OkButton, {L"forceQuit"}, zelotest::kNoQuit},
      {"cancel", KxMessageBox::CancelButton, {L"stopDecompress"}, 0},
      {"close", KxMessageBox::CloseButton, {L"stopDecompress"}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ZeloMainWindow* window = showWizard();
    install(window);
    // Drops the setSetupPath and startDecompress calls that install() made, so only the prompt's
    // answer is compared.
    control_.clear();
    SendMessageW(handle(window), MSG_ZELO_RUNNING, 0, 0);
    ASSERT_NE(window->prompt(), nullptr);
    EXPECT_EQ(wide(window->prompt()->button(KxMessageBox::OkButton)->textItem()->text()), L"继续");
    click(window, window->prompt()->button(row.button));
    EXPECT_EQ(control_.calls(), row.calls);
    EXPECT_EQ(zelotest::takeQuitCode(), row.quitCode);
    window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
}

TEST_F(ZeloMainWindowTest, FinishingRunsTheProductWhenAskedAndAlwaysSetsAutoRun) {
  // setAutoRun is called with 0 whether or not the product runs; runApp comes before it only when
  // the run box is ticked.
  const struct {
    const char* name;
    bool run;
    std::vector<std::wstring> calls;
  } rows[] = {
      {"run box checked", true, {L"runApp", L"setAutoRun 0"}},
      {"run box unchecked", false, {L"setAutoRun 0"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ZeloMainWindow* window = showWizard();
    toFinishPage(window);
    EXPECT_EQ(wide(window->cancelButton()->textItem()->text()), L"完成");
    EXPECT_TRUE(window->cancelButton()->hasFocus());
    window->finishPage().runCheckbox()->setChecked(row.run);
    control_.clear();
    click(window, window->cancelButton());
    EXPECT_EQ(control_.calls(), row.calls);
    EXPECT_EQ(zelotest::takeQuitCode(), 0);
    // Finishing hides the window without destroying it, so the test closes it itself.
    EXPECT_FALSE(IsWindowVisible(handle(window)));
    window->close();
    EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }));
  }
}

TEST_F(ZeloMainWindowTest, APickedFolderGivesItsProductFolder) {
  const struct {
    const wchar_t* picked;
    const wchar_t* path;
  } rows[] = {
      {L"D:\\Games", L"D:\\Games\\OrviZelo"},
      {L"E:\\", L"E:\\OrviZelo"},
      {L"", L""},
  };
  // The product folder is appended with one separator, none is doubled after a drive root, and an
  // empty pick stays empty.
  for (const auto& row : rows) EXPECT_EQ(installPathInFolder(row.picked), row.path);
}

// Through the real dialog, which selects the folder as it opens and confirms it.
TEST_F(ZeloMainWindowTest, BrowsingPutsThePickedFoldersProductFolderIntoTheField) {
  // A folder of its own on the prefix's quiet drive: the test drive's shared temporary folder
  // changes all the time while other test programs run beside this one, and on such a run the
  // dialog once stopped at the drive instead of reaching the folder.
  const std::wstring root = L"C:\\zelo-browse-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring games = root + L"\\Games";
  // An existing folder is accepted, so one left behind by an earlier run does not fail the test.
  ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
      << GetLastError();
  ASSERT_TRUE(CreateDirectoryW(games.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
      << GetLastError();
  // Removes the folders on every exit from the test, returns from assertions included. The
  // subfolder goes first because a folder is removed only when it is empty.
  struct RemoveAtEnd {
    std::wstring games, root;
    ~RemoveAtEnd() {
      RemoveDirectoryW(games.c_str());
      RemoveDirectoryW(root.c_str());
    }
  } removeAtEnd{games, root};
  const struct {
    std::wstring picked;
    std::wstring field;
  } rows[] = {
      {games, games + L"\\OrviZelo"},
      {L"C:\\", L"C:\\OrviZelo"},
  };
  ZeloMainWindow* window = showWizard();
  for (const auto& row : rows) {
    // The auto-pick is set just for this click and cleared at once, so no later dialog answers
    // itself.
    setFolderDialogAutoPick(row.picked);
    click(window, window->welcomePage().browseButton());
    setFolderDialogAutoPick(L"");
    EXPECT_EQ(wide(window->welcomePage().pathEdit()->document()->toText()), row.field);
    // The page's setup path follows the field, not only its displayed text.
    EXPECT_EQ(window->welcomePage().setupPath(), row.field);
  }
}

// The bridge shows the wizard on the path it is given and posts the controller's messages to it;
// its destruction takes a wizard still open with it.
TEST_F(ZeloMainWindowTest, TheBridgeShowsTheWizardOnItsPathAndPostsToIt) {
  zelotest::LogTail tail;
  // The bridge owns the wizard it shows.
  auto ui = std::make_unique<ZeloSetupUI>();
  ui->showWizard(L"T:\\A");
  EXPECT_TRUE(tail.contains(L"ZeloSetupUI::showSetupMainUI, setup path is T:\\A"));
  ZeloMainWindow* window = ui->mainWindow();
  ASSERT_NE(window, nullptr);
  const HWND native = handle(window);
  EXPECT_TRUE(IsWindowVisible(native));
  EXPECT_EQ(window->welcomePage().setupPath(), L"T:\\A");
  // The prompt appears only after the window handles the posted message, hence the wait.
  ui->onShowZeloRunning();
  EXPECT_TRUE(zelotest::serveUntil([&] { return window->prompt() != nullptr; }));
  // Destroying the bridge destroys a wizard that is still open, so its native handle is no longer
  // a window.
  ui.reset();
  EXPECT_FALSE(IsWindow(native));
}

// Keys as a keyboard gives them, one at a time, each waited for by its visible reaction.
class ZeloWizardKeysTest : public ZeloMainWindowTest {
 protected:
  // Shows the wizard with the keyboard, given to it by a real click into the folder field.
  ZeloMainWindow* showWithKeyboard() {
    ZeloMainWindow* window = showWizard();
    EXPECT_TRUE(giveKeyboard(window));
    return window;
  }
  static void tap(WORD key, bool shift = false) {
    // When asked, Shift is held around the key's press and release.
    if (shift) input::key(VK_SHIFT, false);
    input::key(key, false);
    input::key(key, true);
    if (shift) input::key(VK_SHIFT, true);
  }
  static std::wstring focused(ZeloMainWindow* window) {
    KxGraphicsItem* focus = window->ownScene()->focusItem();
    // "-" stands for no focused item.
    return focus ? wide(focus->name()) : L"-";
  }
  // Tab (or Shift+Tab) and the name of the control that took the focus.
  static std::wstring tab(ZeloMainWindow* window, bool back = false) {
    const std::wstring before = focused(window);
    tap(VK_TAB, back);
    // Waits until the focus moves. If it never does, the old name is returned and the caller's
    // comparison fails.
    zelotest::serveUntil([&] { return focused(window) != before; }, kKeysMs);
    return focused(window);
  }
};

TEST_F(ZeloWizardKeysTest, TabWalksTheWelcomePageInReadingOrderAndWraps) {
  ZeloMainWindow* window = showWithKeyboard();
  std::vector<std::wstring> walk;
  // Five Tabs from the folder field reach the browse button, the agreement box and label, and
  // cancel, then return to the field. The disabled next button is skipped.
  for (int i = 0; i < 5; ++i) walk.push_back(tab(window));
  EXPECT_EQ(walk, (std::vector<std::wstring>{L"broswerButton", L"agreementCheckbox",
                                             L"agreementLabel", L"cancelButton",
                                             L"setupPathEdit"}))
      << "a disabled \"安装\" is passed by";
  // Shift+Tab from the folder field goes back to cancel, which then shows its focused look.
  EXPECT_EQ(tab(window, true), L"cancelButton");
  EXPECT_TRUE(window->cancelButton()->background()->isFocus()) << "the focused look";
}

TEST_F(ZeloWizardKeysTest, AnInstallationByKeysAlone) {
  ZeloMainWindow* window = showWithKeyboard();
  ASSERT_EQ(tab(window), L"broswerButton");
  ASSERT_EQ(tab(window), L"agreementCheckbox");
  // Space ticks the focused box. Return on the agreement label folds the licence out, and Space
  // folds it in again.
  tap(VK_SPACE);
  ASSERT_TRUE(zelotest::serveUntil(
      [&] { return window->welcomePage().agreementCheckbox()->isChecked(); }, kKeysMs));
  ASSERT_EQ(tab(window), L"agreementLabel");
  tap(VK_RETURN);
  ASSERT_TRUE(zelotest::serveUntil(
      [&] { return window->welcomePage().licence().area()->isVisible(); }, kKeysMs));
  tap(VK_SPACE);
  ASSERT_TRUE(zelotest::serveUntil(
      [&] { return !window->welcomePage().licence().area()->isVisible(); }, kKeysMs));
  // Now enabled, the next button is on the Tab path and takes the focus after the label.
  ASSERT_EQ(tab(window), L"nextButton");
  EXPECT_TRUE(window->nextButton()->background()->isFocus());
  tap(VK_RETURN);
  ASSERT_TRUE(zelotest::serveUntil(
      [&] { return window->currentPage() == ZeloMainWindow::Installing; }, kKeysMs));
  // Keys reach the controller the same way a click does.
  EXPECT_EQ(control_.calls(), (std::vector<std::wstring>{L"setSetupPath T:\\OrviZelo",
                                                         L"startDecompress 1"}));
  SendMessageW(handle(window), MSG_DECOMPRESS_FINISH, 0, 0);
  // The finish page puts the focus on cancel, which reads 完成. Space presses it, and with the run
  // box left as it starts, the product runs before autorun is set.
  EXPECT_EQ(focused(window), L"cancelButton");
  control_.clear();
  tap(VK_SPACE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return !control_.calls().empty(); }, kKeysMs));
  EXPECT_EQ(control_.calls(), (std::vector<std::wstring>{L"runApp", L"setAutoRun 0"}));
  EXPECT_FALSE(IsWindowVisible(handle(window)));
}

// A prompt takes the focus on its safe answer, keeps Tab within its buttons, and Esc answers
// it as its close button does; the focus then goes back where it was.
TEST_F(ZeloWizardKeysTest, PromptsAreAnsweredByKeys) {
  ZeloMainWindow* window = showWithKeyboard();
  // Shift+Tab from the folder field reaches cancel, and Return on it opens the quit prompt.
  ASSERT_EQ(tab(window, true), L"cancelButton");
  tap(VK_RETURN);
  ASSERT_TRUE(zelotest::serveUntil([&] { return window->prompt() != nullptr; }, kKeysMs));
  KxMessageBox* box = window->prompt();
  // The prompt focuses its cancel answer; two Tabs cycle through OK and back to cancel.
  EXPECT_EQ(window->ownScene()->focusItem(), box->button(KxMessageBox::CancelButton));
  EXPECT_EQ(tab(window), wide(box->button(KxMessageBox::OkButton)->name()));
  EXPECT_EQ(tab(window), wide(box->button(KxMessageBox::CancelButton)->name()));
  tap(VK_ESCAPE);
  ASSERT_TRUE(zelotest::serveUntil([&] { return window->prompt() == nullptr; }, kKeysMs));
  EXPECT_FALSE(alive_.isNull());
  // The focus is back on the wizard's own cancel button, where it was before the prompt.
  EXPECT_EQ(focused(window), L"cancelButton");
  tap(VK_RETURN);
  ASSERT_TRUE(zelotest::serveUntil([&] { return window->prompt() != nullptr; }, kKeysMs));
  // Shift+Tab from cancel reaches OK, and Return on OK confirms.
  EXPECT_EQ(tab(window, true), wide(window->prompt()->button(KxMessageBox::OkButton)->name()));
  tap(VK_RETURN);
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive_.isNull(); }, kKeysMs))
      << "confirmed: the window closes";
}

}  // namespace
