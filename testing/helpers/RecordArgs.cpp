// Records how it was started (see recordStart) into its own path + ".record". The tests read it
// to see exactly what a started program receives. With an argument "wait:NAME" it then waits
// until the named event is set (at most a minute) and leaves an empty file at its own path +
// ".done" before it exits, so a test can tell that it was still running.
#include "StartRecord.h"

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

std::wstring argumentAfter(const wchar_t* key) {
  const wchar_t* found = std::wcsstr(GetCommandLineW(), key);
  if (!found) return std::wstring();
  std::wstring value = found + std::wcslen(key);
  return value.substr(0, value.find_first_of(L" \"\t"));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  recordStart();
  const std::wstring event = argumentAfter(L"wait:");
  if (event.empty()) return 0;
  HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, event.c_str());
  if (release) {
    WaitForSingleObject(release, 60000);
    CloseHandle(release);
  }
  wchar_t self[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  CloseHandle(CreateFileW((std::wstring(self) + L".done").c_str(), GENERIC_WRITE, 0, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return 0;
}
