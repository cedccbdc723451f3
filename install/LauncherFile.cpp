#include "install/LauncherFile.h"

#include "base/XmlDocument.h"

bool isPlainRelativeFolder(const std::wstring& name) {
  if (name.empty() || name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos) return false;
  // The system drops trailing dots and blanks of a path element, so "..." or "x." would name
  // the install folder itself or another folder than the one written.
  return name.back() != L'.' && name.back() != L' ';
}

std::vector<LauncherEntry> readLauncherEntries(const std::wstring& file, std::wstring* problem) {
  std::vector<LauncherEntry> entries;
  XmlDocument doc;
  // Malformed files give no list, even if parts of them parsed.
  if (!doc.load(file, kMaxLauncherFileBytes)) {
    if (problem) *problem = doc.result();
    return entries;
  }
  if (!doc.findElem(L"LauncherInfo") || !doc.intoElem()) {
    if (problem) *problem = L"no root element LauncherInfo";
    return entries;
  }
  while (doc.findElem(L"VersionInfo")) {
    LauncherEntry entry;
    entry.zeloPath = doc.getAttrib(L"zeloPath");
    entry.plain = isPlainRelativeFolder(entry.zeloPath);
    entries.push_back(entry);
  }
  return entries;
}
