#include "setup/extract/CDiskOutputer.h"

#include "base/FileUtils.h"
#include "base/LogFile.h"
#include "base/PathText.h"
#include "install/DataFolders.h"
#include "install/FolderChain.h"
#include "setup/extract/ItemTarget.h"

#include <7zFile.h>

#include <algorithm>
#include <shlobj.h>
#include <shlwapi.h>

namespace {

std::wstring withBackslashes(std::wstring text) {
  std::replace(text.begin(), text.end(), L'/', L'\\');
  return text;
}

void createParentFolder(const std::wstring& path) {
  wchar_t folder[MAX_PATH] = {};
  if (path.size() >= MAX_PATH) return;  // the open fails and is logged with the whole path
  path.copy(folder, MAX_PATH - 1);
  PathRemoveFileSpecW(folder);
  if (!folder[0] || PathFileExistsW(folder)) return;
  int error = SHCreateDirectoryExW(nullptr, folder, nullptr);
  if (error != ERROR_SUCCESS && error != ERROR_ALREADY_EXISTS)
    writeLog(L"SHCreateDirectory fail, path is %s, last error is %d", folder, error);
}

// The SDK's writer: chunks of at most 4 MiB until done or a write writes nothing.
size_t diskWrite(HANDLE handle, const uint8_t* data, size_t size) {
  CSzFile file;
  file.handle = handle;
  size_t written = size;
  File_Write(&file, data, &written);
  return written;
}

// Writes everything from the start of the open file; a short write fails.
bool writeWhole(HANDLE file, const CDiskOutputer::FileWriter& writer, const uint8_t* data,
                size_t size, bool rewind) {
  if (rewind) {
    LARGE_INTEGER zero = {};
    if (!SetFilePointerEx(file, zero, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) return false;
  }
  return writer(file, data, size) == size;
}

}  // namespace

CDiskOutputer::CDiskOutputer(const std::wstring& baseDir, Progress progress,
                             const std::wstring& dataRoot)
    : baseDir_(withTrailingBackslash(withBackslashes(baseDir))),
      dataRoot_(dataRoot),
      progress_(std::move(progress)),
      writer_(diskWrite) {}

const std::wstring& CDiskOutputer::dataDir() {
  if (dataDirKnown_) return dataDir_;
  dataDirKnown_ = true;
  const std::wstring& root = dataRoot_;
  const std::wstring folder = setupDataDirUnder(root, baseDir_);
  // A link from the data root down would send the items into another folder.
  const std::wstring refusal = root.empty() ? std::wstring(L"there is no application-data folder")
                                            : folderChainRefusal(root, folder);
  if (refusal.empty())
    dataDir_ = folder;
  else
    writeLog(L"CDiskOutputer::output, no data folder: %s.", refusal.c_str());
  return dataDir_;
}

// Every element from the target root down to path must be a real folder (the last one: the
// item itself, a folder or a file). A link in the way is removed, the link alone, so that the
// item is created for real; where it cannot be removed the item is refused rather than written
// through it to wherever the link points.
bool CDiskOutputer::_clearWayTo(const std::wstring& root, const std::wstring& path) {
  size_t end = root.size();
  while (end < path.size()) {
    end = path.find(L'\\', end + 1);
    if (end == std::wstring::npos) end = path.size();
    const std::wstring element = path.substr(0, end);
    if (end < path.size() && plainFolders_.count(element)) continue;
    const DWORD attributes = GetFileAttributesW(element.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // the rest is created anew
    if (isReparsePoint(attributes)) {
      const bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY)
                               ? removeLink(element)
                               : DeleteFileW(element.c_str()) != FALSE;
      if (!removed) {
        writeLog(L"CDiskOutputer::output, %s is a link that cannot be removed, item %s refused.",
                 element.c_str(), path.c_str());
        return false;
      }
      writeLog(L"CDiskOutputer::output, %s was a link, removed to make a real folder.",
               element.c_str());
      return true;
    }
    if (end < path.size()) plainFolders_.insert(element);
  }
  return true;
}

bool CDiskOutputer::output(const std::wstring& archiveName, bool isDir, const uint8_t* data,
                           size_t size) {
  writeLog(L"CDiskOutputer::output, file is %s", archiveName.c_str());
  const std::wstring name = withBackslashes(archiveName);
  ItemTarget target = itemTarget(
      name, baseDir_, [this] { return dataDir(); }, usableTempFolder);
  if (target.kind == ItemTarget::kSkip) return true;
  if (target.kind == ItemTarget::kNoFolder) {
    writeLog(L"CDiskOutputer::output, skip item %s, its folder cannot be named.",
             archiveName.c_str());
    return true;
  }
  if (target.kind == ItemTarget::kRefuse) {
    writeLog(L"CDiskOutputer::output, refuse item %s, it has no place below its target folder.",
             archiveName.c_str());
    return false;
  }
  if (!_clearWayTo(withoutTrailingBackslashes(target.root), target.path)) return false;
  const bool inInstallFolder = record_ && target.root == baseDir_;
  if (inInstallFolder) _recordNewFolders(target.path.substr(baseDir_.size()), isDir);
  if (!_journalItem(target, isDir)) return false;
  createParentFolder(target.path);
  if (inInstallFolder && !isDir) record_->addFile(target.path.substr(baseDir_.size()));
  return _tryToDecompressItem(isDir, data, size, target.path);
}

// Before anything is written for the item: the folders about to be created are noted, and a file
// about to be overwritten is moved aside; one that cannot be moved fails the item.
bool CDiskOutputer::_journalItem(const ItemTarget& target, bool isDir) {
  if (!journal_ || !journal_->active()) return true;
  const std::wstring folder =
      isDir ? withoutTrailingBackslashes(target.path)
            : target.path.substr(0, target.path.find_last_of(L'\\'));
  if (!journaledFolders_.count(folder)) {
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES &&
        !journal_->noteCreated(folder))
      return false;
    journaledFolders_.insert(folder);
  }
  if (isDir) return true;
  const DWORD attributes = GetFileAttributesW(target.path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      ((attributes & FILE_ATTRIBUTE_DIRECTORY) || !journal_->moveAside(target.path, target.root)))
    return false;
  return journal_->noteCreated(target.path);
}

// The folders on the way to an item (and a folder item itself) that are not there yet are
// about to be created by the installation.
void CDiskOutputer::_recordNewFolders(const std::wstring& relative, bool isDir) {
  size_t end = 0;
  for (;;) {
    end = relative.find(L'\\', end ? end + 1 : 0);
    if (end == std::wstring::npos && !isDir) return;
    const std::wstring folder = relative.substr(0, end);
    if (!existingFolders_.count(folder)) {
      if (GetFileAttributesW((baseDir_ + folder).c_str()) == INVALID_FILE_ATTRIBUTES)
        record_->addFolder(folder);
      existingFolders_.insert(folder);
    }
    if (end == std::wstring::npos) return;
  }
}

bool CDiskOutputer::_tryToDecompressItem(bool isDir, const uint8_t* data, size_t size,
                                         const std::wstring& path) {
  if (isDir) {
    SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
    return true;
  }
  CSzFile file;
  File_Construct(&file);
  bool opened = false;
  for (int attempt = 0; attempt < kOpenAttempts && !opened; ++attempt) {
    opened = OutFile_OpenW(&file, path.c_str()) == 0;
    // A locked file (a running program) can still be renamed; the next attempt creates anew.
    if (!opened && attempt + 1 < kOpenAttempts) {
      if (journal_) journal_->noteMoved(path, path + L".old");
      if (setAsideFile(path) && record_ && path.compare(0, baseDir_.size(), baseDir_) == 0)
        record_->addFile(path.substr(baseDir_.size()) + L".old");
    }
  }
  if (!opened) {
    writeLog(L"CDiskOutputer::_tryToDecompressItem, strFilePath=%s, nTryCount=%d, bResult=%d",
             path.c_str(), kWriteAttempts, 0);
    return false;
  }
  // NOTE: a failed write is retried through the same open handle from the start of the file;
  // renaming the file while this handle writes it would send the data to the ".old" name.
  int failedWrites = 0;
  bool written = false;
  while (!written && failedWrites < kWriteAttempts) {
    written = writeWhole(file.handle, writer_, data, size, failedWrites > 0);
    if (!written) ++failedWrites;
  }
  File_Close(&file);
  writeLog(L"CDiskOutputer::_tryToDecompressItem, strFilePath=%s, nTryCount=%d, bResult=%d",
           path.c_str(), failedWrites, written ? 1 : 0);
  return written;
}

void CDiskOutputer::progress(unsigned index, unsigned count) {
  if (progress_) progress_(index, count);
}
