/*
 * Keeps what an installation added to its install folder as a text file there, and reads it back.
 * add passes each path through isContained and the upper-case set known_, so both lists hold only
 * distinct contained paths; merge, keepExisting and parse all build through that gate. serialize
 * writes a header, the folder-state line, 'D' and then 'F' lines, and an "end N" count, and parse
 * accepts nothing else. writeInstallRecord writes a ".new" file and renames it over the record;
 * readInstallRecord reads the whole file and hands it to parse.
 */
#include "install/InstallRecord.h"

#include "base/PathText.h"
#include "base/TextConvert.h"
#include "base/WinHandles.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kHeader[] = "OrviZelo install record 1";
constexpr char kCreated[] = "folder created";
constexpr char kExisted[] = "folder existed";
// A record lists the payload's items; anything far larger is not one of ours.
constexpr DWORD kMaxRecordBytes = 64 * 1024 * 1024;

// Used as the key of known_, so "Bin\A.dll" and "BIN\a.DLL" count as one path.
std::wstring upperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
  return text;
}

// Below the folder and staying there: no drive, colon or stream, no leading, doubled or trailing
// backslash, no "." or ".." element, no element the system would trim to another name.
bool isContained(const std::wstring& path) {
  // Excluding ':' rules out drive letters and stream names; excluding '/' leaves the backslash as
  // the only separator.
  if (path.empty() || path.find_first_of(L":/*?\"<>|") != std::wstring::npos) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = path.find(L'\\', start);
    const std::wstring element = path.substr(start, end == std::wstring::npos ? end : end - start);
    // An empty element catches a leading, doubled or trailing backslash. "bin\..\x" fails at "..",
    // and "a.\b" fails at "a.".
    if (element.empty() || element.back() == L'.' || element.back() == L' ') return false;
    if (end == std::wstring::npos) return true;
    start = end + 1;
  }
}

std::wstring folderWithBackslash(const std::wstring& installDir) {
  return withoutTrailingBackslashes(installDir) + L"\\";
}

std::wstring recordPath(const std::wstring& installDir) {
  return folderWithBackslash(installDir) + InstallRecord::kFileName;
}

// The pending file lies in the same folder as the record, so the rename in writeInstallRecord
// stays on one volume.
std::wstring pendingPath(const std::wstring& installDir) { return recordPath(installDir) + L".new"; }

// The kind must match: a file found where a folder was recorded counts as missing.
bool exists(const std::wstring& path, bool folder) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
}

}  // namespace

bool InstallRecord::add(const std::wstring& path, std::vector<std::wstring>* list) {
  // Containment is checked first, so a rejected path never enters known_; insert reports a
  // duplicate as false.
  if (!isContained(path) || !known_.insert(upperCase(path)).second) return false;
  list->push_back(path);
  return true;
}

void InstallRecord::addFile(const std::wstring& path) { add(path, &files_); }
void InstallRecord::addFolder(const std::wstring& path) { add(path, &folders_); }

bool InstallRecord::hasFolder(const std::wstring& path) const {
  for (const std::wstring& folder : folders_)
    if (equalNoCase(folder, path)) return true;
  return false;
}

void InstallRecord::merge(const InstallRecord& other) {
  createdFolder_ = createdFolder_ || other.createdFolder_;
  // Through addFile and addFolder, paths already here in any letter case are not added twice, and
  // other's new paths follow this record's own.
  for (const std::wstring& file : other.files_) addFile(file);
  for (const std::wstring& folder : other.folders_) addFolder(folder);
}

void InstallRecord::keepExisting(const std::wstring& installDir) {
  const std::wstring base = folderWithBackslash(installDir);
  InstallRecord kept;
  kept.createdFolder_ = createdFolder_;
  for (const std::wstring& file : files_)
    if (exists(base + file, false)) kept.addFile(file);
  for (const std::wstring& folder : folders_)
    if (exists(base + folder, true)) kept.addFolder(folder);
  *this = kept;
}

std::string InstallRecord::serialize() const {
  // Folders come before files, and the count covers both. A folder "bin" and a file "bin\a.exe"
  // give the header, the state line, "D bin", "F bin\a.exe" and "end 2".
  std::string text = std::string(kHeader) + "\n" + (createdFolder_ ? kCreated : kExisted) + "\n";
  for (const std::wstring& folder : folders_)
    text += "D " + wideToMultiByte(folder.c_str(), -1, CP_UTF8) + "\n";
  for (const std::wstring& file : files_)
    text += "F " + wideToMultiByte(file.c_str(), -1, CP_UTF8) + "\n";
  text += "end " + std::to_string(files_.size() + folders_.size()) + "\n";
  return text;
}

bool InstallRecord::parse(const std::string& text, InstallRecord* record) {
  InstallRecord read;
  size_t start = 0;
  size_t lineNumber = 0;
  size_t entries = 0;
  bool closed = false;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    // A last line without '\n' means the file was cut short, and any line after "end" means
    // something was added; both fail.
    if (end == std::string::npos || closed) return false;  // cut short, or more after the end
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kHeader) return false;
    } else if (lineNumber == 2) {
      if (line != kCreated && line != kExisted) return false;
      read.createdFolder_ = line == kCreated;
    } else if (line.compare(0, 2, "D ") == 0 || line.compare(0, 2, "F ") == 0) {
      const std::wstring path = multiByteToWide(line.c_str() + 2, -1, CP_UTF8);
      const bool added = line[0] == 'D' ? read.add(path, &read.folders_)
                                        : read.add(path, &read.files_);
      // A duplicate or an uncontained path fails the whole parse, not just its line.
      if (!added) return false;
      ++entries;
    } else if (line.compare(0, 4, "end ") == 0) {
      // "end " without a number, "end 2x" and a count differing from the entries read all fail.
      if (line.size() == 4 || line.find_first_not_of("0123456789", 4) != std::string::npos ||
          std::strtoul(line.c_str() + 4, nullptr, 10) != entries)
        return false;
      closed = true;
    } else {
      return false;
    }
  }
  // Text without an "end" line, including empty text, fails.
  if (!closed) return false;
  *record = read;
  return true;
}

bool readInstallRecord(const std::wstring& installDir, InstallRecord* record,
                       std::wstring* problem) {
  auto fail = [problem](const wchar_t* why) {
    if (problem) *problem = why;
    return false;
  };
  UniqueFile file(CreateFileW(recordPath(installDir).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return fail(L"there is no install record");
  LARGE_INTEGER size = {};
  // The size must be known and within the cap.
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxRecordBytes)
    return fail(L"the install record is too large");
  std::string text(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // A short read fails like a failed one.
  if (!text.empty() &&
      (!ReadFile(file.get(), &text[0], static_cast<DWORD>(text.size()), &read, nullptr) ||
       read != text.size()))
    return fail(L"the install record cannot be read");
  if (!InstallRecord::parse(text, record)) return fail(L"the install record is damaged");
  return true;
}

bool writeInstallRecord(const std::wstring& installDir, const InstallRecord& record) {
  const std::wstring pending = pendingPath(installDir);
  const std::string text = record.serialize();
  {
    // CREATE_ALWAYS replaces a pending file left by an earlier failure.
    UniqueFile file(CreateFileW(pending.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    if (!WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size()) {
      // The error is saved before the clean-up can overwrite it. A write that returned fewer bytes
      // may leave no error, so ERROR_WRITE_FAULT stands in.
      const DWORD error = GetLastError();
      file.reset();
      DeleteFileW(pending.c_str());
      SetLastError(error ? error : ERROR_WRITE_FAULT);
      return false;
    }
  }
  // NOTE: not flushed: on a journaling file system a flush writes out everything the
  // installation wrote before it, which doubled the time of a small installation. A record lost
  // to a power cut reads as damaged, and the uninstaller then goes by the product's marks.
  if (!MoveFileExW(pending.c_str(), recordPath(installDir).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    // The old record stays untouched; only the pending file is removed, and the rename's error is
    // restored for the caller.
    const DWORD error = GetLastError();
    DeleteFileW(pending.c_str());
    SetLastError(error);
    return false;
  }
  return true;
}

void deleteInstallRecord(const std::wstring& installDir) {
  // Failures are ignored, so a record or pending file that is not there is no error.
  DeleteFileW(recordPath(installDir).c_str());
  DeleteFileW(pendingPath(installDir).c_str());
}
