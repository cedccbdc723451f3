#include "base/WorkerThread.h"

#include <process.h>

namespace {

// NOTE: the worker may be sending a message to a window of the stopping thread (the shell does
// for some of its calls); such messages are served while waiting, or the two threads would wait
// for each other. Posted messages stay queued.
void joinServingSentMessages(HANDLE thread) {
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE);
    if (woken != WAIT_OBJECT_0 + 1) break;
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  WaitForSingleObject(thread, INFINITE);  // returns at once unless the wait above failed
}

}  // namespace

// Only a thread handle can be left here, closed by its holder; joining is the derived class's
// duty (see header).
WorkerThread::~WorkerThread() = default;

WorkerThread::WorkerThread() = default;

void WorkerThread::wake() {
  AcquireSRWLockExclusive(&lock_);
  wakePending_ = true;
  ReleaseSRWLockExclusive(&lock_);
  WakeAllConditionVariable(&wakeUp_);
}

bool WorkerThread::waitForWake() {
  AcquireSRWLockExclusive(&lock_);
  waiting_.store(true);
  while (!wakePending_ && !stopRequested_.load())
    SleepConditionVariableSRW(&wakeUp_, &lock_, INFINITE, 0);
  waiting_.store(false);
  const bool stopped = stopRequested_.load();
  if (!stopped) wakePending_ = false;
  ReleaseSRWLockExclusive(&lock_);
  return stopped;
}

unsigned __stdcall WorkerThread::threadProc(void* self) {
  static_cast<WorkerThread*>(self)->run();
  return 0;
}

bool WorkerThread::start(bool async) {
  if (!async) {
    run();
    return true;
  }
  if (thread_) stop();
  unsigned id = 0;
  uintptr_t handle = _beginthreadex(nullptr, 0, &WorkerThread::threadProc, this, 0, &id);
  if (handle == 0) return false;
  thread_.reset(reinterpret_cast<HANDLE>(handle));
  threadId_ = id;
  return true;
}

void WorkerThread::wait() {
  if (thread_) joinServingSentMessages(thread_.get());
}

void WorkerThread::stop() {
  if (thread_) {
    AcquireSRWLockExclusive(&lock_);
    stopRequested_.store(true);
    ReleaseSRWLockExclusive(&lock_);
    WakeAllConditionVariable(&wakeUp_);
    joinServingSentMessages(thread_.get());
  }
  thread_.reset();
  threadId_ = 0;
  AcquireSRWLockExclusive(&lock_);
  wakePending_ = false;  // a wake-up nobody took belongs to the run that ended
  ReleaseSRWLockExclusive(&lock_);
  stopRequested_.store(false);
}
