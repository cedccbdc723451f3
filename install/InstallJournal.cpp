/*
 * Keeps an undo journal of an installation as a text file of one record per line, so that its
 * changes can be reversed after a failure or a kill. begin creates the file with CREATE_NEW and
 * writes the header. noteCreated, noteMoved and moveAside each append a 'C', 'M' or 'B' record
 * before the change it describes. commit closes the file, then deletes the backup folders and the
 * journal. rollBack and recoverInstallJournal both read the file back with readEntries and replay
 * it newest first with undo. Without an open file_, noteCreated and noteMoved report success
 * without writing, and moveAside fails.
 */
#include "install/InstallJournal.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/PathText.h"
#include "base/TextConvert.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>

namespace {

// readEntries compares the first line with this text exactly; a journal whose first line differs
// gives no entries.
constexpr char kHeader[] = "OrviZelo install journal 1";
// A larger journal is not read at all, which also keeps its size within the DWORD that ReadFile
// takes.
constexpr DWORD kMaxJournalBytes = 256 * 1024 * 1024;

std::string utf8(const std::wstring& text) { return wideToMultiByte(text.c_str(), -1, CP_UTF8); }

// Everything before the last backslash: "C:\A\B" gives "C:\A", and "C:\A" gives "C:". Text without
// a backslash gives an empty string.
std::wstring parentOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The entry at path goes, a folder with everything in it (links as links).
void removeEntry(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) removeTreeEntry(path, attributes);
}

// first is the name the change happened to; for 'M', second is where the entry was moved, and for
// the other kinds second is empty.
struct Entry {
  char kind;  // 'B' backup folder, 'C' created, 'M' moved
  std::wstring first;
  std::wstring second;
};

// The complete lines of the journal; a last line cut short by a kill is left out.
std::vector<Entry> readEntries(const std::wstring& path, bool* readable) {
  std::vector<Entry> entries;
  *readable = false;
  // Sharing for write lets the read succeed even while a handle still writes the file.
  UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size = {};
  // A missing file, an unknown size or a file over the cap returns no entries with *readable left
  // false.
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxJournalBytes)
    return entries;
  std::string text(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read; it then has no header line and gives no entries.
  if (!text.empty() &&
      !ReadFile(file.get(), &text[0], static_cast<DWORD>(text.size()), &read, nullptr))
    return entries;
  text.resize(read);
  size_t start = 0;
  bool first = true;
  // Only text ending in '\n' becomes a line, so whatever follows the last newline is dropped.
  // append writes each record and its newline in one call.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (first) {
      if (line != kHeader) return entries;
      first = false;
      *readable = true;
      continue;
    }
    // A malformed line is skipped rather than ending the read; a record needs a kind letter, a tab
    // and at least one more character.
    if (line.size() < 3 || line[1] != '\t') continue;
    const size_t tab = line.find('\t', 2);
    // For "M\tC:\a\tX" the second tab is at index 6, so first is substr(2, 4) = "C:\a" and second
    // is "X". Without a second tab, first takes the rest of the line.
    Entry entry{line[0], multiByteToWide(line.substr(2, tab == std::string::npos ? tab : tab - 2).c_str(), -1, CP_UTF8),
                tab == std::string::npos ? std::wstring()
                                         : multiByteToWide(line.c_str() + tab + 1, -1, CP_UTF8)};
    // Records of any other kind letter pass this check but match no case in undo.
    if (entry.first.empty() || (entry.kind == 'M' && entry.second.empty())) continue;
    entries.push_back(entry);
  }
  return entries;
}

// Newest first: what was created goes, what was moved aside comes back; the backup folders and
// the journal go last.
void undo(const std::wstring& journal, const std::vector<Entry>& entries) {
  // Backup folders are removed only after the loop, because restoring the moved entries needs them
  // in place.
  std::vector<std::wstring> backupFolders;
  // Reverse order matters: when a folder was moved aside and a new one created under its name, the
  // new one is removed before the old one is moved back.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    switch (entry->kind) {
      case 'C':
        // A 'C' record is written before the creation, so the entry may never have been made.
        if (exists(entry->first)) {
          writeLog(L"InstallJournal::rollBack, remove %s.", entry->first.c_str());
          removeEntry(entry->first);
        }
        break;
      case 'M':
        if (!exists(entry->second)) break;  // the move never happened
        writeLog(L"InstallJournal::rollBack, restore %s.", entry->first.c_str());
        // Replacing lets a moved file come back over a file written later under its name. On
        // failure the copy stays in the backup folder.
        if (!MoveFileExW(entry->second.c_str(), entry->first.c_str(), MOVEFILE_REPLACE_EXISTING))
          writeLog(L"InstallJournal::rollBack, %s cannot be restored, last error is %d; its copy "
                   L"stays in %s.",
                   entry->first.c_str(), static_cast<int>(GetLastError()),
                   entry->second.c_str());
        break;
      case 'B':
        backupFolders.push_back(entry->first);
        break;
    }
  }
  // RemoveDirectoryW removes only empty folders, so a folder still holding an unrestored copy
  // stays. The exists check keeps a folder that is already gone out of the log.
  for (const std::wstring& folder : backupFolders)
    if (!RemoveDirectoryW(folder.c_str()) && exists(folder))
      writeLog(L"InstallJournal::rollBack, backup folder %s kept: something in it could not be "
               L"restored.",
               folder.c_str());
  // The journal is deleted even when some steps failed, so no later run retries them.
  DeleteFileW(journal.c_str());
}

}  // namespace

bool InstallJournal::begin(const std::wstring& dataDir) {
  dataDir_ = withoutTrailingBackslashes(dataDir);
  path_ = dataDir_ + L"\\" + kFileName;
  const bool dataDirExisted = exists(dataDir_);
  // The result is not checked; if creation failed, the CreateFileW below fails and begin reports
  // it.
  if (!dataDirExisted) SHCreateDirectoryExW(nullptr, dataDir_.c_str(), nullptr);
  // CREATE_NEW fails when a journal already exists, so a left-over journal must be rolled back by
  // recoverInstallJournal before a new run begins.
  file_.reset(CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  // The data folder's 'C' record comes first, so undo, working newest first, removes the folder
  // last, after everything in it.
  if (!file_ || !append(kHeader) || (!dataDirExisted && !append("C\t" + utf8(dataDir_)))) {
    writeLog(L"InstallJournal::begin, %s cannot be written, last error is %d.", path_.c_str(),
             static_cast<int>(GetLastError()));
    file_.reset();
    return false;
  }
  return true;
}

// Each record goes to the system with its own write: a process killed at any later instant
// leaves it in the file.
bool InstallJournal::append(const std::string& line) {
  if (!file_) return false;
  const std::string text = line + "\n";
  DWORD written = 0;
  // A short write counts as a failure.
  return WriteFile(file_.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

bool InstallJournal::noteCreated(const std::wstring& path) {
  if (!file_) return true;
  std::wstring top = withoutTrailingBackslashes(path);
  // For "C:\A\B\C" where "C:\A" exists and "C:\A\B" does not, top climbs to "C:\A\B" and stops. A
  // parent of three characters or fewer, such as "C:", ends the climb.
  for (std::wstring parent = parentOf(top); parent.size() > 3 && !exists(parent);
       parent = parentOf(parent))
    top = parent;
  return append("C\t" + utf8(top));
}

bool InstallJournal::noteMoved(const std::wstring& from, const std::wstring& to) {
  return !file_ || append("M\t" + utf8(from) + "\t" + utf8(to));
}

std::wstring InstallJournal::backupFolderFor(const std::wstring& root) {
  const std::wstring plainRoot = withoutTrailingBackslashes(root);
  for (size_t i = 0; i < backupRoots_.size(); ++i)
    if (equalNoCase(backupRoots_[i], plainRoot)) return backupFolders_[i];
  // One backup folder per root, reused for every move under a root that matches without regard to
  // letter case; the process id and tick count make its name.
  const std::wstring folder = plainRoot + L"\\~OrviZelo.undo." +
                              std::to_wstring(GetCurrentProcessId()) + L"." +
                              std::to_wstring(GetTickCount());
  // The record goes first, so a kill before the folder exists leaves a 'B' whose RemoveDirectoryW
  // simply fails. On failure nothing is cached, and the next call tries a new name.
  if (!append("B\t" + utf8(folder)) || !CreateDirectoryW(folder.c_str(), nullptr))
    return std::wstring();
  backupRoots_.push_back(plainRoot);
  backupFolders_.push_back(folder);
  return folder;
}

bool InstallJournal::moveAside(const std::wstring& path, const std::wstring& root) {
  if (!file_) return false;
  const std::wstring folder = backupFolderFor(root);
  // Backups are numbered 1, 2, … across the run, so names never clash inside one folder.
  const std::wstring backup = folder + L"\\" + std::to_wstring(++backups_);
  // The record precedes the move. A kill after the move leaves a record to restore from; a kill
  // before it leaves a record whose target is missing, which undo skips.
  if (folder.empty() || !noteMoved(path, backup) ||
      !MoveFileExW(path.c_str(), backup.c_str(), 0)) {
    writeLog(L"InstallJournal::moveAside, %s cannot be moved aside, last error is %d.",
             path.c_str(), static_cast<int>(GetLastError()));
    return false;
  }
  return true;
}

void InstallJournal::rollBack() {
  if (!file_) return;
  // The handle is closed before the replay so that undo can delete the file.
  file_.reset();
  writeLog(L"InstallJournal::rollBack, undo the installation's changes.");
  bool readable = false;
  undo(path_, readEntries(path_, &readable));
}

void InstallJournal::commit() {
  if (!file_) return;
  // Closed first so that DeleteFileW can remove the file. The lists are cleared so that a later
  // begin starts with no backup folders.
  file_.reset();
  for (const std::wstring& folder : backupFolders_) removeEntry(folder);
  DeleteFileW(path_.c_str());
  backupFolders_.clear();
  backupRoots_.clear();
}

bool recoverInstallJournal(const std::wstring& dataDir) {
  const std::wstring journal = withoutTrailingBackslashes(dataDir) + L"\\" +
                               InstallJournal::kFileName;
  // True whenever the file exists, even unreadable: a journal with another header yields no
  // entries, and undo then only deletes it.
  if (!exists(journal)) return false;
  bool readable = false;
  const std::vector<Entry> entries = readEntries(journal, &readable);
  writeLog(L"InstallJournal::recover, roll back the installation cut short in %s.",
           journal.c_str());
  undo(journal, entries);
  return true;
}
