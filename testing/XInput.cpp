#include "testing/XInput.h"

#include "testing/TestSupport.h"

#include <vector>

namespace zelotest {

namespace {

std::wstring relayFolder() {
  const std::wstring bin = binFolder();
  return bin.substr(0, bin.find_last_of(L'\\')) + L"\\xinput\\";
}

// Serves this thread's messages until condition holds or timeoutMs passed.
bool serveUntil(bool (*condition)(const std::wstring&), const std::wstring& path,
                DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!condition(path)) {
    if (GetTickCount() - start > timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return true;
}

}  // namespace

bool xdotool(const std::string& words, DWORD timeoutMs) {
  const std::wstring name = relayFolder() + uniqueName(L"input");
  // Written aside and renamed, so that the relay never reads half a request.
  if (!writeTextFile(name + L".part", words + "\n")) return false;
  if (!MoveFileExW((name + L".part").c_str(), (name + L".req").c_str(),
                   MOVEFILE_REPLACE_EXISTING))
    return false;
  const std::wstring done = name + L".done";
  const bool answered = serveUntil(&pathExists, done, timeoutMs);
  const std::vector<uint8_t> code = readFileBytes(done);
  DeleteFileW(done.c_str());
  if (!answered) DeleteFileW((name + L".req").c_str());
  return answered && !code.empty() && code[0] == '0';
}

bool xclick(int x, int y) {
  return xdotool("mousemove " + std::to_string(x + 3) + " " + std::to_string(y + 3) +
                 " mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

}  // namespace zelotest
