#pragma once

#include <string>
#include <vector>

// The launcher file of an installation ("Launcher.xml" in the install folder): the version
// folders the installed product starts from.

// The shipped file has some hundred bytes; a larger file than this is not the product's.
constexpr size_t kMaxLauncherFileBytes = 1024 * 1024;

// A "zeloPath" that names a folder directly below the install folder: one plain name, without
// separators, drive or colon, not ending in a dot or blank (which rules out "." and "..").
bool isPlainRelativeFolder(const std::wstring& name);

// The "zeloPath" values of the launcher file, in document order, with a flag for each telling
// whether it is a plain relative folder. None when the file cannot be read, is larger than
// kMaxLauncherFileBytes, is malformed or has no root element "LauncherInfo"; why is then in
// *problem (when given).
struct LauncherEntry {
  std::wstring zeloPath;
  bool plain = false;
};
std::vector<LauncherEntry> readLauncherEntries(const std::wstring& file,
                                               std::wstring* problem = nullptr);
