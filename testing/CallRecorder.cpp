/*
 * Keeps a mutex-guarded list of call lines, along with the thread that made the latest one. The
 * waits poll a copy of that list without dispatching this thread's messages, so a call that only
 * this thread's message handling would record cannot arrive while they wait.
 */
#include "testing/CallRecorder.h"

#include "testing/TestSupport.h"

#include <algorithm>

namespace zelotest {

void CallRecorder::record(const std::wstring& call) {
  std::lock_guard<std::mutex> guard(lock_);
  calls_.push_back(call);
  lastThread_ = GetCurrentThreadId();
}

std::vector<std::wstring> CallRecorder::calls() const {
  std::lock_guard<std::mutex> guard(lock_);
  return calls_;
}

DWORD CallRecorder::lastThread() const {
  std::lock_guard<std::mutex> guard(lock_);
  return lastThread_;
}

bool CallRecorder::waitCalls(size_t count, DWORD timeoutMs) const {
  return waitUntil([&] { return calls().size() >= count; }, timeoutMs);
}

bool CallRecorder::waitFor(const std::wstring& call, DWORD timeoutMs) const {
  return waitUntil(
      [&] {
        const std::vector<std::wstring> made = calls();
        return std::find(made.begin(), made.end(), call) != made.end();
      },
      timeoutMs);
}

}  // namespace zelotest
