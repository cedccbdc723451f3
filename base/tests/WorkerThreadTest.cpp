#include "base/WorkerThread.h"

#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Records where it ran; with hold set it runs until asked to stop.
class RecordingWorker : public WorkerThread {
 public:
  ~RecordingWorker() override { stop(); }
  std::atomic<DWORD> ranOn{0};
  std::atomic<int> runs{0};
  std::atomic<bool> hold{false};
  std::atomic<bool> sawStop{false};
  UniqueHandle started{CreateEventW(nullptr, FALSE, FALSE, nullptr)};

 protected:
  void run() override {
    ranOn = GetCurrentThreadId();
    ++runs;
    SetEvent(started.get());
    if (hold)
      while (!waitForWake()) {
      }
    if (isStopRequested()) sawStop = true;
  }
};

// Sleeps in waitForWake until stopped, counting the wake-ups it took.
class WakingWorker : public WorkerThread {
 public:
  ~WakingWorker() override { stop(); }
  std::atomic<int> wakes{0};
  std::atomic<bool> sawStop{false};

 protected:
  void run() override {
    while (!waitForWake()) ++wakes;
    sawStop = true;
  }
};

}  // namespace

TEST(WorkerThread, AWakeUpEndsOneWaitAndAStopEndsTheLast) {
  WakingWorker worker;
  ASSERT_TRUE(worker.start(true));
  worker.wake();
  EXPECT_TRUE(zelotest::waitUntil([&] { return worker.wakes == 1; }));
  worker.wake();
  EXPECT_TRUE(zelotest::waitUntil([&] { return worker.wakes == 2; }));
  worker.stop();
  EXPECT_TRUE(worker.sawStop);
  EXPECT_EQ(worker.wakes, 2) << "the stop is no wake-up of its own";
}

// A wake-up given while the worker is busy is not lost: it ends the next wait at once.
TEST(WorkerThread, AWakeUpBeforeTheWaitEndsTheNextWait) {
  WakingWorker worker;
  worker.wake();
  ASSERT_TRUE(worker.start(true));
  EXPECT_TRUE(zelotest::waitUntil([&] { return worker.wakes == 1 && worker.isWaitingForWake(); }));
  worker.stop();
  EXPECT_EQ(worker.wakes, 1);
  EXPECT_FALSE(worker.isWaitingForWake());
}

TEST(WorkerThread, InLineRunsOnTheCallersThread) {
  RecordingWorker worker;
  EXPECT_TRUE(worker.start(false));
  EXPECT_EQ(worker.ranOn.load(), GetCurrentThreadId());
  EXPECT_FALSE(worker.isRunning());
}

TEST(WorkerThread, AsyncRunsOnItsOwnThreadAndStopJoins) {
  RecordingWorker worker;
  worker.hold = true;
  ASSERT_TRUE(worker.start(true));
  ASSERT_EQ(WaitForSingleObject(worker.started.get(), 15000), WAIT_OBJECT_0);
  EXPECT_NE(worker.ranOn.load(), GetCurrentThreadId());
  EXPECT_EQ(worker.threadId(), worker.ranOn.load());
  worker.stop();
  EXPECT_TRUE(worker.sawStop);
  EXPECT_FALSE(worker.isRunning());
  EXPECT_FALSE(worker.isStopRequested());
  EXPECT_EQ(worker.threadId(), 0u);
}

TEST(WorkerThread, StopOnAWorkerThatNeverStartedReturnsAtOnce) {
  RecordingWorker worker;
  worker.stop();
  EXPECT_EQ(worker.runs, 0);
}

// A second start while the first thread still runs must not lose that thread.
TEST(WorkerThread, RestartWhileRunningJoinsTheRunningThreadFirst) {
  RecordingWorker worker;
  worker.hold = true;
  ASSERT_TRUE(worker.start(true));
  ASSERT_EQ(WaitForSingleObject(worker.started.get(), 15000), WAIT_OBJECT_0);
  DWORD first = worker.ranOn;
  ASSERT_TRUE(worker.start(true));
  EXPECT_TRUE(worker.sawStop);  // the first run was told to stop and ended before the second
  ASSERT_EQ(WaitForSingleObject(worker.started.get(), 15000), WAIT_OBJECT_0);
  EXPECT_NE(worker.ranOn.load(), first);
  worker.stop();
  EXPECT_EQ(worker.runs, 2);
}

namespace {

// Sends one message to a window of the thread that will stop it, after that thread has begun
// to wait: the message must be served during the wait.
class SendingWorker : public WorkerThread {
 public:
  explicit SendingWorker(HWND window) : window_(window) {}
  ~SendingWorker() override { stop(); }
  LRESULT answer = 0;

 protected:
  void run() override {
    while (!waitForWake()) {
    }
    answer = SendMessageW(window_, WM_USER + 7, 0, 0);
  }

 private:
  HWND window_;
};

LRESULT CALLBACK answeringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER + 7) return 42;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST(WorkerThread, StopServesAMessageTheWorkerSendsToTheStoppingThread) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = answeringProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"WorkerThreadTestAnswer";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  SendingWorker worker(window);
  ASSERT_TRUE(worker.start(true));
  worker.stop();
  EXPECT_EQ(worker.answer, 42);
  DestroyWindow(window);
}
