#pragma once

#include "install/InstallRecord.h"

#include <string>

// How both programs tell an installation of the product from any other folder.

// The files every installation of the product holds in its install folder.
namespace productfiles {
constexpr wchar_t kUninstaller[] = L"Uninstall.exe";
constexpr wchar_t kExecutable[] = L"OrviZelo.exe";
constexpr wchar_t kLauncherFile[] = L"Launcher.xml";
}  // namespace productfiles

// An installation made before installations kept a record is known by its marks: the uninstaller,
// the launcher file, the product's executable and a version folder that the launcher file names.
// True when folder holds them all; *marks (when given) then lists just those names, as the
// record of what such an installation owns.
bool holdsProductMarks(const std::wstring& folder, InstallRecord* marks = nullptr);

// True when folder holds an installation of the product: its record, or all its marks.
bool isProductInstallation(const std::wstring& folder);
