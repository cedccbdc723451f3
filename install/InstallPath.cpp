#include "install/InstallPath.h"

#include "base/PathText.h"
#include "base/TextConvert.h"

#include <windows.h>

#include <cwctype>

std::wstring normalizePath(const std::wstring& path) {
  std::wstring upper = withSingleBackslashes(path);
  if (!upper.empty()) CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
  size_t first = upper.find_first_not_of(L'\\');
  if (first == std::wstring::npos) return std::wstring();
  size_t last = upper.find_last_not_of(L'\\');
  return upper.substr(first, last - first + 1);
}

namespace {

// A relative path, a UNC path or a drive-relative one ("C:Apps") is not an install folder, even
// where the free-space call would accept its first characters. A drive alone ("D:") is taken as
// that drive's root.
bool startsWithDriveRoot(const std::wstring& path) {
  std::wstring text = trimBlanks(path);
  if (text.size() < 2 || !std::iswalpha(text[0]) || text[0] >= 0x80 || text[1] != L':')
    return false;
  return text.size() == 2 || text[2] == L'\\' || text[2] == L'/';
}

// "CON", "nul.txt", "com1 .log": the system opens the device whatever folder or extension
// stands around the name.
bool namesADevice(const std::wstring& element) {
  static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$",
                                            L"CONOUT$"};
  std::wstring base = trimBlanks(element.substr(0, element.find(L'.')));
  if (!base.empty()) CharUpperBuffW(&base[0], static_cast<DWORD>(base.size()));
  for (const wchar_t* device : kDevices)
    if (base == device) return true;
  return base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0) &&
         base[3] >= L'1' && base[3] <= L'9';
}

bool driveFreeSpace(const std::wstring& root, ULARGE_INTEGER* available) {
  return GetDiskFreeSpaceExW(root.c_str(), available, nullptr, nullptr) != FALSE;
}

}  // namespace

bool isValidInstallPath(const std::wstring& path) {
  if (!startsWithDriveRoot(path)) return false;
  std::wstring p = trimBlanks(normalizePath(path));
  if (p.size() == 2) p += L'\\';  // "D:" is the drive's root
  ULARGE_INTEGER available;
  if (!driveFreeSpace(p.substr(0, 3), &available)) return false;
  if (p.size() <= 3) return true;

  std::wstring rest = trimBlanks(p.substr(3));
  if (rest.find_first_of(L"/:*?\"<>|") != std::wstring::npos) return false;
  // Inner elements must not be blank; no element may end in a dot: "." and ".." lead the
  // installation (and its clean-up) to another folder, and the system drops trailing dots.
  size_t start = 0;
  for (;;) {
    const size_t slash = rest.find(L'\\', start);
    const std::wstring element =
        trimBlanks(rest.substr(start, slash == std::wstring::npos ? slash : slash - start));
    if (!element.empty() && element.back() == L'.') return false;
    if (namesADevice(element)) return false;
    if (slash == std::wstring::npos) return true;
    if (element.empty()) return false;
    start = slash + 1;
  }
}

double freeSpaceMB(const std::wstring& path) {
  ULARGE_INTEGER available;
  if (!driveFreeSpace(path.substr(0, 3), &available)) return 0.0;
  return static_cast<double>(available.QuadPart) * (1.0 / 1048576.0);
}
