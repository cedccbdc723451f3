/*
 * Tests the bridge end to end: a real frame window with one button painted in a known colour is
 * shown, and an external access-tree tool reads and presses it from another process. Other tests
 * drive the application's accessible interface directly, and check that a window whose scene has
 * no frame window leaves WM_GETOBJECT to the system.
 */
#include "ui/access/KxAccessBridge.h"
#include "ui/access/KxAccessibleFactory.h"
#include "ui/access/KxAccessibleInterface.h"
#include "ui/access/tests/AccessWorld.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvents.h"
#include "ui/core/item/KxGraphicsRectItem.h"
#include "ui/core/tests/LiveWindow.h"
#include "ui/core/tests/PixelNear.h"
#include "ui/core/tests/UiLoopFixtures.h"
#include "ui/core/view/KxWindow.h"
#include "ui/core/view/KxWindowAdapter.h"

#include "testing/AccessTreeTool.h"
#include "testing/TestSupport.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits the tool's output at newlines; a trailing newline adds no empty line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

using zelotest::utf8;

// A shown frame window with one push button drawn in a colour of its own.
class KxAccessBridgeTest : public AccessTest {
 protected:
  static constexpr KxColor kButtonColour = {30, 160, 60, 255};
  // A unique title, so the tool's title search matches only this test's window.
  const std::wstring title_ = zelotest::uniqueName(L"Access World ");
  KxPushButton* install_ = nullptr;

  // Shows the window without activating it, then waits until the button's middle pixel is painted.
  // Returns false when serveUntil gives up.
  bool showWindow() {
    window_.setWindowTitle(title_.c_str());
    window_.setGeometry(0, 0, 320, 200);
    install_ = button(L"Install", 60, 80, 100, 30);
    auto* face = new KxGraphicsRectItem(install_);
    face->setGeometry(0, 0, 100, 30);
    face->setColor(kButtonColour);
    window_.show(SW_SHOWNOACTIVATE);
    // The button's middle: the shadow margin, its place in the window, half its size.
    const int middleX = window_.shadowMargin() + 60 + 50;
    const int middleY = window_.shadowMargin() + 80 + 15;
    // A nonzero pixel means something has been drawn there; canvasPixel reads 0 until then, and
    // also when there is no native window or adapter.
    return zelotest::serveUntil([&] { return canvasPixel(middleX, middleY) != 0; });
  }

  uint32_t canvasPixel(int x, int y) {
    KxWindow* native = window_.nativeWindow();
    return native && native->adapter() ? native->adapter()->canvas().pixel(x, y) : 0;
  }
};

TEST_F(KxAccessBridgeTest, ScreenReaderInAnotherProcessReadsTheWindowAndFindsTheButton) {
  ASSERT_TRUE(showWindow());
  std::string output;
  ASSERT_EQ(zelotest::runAccessTree(L"\"" + title_ + L"\"", &output), 0) << output;
  const auto all = lines(output);
  ASSERT_FALSE(all.empty());
  // The first line is the window itself, at column 0, named by its title.
  EXPECT_EQ(all[0].find("role=10 name=\"" + utf8(title_) + "\""), 0u) << all[0];
  const std::string* buttonLine = nullptr;
  for (const auto& line : all)
    if (line.find("role=43 name=\"Install\"") != std::string::npos) buttonLine = &line;
  ASSERT_NE(buttonLine, nullptr) << output;
  // Two spaces of indent put the button directly under the window, with the plain items between
  // them skipped.
  EXPECT_EQ(buttonLine->find("  role=43"), 0u) << "one level below the window";
  long x = 0, y = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(buttonLine->c_str() + buttonLine->find("rect="), "rect=%ld,%ld,%ld,%ld",
                        &x, &y, &width, &height),
            4)
      << *buttonLine;
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 30);
  RECT frame = {};
  GetWindowRect(window_.nativeWindow()->handle(), &frame);
  // The reported rect is in screen coordinates, so subtracting the native window's top-left gives
  // a canvas position. For example, a button at screen 160,130 in a window at 100,50 is read at
  // canvas 110,95.
  const uint32_t inside = canvasPixel(x - frame.left + width / 2, y - frame.top + height / 2);
  EXPECT_TRUE(pixelNear(inside, kButtonColour.toArgb()))
      << "the button is drawn where the reader was told it is";
}

TEST_F(KxAccessBridgeTest, PressingTheButtonFromAnotherProcessClicksIt) {
  ASSERT_TRUE(showWindow());
  int clicks = 0;
  install_->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                              [&](KxRttiObject*, KxEvent*) { ++clicks; });
  std::string output;
  // Exit code 0 means the tool pressed the button, and the click then reaches the listener in this
  // process.
  EXPECT_EQ(zelotest::runAccessTree(L"\"" + title_ + L"\" --press Install", &output), 0) << output;
  EXPECT_EQ(clicks, 1);
  // The tool's exit codes 4 and 2 stand for the missing element and the missing window, as the
  // messages name them.
  EXPECT_EQ(zelotest::runAccessTree(L"\"" + title_ + L"\" --press Missing", &output), 4) << "no such element";
  EXPECT_EQ(zelotest::runAccessTree(L"--wait 0 \"" + title_ + L" gone\"", &output), 2) << "no such window";
}

TEST_F(KxAccessBridgeTest, ApplicationHasItsShownWindowsAsChildren) {
  auto application = KxAccessibleFactory::accessibleFor(&app_);
  // Frame windows are found only through native windows, so before show there are none.
  EXPECT_EQ(application->childCount(), 0) << "no native window yet";
  ASSERT_TRUE(showWindow());
  ASSERT_EQ(application->childCount(), 1);
  EXPECT_EQ(application->child(1), &window_);
  EXPECT_EQ(application->actionName(), KxString(L"Activate"));
  EXPECT_EQ(application->actionDescription(), KxString(L"Activates the program's main window"));
}

// The first value is the active window's title, the second the program's folder.
TEST_F(KxAccessBridgeTest, ApplicationValuesAreTheActiveTitleAndTheProgramFolder) {
  auto application = KxAccessibleFactory::accessibleFor(&app_);
  ASSERT_TRUE(showWindow());
  // The first value follows the active window, so this window is made active first.
  SetActiveWindow(window_.nativeWindow()->handle());
  EXPECT_EQ(application->value(KxAccessibleInterface::FirstValue), window_.windowTitle());
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  // Cuts at the last backslash to keep the folder, then turns backslashes into slashes to match
  // the form of the bin: path.
  folder.resize(folder.find_last_of(L'\\'));
  for (wchar_t& c : folder)
    if (c == L'\\') c = L'/';
  const KxString second = application->value(KxAccessibleInterface::SecondValue);
  EXPECT_EQ(std::wstring(second.constData(), second.length()), folder);
}

// The frame window's item was taken from the scene without looking: a window whose scene
// has none must leave the request to the system.
TEST(KxAccessBridgeWindowTest, ObjectRequestWithoutAFrameWindowIsLeftUnhandled) {
  BridgeFirst bridge;
  LiveWindow w;
  w.scene.setRole(KxGraphicsScene::FrameWindowRole, nullptr);
  ASSERT_TRUE(w.show());
  // A zero answer to WM_GETOBJECT means no object was returned, for the client id and the window
  // id alike.
  EXPECT_EQ(SendMessageW(w.handle(), WM_GETOBJECT, 0, OBJID_CLIENT), 0);
  EXPECT_EQ(SendMessageW(w.handle(), WM_GETOBJECT, 0, OBJID_WINDOW), 0) << "not the client";
  // Clears the adapter's object hook so it does not outlive this test.
  KxWindowAdapter::setObjectHook(nullptr);
}

}  // namespace
