#pragma once

#include <string>

// Small rules on path texts that both programs apply in many places; one place for each, so
// that they cannot drift apart.

// path without any trailing backslashes ("C:\\A\\\\" gives "C:\\A"; "C:\\" gives "C:").
std::wstring withoutTrailingBackslashes(std::wstring path);

// path ending in one backslash at least ("C:\\A" gives "C:\\A\\"; "" gives "\\").
std::wstring withTrailingBackslash(std::wstring path);

// path with "/" as "\\" and every run of backslashes made one ("C:/A\\\\B" gives "C:\\A\\B").
std::wstring withSingleBackslashes(const std::wstring& path);

// The same text but for letter case, compared the way the file system compares names.
bool equalNoCase(const std::wstring& a, const std::wstring& b);

// The system's full form of path (GetFullPathNameW): relative parts resolved against the
// current folder, "." and ".." taken out; empty when the system cannot form it.
std::wstring systemFullPath(const std::wstring& path);
