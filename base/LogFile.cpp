#include "base/LogFile.h"

#include "base/PathText.h"
#include "base/SpecialFolders.h"
#include "base/WideFormat.h"

#include <atomic>
#include <cstdint>
#include <shlobj.h>

namespace {

std::atomic<LogFile*> g_processLog{nullptr};

constexpr size_t kBufferChars = 2048;
constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr size_t kLineEndChars = 2;

}  // namespace

LogFile::LogFile(std::wstring folder, std::wstring defaultFileName) : logFolder_(std::move(folder)) {
  if (!logFolder_.empty()) logFolder_ = withTrailingBackslash(std::move(logFolder_));
  logPath_ = logFolder_ + defaultFileName;
  // Without a full folder the log would land in the current folder or drive root: no log.
  refused_ = !isUsableFolder(logFolder_);  // creates the folder; failure: lines are dropped
  LogFile* none = nullptr;
  g_processLog.compare_exchange_strong(none, this);
}

LogFile::~LogFile() {
  LogFile* self = this;
  g_processLog.compare_exchange_strong(self, nullptr);
}

void LogFile::setFileName(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  logPath_ = logFolder_ + name;
}

LogFile* LogFile::processLog() { return g_processLog.load(); }

namespace {

// The log's name is fixed and its folder is the user's: whoever can write there can put a link
// or a second name of another file at that name. Such a file is someone else's; the log stays
// out of it.
bool isPlainSingleFile(HANDLE file, const std::wstring& path) {
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!GetFileInformationByHandle(file, &info)) return false;
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return false;
  return info.nNumberOfLinks <= 1;
}

// The mutex of every process writing the log at path: its name comes from the path, compared
// without case as Windows compares file names.
HANDLE writersMutex(const std::wstring& path) {
  std::wstring upper = path;
  CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t unit : upper) {
    hash ^= static_cast<uint16_t>(unit);
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  wsprintfW(name, L"Local\\ZeloLogFile-%08lx%08lx", static_cast<unsigned long>(hash >> 32),
            static_cast<unsigned long>(hash));
  return CreateMutexW(nullptr, FALSE, name);
}

HANDLE openNoFollow(const std::wstring& path, DWORD access, DWORD disposition) {
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

}  // namespace

// Opens for appending only: every write lands at the end of the file. The two processes of an
// uninstallation share the file, and an append is one unit on Windows but not under Wine, where
// two processes' lines overwrite each other: the processes take turns through a mutex named by
// the file.
// The size check and the reset go through a short-lived handle with write access. A name that
// is a link or a second name of another file is refused for the rest of the run.
bool LogFile::ensureOpen() {
  if (opened_) return true;
  if (refused_) return false;
  {
    UniqueFile file(openNoFollow(logPath_, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    if (!file) return false;
    if (!isPlainSingleFile(file.get(), logPath_)) {
      refused_ = true;
      return false;
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size)) return false;
    if (size.QuadPart == 0 || size.QuadPart > kResetSize) {
      static const BYTE kBom[2] = {0xFF, 0xFE};
      DWORD written = 0;
      LARGE_INTEGER zero = {};
      if (!SetFilePointerEx(file.get(), zero, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()) ||
          !WriteFile(file.get(), kBom, sizeof kBom, &written, nullptr) || written != sizeof kBom)
        return false;
    }
  }
  UniqueFile appending(openNoFollow(logPath_, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_EXISTING));
  if (!appending) return false;
  if (!isPlainSingleFile(appending.get(), logPath_)) {  // swapped since the first open
    refused_ = true;
    return false;
  }
  handle_ = std::move(appending);
  writers_.reset(writersMutex(logPath_));
  openedPath_ = logPath_;
  opened_ = true;
  return true;
}

void LogFile::writeMessage(const wchar_t* message) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t line[kBufferChars];
  // The message is cut so that the line keeps its line end within the longest line.
  size_t length = formatWideInto(line, kMaxLineChars - kLineEndChars + 1,
                                 L"[%4d-%.2d-%.2d %.2d:%.2d:%.2d] %s", now.wYear, now.wMonth,
                                 now.wDay, now.wHour, now.wMinute, now.wSecond, message);
  wcscpy(line + length, kLineEnd);
  length += kLineEndChars;

  std::lock_guard<std::mutex> guard(lock_);
  if (!ensureOpen()) return;
  // A writer that died holding the turn gives it up (abandoned); one that hangs holding it
  // costs a line's wait, not the line.
  constexpr DWORD kTurnWaitMs = 2000;
  const DWORD turn = writers_ ? WaitForSingleObject(writers_.get(), kTurnWaitMs) : WAIT_FAILED;
  DWORD written = 0;
  WriteFile(handle_.get(), line, static_cast<DWORD>(length * sizeof(wchar_t)), &written, nullptr);
  if (turn == WAIT_OBJECT_0 || turn == WAIT_ABANDONED) ReleaseMutex(writers_.get());
}

void LogFile::vwrite(const wchar_t* format, va_list args) {
  wchar_t message[kBufferChars];
  vformatWideInto(message, kMaxLineChars + 1, format, args);
  writeMessage(message);
}

void writeLog(const wchar_t* format, ...) {
  LogFile* log = LogFile::processLog();
  if (!log) return;
  va_list args;
  va_start(args, format);
  log->vwrite(format, args);
  va_end(args);
}

void setLogFileName(const wchar_t* name) {
  if (LogFile* log = LogFile::processLog()) log->setFileName(name);
}
