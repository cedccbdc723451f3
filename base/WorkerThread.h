#pragma once

#include "base/WinHandles.h"

#include <windows.h>

#include <atomic>

// Base of the programs' background jobs. The work runs on a thread of its own or in-line on the
// caller's thread; it polls isStopRequested or sleeps in waitForWake, and stop always joins
// without a time limit.
class WorkerThread {
 public:
  WorkerThread();
  // Derived classes stop the worker in their own destructor, while their run can still be called.
  virtual ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // async: runs run() on a new thread and returns whether it was created; a thread that still
  // runs from an earlier start is stopped and joined first. Otherwise run() runs in-line.
  virtual bool start(bool async);
  // Sets the stop flag, waits for the thread to end and clears the state.
  virtual void stop();
  // Waits for a thread started here to end its work, without asking it to stop.
  void wait();

  bool isStopRequested() const { return stopRequested_.load(); }
  // Wakes a worker that waits in waitForWake: for a reason of the derived class (an answer it
  // waits for); a stop wakes it too. A wake-up given while the worker is busy ends its next wait.
  void wake();
  bool isRunning() const { return static_cast<bool>(thread_); }
  // True while the worker blocks in waitForWake: what a caller may watch for to know that the
  // worker has reached its wait and does nothing until woken.
  bool isWaitingForWake() const { return waiting_.load(); }
  DWORD threadId() const { return threadId_; }

 protected:
  virtual void run() = 0;
  // Blocks until the worker is woken or asked to stop, and consumes the wake-up; true when a
  // stop was asked.
  bool waitForWake();

 private:
  static unsigned __stdcall threadProc(void* self);

  UniqueHandle thread_;
  // The wake-up and the stop flag change under lock_, so a waiter cannot miss either. A slim
  // lock and a condition variable cannot fail to be made, unlike an event.
  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE wakeUp_ = CONDITION_VARIABLE_INIT;
  bool wakePending_ = false;  // one wake-up, one return from waitForWake
  std::atomic<bool> waiting_{false};
  std::atomic<bool> stopRequested_{false};
  DWORD threadId_ = 0;
};
