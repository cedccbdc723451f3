/*
 * Support code shared by the tests. Paths and names come from the test binary's own folder and
 * process id, and every file reader goes through readFileBytes. The waits poll a condition through
 * checkUntil, either sleeping or dispatching this thread's messages. TempFolder and removeTree
 * clear trees without following links. HelperProcess hands a child two named events and waits for
 * it to signal ready, and LogTail reads only what the log gained after its mark.
 */
#include "testing/TestSupport.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/WideFormat.h"
#include "testing/DirectoryLink.h"

#include <shlobj.h>

#include <algorithm>
#include <atomic>

namespace zelotest {

// Returns the folder of the running executable without a trailing backslash; sibling programs and
// TempFolder's root are built from it.
std::wstring binFolder() {
  wchar_t self[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  std::wstring path = self;
  return path.substr(0, path.find_last_of(L'\\'));
}

std::wstring helperProgram() { return binFolder() + L"\\zelo_test_helper.exe"; }
std::wstring recorderProgram() { return binFolder() + L"\\zelo_record_args.exe"; }

// Removes a pending WM_QUIT so that it does not linger, and returns its exit code, for example 0
// after finish(); returns kNoQuit when none was posted.
int takeQuitCode() {
  MSG msg;
  if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return static_cast<int>(msg.wParam);
  return kNoQuit;
}

std::wstring uniqueName(const std::wstring& prefix) {
  static std::atomic<unsigned> counter{0};
  // The counter is atomic and starts at 1, so names are unique within the process:
  // "zelo-ready-4120-1", then "zelo-release-4120-2".
  return formatWide(L"%s-%lu-%u", prefix.c_str(), GetCurrentProcessId(), ++counter);
}

namespace {

// Checks condition every few milliseconds until it holds or timeoutMs have passed. serving: the
// thread's messages are dispatched meanwhile, and a new one ends the pause at once.
bool checkUntil(const std::function<bool()>& condition, DWORD timeoutMs, bool serving) {
  constexpr DWORD kCheckEveryMs = 10;
  const DWORD start = GetTickCount();
  while (!condition()) {
    // Unsigned tick subtraction stays correct across the counter's wrap. At the deadline the
    // condition gets one last check, so a condition that turns true just in time still counts.
    if (GetTickCount() - start >= timeoutMs) return condition();
    if (!serving) {
      Sleep(kCheckEveryMs);
      continue;
    }
    // With no handles this waits up to 10 ms or until input arrives, and then every queued message
    // is dispatched.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kCheckEveryMs, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return true;
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  return checkUntil(condition, timeoutMs, false);
}

bool serveUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  return checkUntil(condition, timeoutMs, true);
}

bool pathExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<uint8_t> readFileBytes(const std::wstring& path) {
  std::vector<uint8_t> bytes;
  // NOTE: a record just renamed into place may still be held by the renaming handle, which has
  // delete access: without sharing delete, the read would fail for that moment.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size = {};
  GetFileSizeEx(file, &size);
  // The vector is cut to the bytes actually read, so a failed read leaves it empty and a file that
  // shrank meanwhile yields only what was there.
  bytes.resize(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  CloseHandle(file);
  return bytes;
}

bool writeFileBytes(const std::wstring& path, const void* data, size_t size) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A zero size still creates or empties the file, and a short write counts as a failure.
  bool ok = size == 0 || (WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) &&
                          written == size);
  CloseHandle(file);
  return ok;
}

bool writeTextFile(const std::wstring& path, const std::string& text) {
  return writeFileBytes(path, text.data(), text.size());
}

std::wstring readUtf16File(const std::wstring& path) {
  std::vector<uint8_t> bytes = readFileBytes(path);
  // An odd last byte is dropped, and no byte-order mark is stripped.
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
}

// Links go first, by the way that also removes a host link under Wine; the rest as the programs
// remove trees.
void removeTree(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // A link is removed as a link and never entered, so the contents of its target survive.
  if (isReparsePoint(attributes)) {
    removeDirectoryLink(path);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            wcscmp(entry.cFileName, L".") != 0 && wcscmp(entry.cFileName, L"..") != 0)
          removeDirectoryLink(path + L"\\" + entry.cFileName);
        else if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                 wcscmp(entry.cFileName, L".") != 0 && wcscmp(entry.cFileName, L"..") != 0)
          removeTree(path + L"\\" + entry.cFileName);
      } while (FindNextFileW(find, &entry));
      FindClose(find);
    }
  }
  // The attributes are read again because the link removal above may already have taken the path.
  attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) removeTreeEntry(path, attributes);
}

TempFolder::TempFolder(const std::wstring& prefix) {
  std::wstring root = binFolder();
  // The root is the binary folder's parent plus "\tmp": ...\out\bin gives
  // ...\out\tmp\<prefix>-<pid>-<n>.
  root = root.substr(0, root.find_last_of(L'\\')) + L"\\tmp";
  path_ = root + L"\\" + uniqueName(prefix);
  // Wine gives the same process ids again in a later run: what a failed run left under this
  // name goes first, so that the folder is always fresh.
  removeTree(path_);
  // Missing parent folders are created as well.
  SHCreateDirectoryExW(nullptr, path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { removeTree(path_); }

HelperProcess::~HelperProcess() {
  if (process_) {
    // A helper still running 5 s after release is terminated; -1000 is the result waitExit gives
    // when the process did not end in time.
    if (release(5000) == -1000) kill();
  }
  if (ready_) CloseHandle(ready_);
  if (release_) CloseHandle(release_);
  if (process_) CloseHandle(process_);
}

bool HelperProcess::start(const std::wstring& program, const std::wstring& commandLine,
                          bool withEvents) {
  std::wstring command = commandLine;
  if (withEvents) {
    // Manual-reset events stay signalled once set, so a late wait still sees them; their names go
    // at the end of the helper's command line.
    std::wstring readyName = uniqueName(L"zelo-ready");
    std::wstring releaseName = uniqueName(L"zelo-release");
    ready_ = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
    release_ = CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
    command += L" " + readyName + L" " + releaseName;
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // CreateProcessW may write into the command line, so it gets a writable, 0-terminated copy.
  std::vector<wchar_t> buffer(command.begin(), command.end());
  buffer.push_back(L'\0');
  // An empty program passes null, which makes the first token of the command line name the
  // program.
  if (!CreateProcessW(program.empty() ? nullptr : program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return false;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  pid_ = info.dwProcessId;
  if (!withEvents) return true;
  HANDLE waits[2] = {ready_, process_};
  // Returns true only when ready is signalled first; a helper that exits before signalling, or 20
  // s without either, gives false.
  return WaitForMultipleObjects(2, waits, FALSE, 20000) == WAIT_OBJECT_0;
}

int HelperProcess::release(DWORD timeoutMs) {
  if (release_) SetEvent(release_);
  return waitExit(timeoutMs);
}

int HelperProcess::waitExit(DWORD timeoutMs) {
  // -1000 stands both for having no process and for a process that did not end within timeoutMs.
  if (!process_) return -1000;
  if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return -1000;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return static_cast<int>(code);
}

void HelperProcess::kill() {
  if (!process_) return;
  TerminateProcess(process_, 1);
  WaitForSingleObject(process_, 5000);
}

// Marks the current end of the process log; with no process log the path is empty and messages()
// returns nothing.
LogTail::LogTail() : LogTail(LogFile::processLog() ? LogFile::processLog()->path() : L"") {}

LogTail::LogTail(const std::wstring& path) : path_(path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &data))
    start_ = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::vector<std::wstring> LogTail::messages() const {
  std::vector<uint8_t> bytes = readFileBytes(path_);
  // A file found shorter was started afresh (the 1 MiB reset): everything after its mark is new.
  size_t from = bytes.size() < start_ ? 2 : static_cast<size_t>(std::max<uint64_t>(start_, 2));
  std::vector<std::wstring> lines;
  if (bytes.size() <= from) return lines;
  std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + from),
                    (bytes.size() - from) / 2);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(L"\r\n", pos);
    std::wstring line = text.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos);
    // "[YYYY-MM-DD hh:mm:ss] " is 22 characters.
    lines.push_back(line.size() >= 22 && line[0] == L'[' ? line.substr(22) : line);
    if (end == std::wstring::npos) break;
    // Skips the "\r\n", and a trailing one adds no empty line.
    pos = end + 2;
  }
  return lines;
}

std::wstring LogTail::last() const {
  std::vector<std::wstring> lines = messages();
  return lines.empty() ? std::wstring() : lines.back();
}

bool LogTail::contains(const std::wstring& text) const {
  std::vector<std::wstring> lines = messages();
  // Matches whole messages only, compared after the timestamp is removed.
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

}  // namespace zelotest
