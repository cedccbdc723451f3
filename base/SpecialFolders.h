#pragma once

#include <string>

// The shell's special folder csidl (CSIDL_APPDATA, CSIDL_PROGRAM_FILES, ...), without a trailing
// backslash and not created; empty when the shell cannot resolve it.
std::wstring specialFolderPath(int csidl);

// True for a full path on a drive or share ("C:\\..." or "\\\\server\\share\\...") that exists as a
// folder or can be created: a relative or drive-relative text would put data into whatever
// folder or drive root is current.
bool isUsableFolder(const std::wstring& folder);

// The shell's special folder csidl through its item list (SHGetSpecialFolderLocation, then
// SHGetPathFromIDListW): empty when either call fails, and *failure then says which.
enum class ShellFolderFailure { kNone, kLocation, kPath };
std::wstring shellFolderPath(int csidl, ShellFolderFailure* failure = nullptr);

// The roaming application-data folder; empty when the shell cannot name a usable one.
std::wstring appDataFolder();
