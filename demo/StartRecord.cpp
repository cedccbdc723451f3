/*
 * Writes the running program's command line and current folder, each followed by a newline, as raw
 * UTF-16 with no byte-order mark, into "<own path>.record".
 */
#include "StartRecord.h"

#include <windows.h>

#include <string>

void recordStart() {
  wchar_t self[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  wchar_t cwd[MAX_PATH * 2] = {};
  GetCurrentDirectoryW(MAX_PATH * 2, cwd);

  std::wstring text = GetCommandLineW();
  text += L"\n";
  text += cwd;
  text += L"\n";
  // Written under another name and renamed into place: whoever sees the record sees it whole.
  const std::wstring target = std::wstring(self) + L".record";
  const std::wstring partial = target + L".partial";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // If the partial file cannot be created, no record appears at all.
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  // The byte count is the character count times the size of wchar_t.
  WriteFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
            nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
}
