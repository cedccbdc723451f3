/*
 * Checks that folder lies below root by its spelling, with no "." or ".." element and no "/" or
 * ":". It then walks each existing element from root down to folder and refuses the first link or
 * non-folder it meets.
 */
#include "install/FolderChain.h"

#include "base/FileUtils.h"
#include "base/PathText.h"

#include <windows.h>

namespace {

// Ordinal, case-insensitive prefix that must end at a backslash: "C:\data" matches "C:\Data\x" but
// not "C:\database".
bool startsWithFolder(const std::wstring& path, const std::wstring& folder) {
  if (path.size() < folder.size()) return false;
  if (CompareStringOrdinal(path.c_str(), static_cast<int>(folder.size()), folder.c_str(),
                           static_cast<int>(folder.size()), TRUE) != CSTR_EQUAL)
    return false;
  return path.size() == folder.size() || path[folder.size()] == L'\\';
}

// Why the element at path cannot be part of the chain; empty when it is a plain folder or not
// there at all.
std::wstring elementRefusal(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::wstring();
  if (isReparsePoint(attributes)) return path + L" is a link";
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return path + L" is not a folder";
  return std::wstring();
}

}  // namespace

std::wstring folderChainRefusal(const std::wstring& root, const std::wstring& folder) {
  const std::wstring top = withoutTrailingBackslashes(root);
  const std::wstring bottom = withoutTrailingBackslashes(folder);
  if (top.empty() || !startsWithFolder(bottom, top)) return bottom + L" is not inside " + top;
  // Wrapping the rest in backslashes lets end elements match too. For top "C:\r" and bottom
  // "C:\r\..\x", rest is "\\..\x\", which contains "\..\".
  const std::wstring rest = L"\\" + bottom.substr(top.size()) + L"\\";
  if (rest.find(L"\\..\\") != std::wstring::npos || rest.find(L"\\.\\") != std::wstring::npos ||
      rest.find_first_of(L"/:") != std::wstring::npos)
    return bottom + L" is not inside " + top;
  // The walk checks root itself, then each longer prefix: "C:\r", "C:\r\a", "C:\r\a\b" for bottom
  // "C:\r\a\b".
  size_t end = top.size();
  for (;;) {
    const std::wstring refusal = elementRefusal(bottom.substr(0, end));
    if (!refusal.empty()) return refusal;
    // Ends once the full folder has been checked.
    if (end >= bottom.size()) break;
    end = bottom.find(L'\\', end + 1);
    if (end == std::wstring::npos) end = bottom.size();
  }
  return std::wstring();
}
