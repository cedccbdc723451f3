/*
 * Renames a file aside to its ".old" name and empties folder trees. setAsideFile tries the shell's
 * rename first and falls back to MoveFileW. deleteDirContents walks a folder with forEachEntry and
 * hands each entry to removeTreeEntry, which recurses through deleteDirContents into plain
 * folders. Directory links go to removeLink, which leaves them in place on Wine.
 */
#include "FileUtils.h"

#include "WinHandles.h"

#include <shellapi.h>
#include <windows.h>

namespace {

// The shell wants double-null terminated lists; a full-length copy keeps long names intact.
std::wstring doubleNullTerminated(const std::wstring& path) {
  std::wstring list = path;
  list.push_back(L'\0');
  return list;  // c_str() adds the second terminator
}

}  // namespace

bool setAsideFile(const std::wstring& path) {
  const std::wstring aside = path + L".old";
  // The old ".old" file is cleared first because MoveFileW without a replace flag fails when the
  // target exists.
  DeleteFileW(aside.c_str());
  // NOTE: the shell's rename copies both names into buffers of MAX_PATH characters without a
  // bound; a longer name would overrun its stack.
  if (aside.size() > MAX_PATH - 2) return MoveFileW(path.c_str(), aside.c_str()) != FALSE;

  std::wstring from = doubleNullTerminated(path);
  std::wstring to = doubleNullTerminated(aside);
  SHFILEOPSTRUCTW op = {};
  op.wFunc = FO_RENAME;
  op.pFrom = from.c_str();
  op.pTo = to.c_str();
  op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_NOCONFIRMMKDIR;
  // The shell can return 0 and still have aborted or left the file where it was, so success also
  // requires the original name to be gone. Otherwise MoveFileW gets a second try.
  if (SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted &&
      GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
    return true;
  return MoveFileW(path.c_str(), aside.c_str()) != FALSE;
}

bool isReparsePoint(unsigned long attributes) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool systemRemovesLinksItself() {
  // Wine's ntdll exports wine_get_version and Windows' does not. The lookup runs once per process
  // and its answer is kept.
  static const bool removes =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
  return removes;
}

bool removeLink(const std::wstring& path) {
  if (!systemRemovesLinksItself()) return false;
  return RemoveDirectoryW(path.c_str()) != FALSE;
}

void removeTreeEntry(const std::wstring& path, unsigned long attributes) {
  if (isReparsePoint(attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    removeLink(path);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    deleteDirContents(path);
    RemoveDirectoryW(path.c_str());
  } else {
    // DeleteFileW fails on a read-only file, so that attribute is cleared first.
    if (attributes & FILE_ATTRIBUTE_READONLY)
      SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    DeleteFileW(path.c_str());
  }
}

void forEachEntry(const std::wstring& folder,
                  const std::function<void(const std::wstring& path, unsigned long attributes)>& visit) {
  WIN32_FIND_DATAW entry;
  UniqueFind find(FindFirstFileW((folder + L"\\*.*").c_str(), &entry));
  if (!find) return;
  do {
    if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
    visit(folder + L"\\" + entry.cFileName, entry.dwFileAttributes);
  } while (FindNextFileW(find.get(), &entry));
}

void deleteDirContents(const std::wstring& folder) { forEachEntry(folder, removeTreeEntry); }
