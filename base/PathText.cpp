/*
 * Text helpers on Windows path strings: trimming or adding trailing backslashes, turning slashes
 * into backslashes and runs into one, comparing names without regard to case, and asking the
 * system for a full path.
 */
#include "base/PathText.h"

#include <windows.h>

std::wstring withoutTrailingBackslashes(std::wstring path) {
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

std::wstring withTrailingBackslash(std::wstring path) {
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path;
}

std::wstring withSingleBackslashes(const std::wstring& path) {
  std::wstring single;
  single.reserve(path.size());
  for (wchar_t c : path) {
    if (c == L'/') c = L'\\';
    // A backslash right after one already kept is dropped, so "\\\\server\\x" comes out as
    // "\\server\\x".
    if (c == L'\\' && !single.empty() && single.back() == L'\\') continue;
    single.push_back(c);
  }
  return single;
}

bool equalNoCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring systemFullPath(const std::wstring& path) {
  // Asked with no buffer, the call returns the length needed with its terminator; filled, it
  // returns the length without it, which the resize keeps.
  DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return std::wstring();
  std::wstring full(size, L'\0');
  size = GetFullPathNameW(path.c_str(), size, &full[0], nullptr);
  full.resize(size);
  return full;
}
