/*
 * Lists running processes from tool-help snapshots, finds the process started from a given
 * executable, and gives this program's path and a path's folder part. Each process entry that
 * passes the filter costs one more module snapshot, which is read only for its first module's
 * path.
 */
#include "base/ProcessImages.h"

#include "base/WinHandles.h"

#include <tlhelp32.h>

namespace {

std::wstring firstModulePath(DWORD processId) {
  UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
  if (!snapshot) return std::wstring();
  MODULEENTRY32W module = {};
  module.dwSize = sizeof module;
  // A process whose modules cannot be read gives an empty path instead of dropping the entry or
  // failing the list.
  if (!Module32FirstW(snapshot.get(), &module)) return std::wstring();
  return module.szExePath;
}

}  // namespace

std::vector<ProcessImage> runningProcesses(
    const std::function<bool(const wchar_t* exeName)>& wanted) {
  std::vector<ProcessImage> images;
  UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return images;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    if (wanted && !wanted(entry.szExeFile)) continue;
    images.push_back({entry.th32ProcessID, entry.szExeFile, firstModulePath(entry.th32ProcessID)});
  }
  return images;
}

DWORD processRunningFrom(const std::wstring& executable) {
  // With no backslash, npos + 1 wraps to 0, so the whole text is taken as the file name.
  const std::wstring name = executable.substr(executable.find_last_of(L'\\') + 1);
  for (const ProcessImage& image :
       runningProcesses([&](const wchar_t* exeName) { return name == exeName; }))
    if (image.modulePath == executable) return image.processId;
  return 0;
}

std::wstring ownProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut short. With 260 characters and a
    // 300-character path, the buffer grows to 520 and the call repeats.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: a longer buffer
  }
}

std::wstring folderOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
