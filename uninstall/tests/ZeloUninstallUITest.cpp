#include "uninstall/ZeloUninstallUI.h"

#include "uninstall/UninstallMessages.h"
#include "uninstall/windows/UninstallProgressData.h"

#include "ui/core/runtime/KxPostedData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Posted {
  HWND window;
  UINT message;
  LPARAM lParam;
};
std::vector<Posted> g_posted;

LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= MSG_UNINST_RUNNING && message <= MSG_UNINST_FINISH)
    g_posted.push_back({window, message, lParam});
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND messageWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = recordingProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZeloUninstallUITestWindow";
  RegisterClassW(&wc);
  return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         wc.hInstance, nullptr);
}

}  // namespace

TEST(ZeloUninstallUI, PostsEachMessageToItsWindow) {
  HWND prompt = messageWindow();
  HWND main = messageWindow();
  ZeloUninstallUI ui;
  ui.setPromptWindowHandle(prompt);
  ui.setMainWindowHandle(main);
  g_posted.clear();
  ui.productRunning();
  ui.closePrompt();
  ui.progress(50, 200);
  ui.finished();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  ASSERT_EQ(g_posted.size(), 4u);
  EXPECT_EQ(g_posted[0].window, prompt);
  EXPECT_EQ(g_posted[0].message, static_cast<UINT>(MSG_UNINST_RUNNING));
  EXPECT_EQ(g_posted[1].window, prompt);
  EXPECT_EQ(g_posted[1].message, static_cast<UINT>(MSG_UNINST_CLOSE_PROMPT));
  EXPECT_EQ(g_posted[2].window, main);
  EXPECT_EQ(g_posted[2].message, static_cast<UINT>(MSG_UNINST_PROGRESS));
  std::unique_ptr<KxPostedData> data = kxTakePostedData(g_posted[2].lParam);  // the receiver's
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<UninstallProgressData*>(data.get())->share, 0.25);
  EXPECT_EQ(g_posted[3].message, static_cast<UINT>(MSG_UNINST_FINISH));
  DestroyWindow(prompt);
  DestroyWindow(main);
}

TEST(ZeloUninstallUI, ProgressIsPostedOnlyWhenTheBarWouldMove) {
  HWND main = messageWindow();
  ZeloUninstallUI ui;
  ui.setMainWindowHandle(main);
  g_posted.clear();
  for (int done = 1; done <= 20000; ++done) ui.progress(done, 20000);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  ASSERT_EQ(g_posted.size(), 1001u) << "one post a thousandth, from the first file to the whole";
  std::unique_ptr<KxPostedData> last = kxTakePostedData(g_posted.back().lParam);
  ASSERT_NE(last, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<UninstallProgressData*>(last.get())->share, 1.0);
  for (size_t i = 0; i + 1 < g_posted.size(); ++i) kxTakePostedData(g_posted[i].lParam);
  EXPECT_EQ(kxPostedDataInFlight(), 0u);
  DestroyWindow(main);
}

// A progress share that cannot be posted, for want of a main window or to one already gone, is
// freed by the bridge.
TEST(ZeloUninstallUI, ProgressWithoutAWindowToTakeItIsFreed) {
  ZeloUninstallUI ui;
  ui.progress(1, 200);
  HWND gone = messageWindow();
  DestroyWindow(gone);
  ui.setMainWindowHandle(gone);
  ui.progress(2, 200);
  EXPECT_EQ(kxPostedDataInFlight(), 0u);
}
