// zelo_planted_library.dll: stands in for a library that lies in a user's downloads folder under
// the name of a system library (the tests copy it there as gdiplus.dll, sxs.dll and oleacc.dll).
// Loaded into a process, it appends the loading program's path to "<its own file name>.loaded"
// in the folder named by the environment variable ZELO_PLANTED_LOADS, then fails its load, so
// that nothing of it stays in the process.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t record[MAX_PATH * 3] = {};
  const DWORD folder = GetEnvironmentVariableW(L"ZELO_PLANTED_LOADS", record, MAX_PATH);
  wchar_t library[MAX_PATH] = {};
  wchar_t program[MAX_PATH + 2] = {};
  if (folder == 0 || folder >= MAX_PATH || !GetModuleFileNameW(self, library, MAX_PATH) ||
      !GetModuleFileNameW(nullptr, program, MAX_PATH))
    return FALSE;
  const wchar_t* name = library;
  for (const wchar_t* c = library; *c; ++c)
    if (*c == L'\\') name = c + 1;
  lstrcatW(record, L"\\");
  lstrcatW(record, name);
  lstrcatW(record, L".loaded");
  lstrcatW(program, L"\n");
  HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(file, program, static_cast<DWORD>(lstrlenW(program) * sizeof(wchar_t)), &written,
              nullptr);
    CloseHandle(file);
  }
  return FALSE;
}
