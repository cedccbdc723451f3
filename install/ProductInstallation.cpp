/*
 * Recognises a folder holding an installation of the product, from its install record or, failing
 * that, from the files the product always leaves. holdsProductMarks builds an InstallRecord of
 * those marks, for use when no record can be read.
 */
#include "install/ProductInstallation.h"

#include "base/PathText.h"
#include "install/LauncherFile.h"

#include <windows.h>

namespace {

bool isKind(const std::wstring& path, bool folder) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
}

}  // namespace

bool holdsProductMarks(const std::wstring& folder, InstallRecord* marks) {
  const std::wstring base = withoutTrailingBackslashes(folder) + L"\\";
  InstallRecord found;
  for (const wchar_t* name :
       {productfiles::kUninstaller, productfiles::kLauncherFile, productfiles::kExecutable}) {
    // Each of the three names must be a file; a folder by one of those names means no marks.
    if (!isKind(base + name, false)) return false;
    found.addFile(name);
  }
  // An unreadable launcher file gives no entries, and so no folders.
  for (const LauncherEntry& entry : readLauncherEntries(base + productfiles::kLauncherFile))
    if (entry.plain && isKind(base + entry.zeloPath, true)) found.addFolder(entry.zeloPath);
  // At least one version folder must exist as a folder.
  if (found.folders().empty()) return false;
  // The installation that left these marks made the folder for them.
  found.setCreatedFolder(true);
  // *marks is written only when every mark is found.
  if (marks) *marks = found;
  return true;
}

bool isProductInstallation(const std::wstring& folder) {
  InstallRecord record;
  // The record is tried first; a missing or damaged record falls through to the marks.
  return readInstallRecord(folder, &record) || holdsProductMarks(folder);
}
