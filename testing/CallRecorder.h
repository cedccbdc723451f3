#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

namespace zelotest {

// Records the calls a stand-in receives, one line each ("progress 3/200"), from any thread;
// the tests read them back and wait for them. Stand-ins for the programs' window bridges use it.
class CallRecorder {
 public:
  void record(const std::wstring& call);

  std::vector<std::wstring> calls() const;
  // The thread of the last call.
  DWORD lastThread() const;
  // Waits until at least count calls have arrived.
  bool waitCalls(size_t count, DWORD timeoutMs = 10000) const;
  // Waits until some call equals call.
  bool waitFor(const std::wstring& call, DWORD timeoutMs = 20000) const;

 private:
  mutable std::mutex lock_;
  std::vector<std::wstring> calls_;
  DWORD lastThread_ = 0;
};

}  // namespace zelotest
