// Uninstall.exe on screens of 144 and 192 DPI: its question is the 96-DPI question times the
// scale, window and buttons alike, as a screen reader reads them, and a real click at the centre
// a button reports presses it.
#include "testing/AccessTreeTool.h"
#include "testing/ScreenDpi.h"
#include "testing/TestSupport.h"
#include "testing/XInput.h"

#include <windows.h>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::TempFolder;

namespace {

const wchar_t kTitle[] = L"Zelo8 卸载";

// The uninstaller's shown window of another process; null until it shows.
HWND findQuestion() {
  HWND window = FindWindowW(L"DUI_HOST_WINDOW", kTitle);
  return window && IsWindowVisible(window) ? window : nullptr;
}

// The question as one DPI shows it: the window's size, and the buttons' accessible rectangles
// taken from the window's corner.
struct Question {
  SIZE window = {};
  RECT ok = {};
  RECT cancel = {};
};

int scaled(int logical, int dpi) { return int(std::lround(logical * dpi / 96.0)); }

class UninstallDpi : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFileW((zelotest::binFolder() + L"\\Uninstall.exe").c_str(),
                          uninstaller_.c_str(), FALSE));
  }

  // Starts the uninstaller on a screen of dpi, reads its question, then presses "取消" with a
  // real click at the centre its accessible rectangle reports: the uninstaller ends with 0.
  void readAndCancel(int dpi, Question* question) {
    HelperProcess process;
    {
      ScreenDpi screen{DWORD(dpi)};
      ASSERT_TRUE(screen.isSet());
      ASSERT_TRUE(process.start(uninstaller_, L"\"" + uninstaller_ + L"\"", false));
      // The program has read the screen's DPI once its window shows.
      ASSERT_TRUE(zelotest::waitUntil([] { return findQuestion() != nullptr; }));
    }
    HWND window = findQuestion();
    ASSERT_NE(window, nullptr);
    RECT frame = {};
    ASSERT_TRUE(GetWindowRect(window, &frame));
    question->window = {frame.right - frame.left, frame.bottom - frame.top};
    std::string tree;
    ASSERT_EQ(zelotest::runAccessTree(L"--wait 10000 \"Zelo8 卸载\"", &tree), 0) << tree;
    RECT ok = {}, cancel = {};
    ASSERT_TRUE(zelotest::accessibleRect(tree, L"确定", &ok)) << tree;
    ASSERT_TRUE(zelotest::accessibleRect(tree, L"取消", &cancel)) << tree;
    question->ok = {ok.left - frame.left, ok.top - frame.top, ok.right - frame.left,
                    ok.bottom - frame.top};
    question->cancel = {cancel.left - frame.left, cancel.top - frame.top,
                        cancel.right - frame.left, cancel.bottom - frame.top};
    ASSERT_TRUE(zelotest::xclick((cancel.left + cancel.right) / 2,
                                 (cancel.top + cancel.bottom) / 2));
    EXPECT_EQ(process.waitExit(), 0) << "the click at the reported centre pressed 取消";
  }

  TempFolder dir_{L"uninstall-dpi"};
  const std::wstring uninstaller_ = dir_ / L"Uninstall.exe";
};

void expectScaled(const RECT& device, const RECT& logical, int dpi) {
  EXPECT_EQ(device.left, scaled(logical.left, dpi));
  EXPECT_EQ(device.top, scaled(logical.top, dpi));
  EXPECT_EQ(device.right - device.left, scaled(logical.right - logical.left, dpi));
  EXPECT_EQ(device.bottom - device.top, scaled(logical.bottom - logical.top, dpi));
}

}  // namespace

TEST_F(UninstallDpi, QuestionAndButtonsAreTheLogicalOnesTimesTheScale) {
  Question logical;
  ASSERT_NO_FATAL_FAILURE(readAndCancel(96, &logical));
  for (int dpi : {144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    Question device;
    ASSERT_NO_FATAL_FAILURE(readAndCancel(dpi, &device));
    EXPECT_EQ(device.window.cx, scaled(logical.window.cx, dpi));
    EXPECT_EQ(device.window.cy, scaled(logical.window.cy, dpi));
    {
      SCOPED_TRACE("确定");
      expectScaled(device.ok, logical.ok, dpi);
    }
    {
      SCOPED_TRACE("取消");
      expectScaled(device.cancel, logical.cancel, dpi);
    }
  }
}
