/*
 * Checks, through message-only windows whose procedure records what arrives, that ZeloUninstallUI
 * posts the running and close-prompt messages to the prompt window, posts progress and finish to
 * the main window, and carries done and total unchanged. It also checks that a long run of
 * progress calls yields only the posts counted here. Posts wait in the thread's queue, so each
 * test drains it with PeekMessageW and DispatchMessageW before reading g_posted.
 */
#include "uninstall/ZeloUninstallUI.h"

#include "uninstall/UninstallMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Posted {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// Shared by both tests; each clears it after creating its windows and before calling the UI.
std::vector<Posted> g_posted;

LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Keeps only numbers from MSG_UNINST_RUNNING to MSG_UNINST_FINISH, so messages the system sends
  // the window itself stay out of the record.
  if (message >= MSG_UNINST_RUNNING && message <= MSG_UNINST_FINISH)
    g_posted.push_back({window, message, wParam, lParam});
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND messageWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = recordingProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZeloUninstallUITestWindow";
  // Each call registers the same class name; a repeated registration leaves the first class in
  // place for CreateWindowExW.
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
  EXPECT_EQ(g_posted[2].wParam, 50u);
  EXPECT_EQ(g_posted[2].lParam, 200);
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
  // The count expected is the first call plus one for each further thousandth of the 20000 files,
  // that is, one every 20 files.
  ASSERT_EQ(g_posted.size(), 1001u) << "one post a thousandth, from the first file to the whole";
  EXPECT_EQ(g_posted.back().wParam, 20000u);
  EXPECT_EQ(g_posted.back().lParam, 20000);
  DestroyWindow(main);
}
