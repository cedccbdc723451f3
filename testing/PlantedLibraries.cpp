/*
 * Plants copies of the recording library under each name in kNames and registers a native-first
 * Wine override for each one by its full path. It later reads the per-library load records back
 * from a temporary folder; started programs get that folder's path through an environment
 * variable.
 */
#include "testing/PlantedLibraries.h"

#include <windows.h>

namespace zelotest {

namespace {

constexpr wchar_t kOverridesKey[] = L"Software\\Wine\\DllOverrides";
constexpr wchar_t kRecords[] = L"ZELO_PLANTED_LOADS";
const wchar_t* const kNames[] = {L"gdiplus", L"sxs", L"oleacc"};

}  // namespace

// Set in this process's environment so that programs started from now on inherit the path of the
// records folder.
PlantedLibraries::PlantedLibraries() { SetEnvironmentVariableW(kRecords, records_.path().c_str()); }

PlantedLibraries::~PlantedLibraries() {
  // Removes exactly the overrides that plantIn added, including one whose registry write failed
  // after its copy was made.
  for (const std::wstring& path : overrides_)
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kOverridesKey, path.c_str());
  SetEnvironmentVariableW(kRecords, nullptr);
}

bool PlantedLibraries::plantIn(const std::wstring& folder) {
  const std::wstring library = binFolder() + L"\\zelo_planted_library.dll";
  // sizeof counts the terminating 0, which a REG_SZ value stores.
  const wchar_t order[] = L"native,builtin";
  for (const wchar_t* name : kNames) {
    // Wine names a library outside its system folder by its full path without ".dll".
    const std::wstring path = folder + L"\\" + name;
    if (!CopyFileW(library.c_str(), (path + L".dll").c_str(), FALSE)) return false;
    overrides_.push_back(path);
    if (RegSetKeyValueW(HKEY_CURRENT_USER, kOverridesKey, path.c_str(), REG_SZ, order,
                        sizeof order) != ERROR_SUCCESS)
      return false;
  }
  return true;
}

std::wstring PlantedLibraries::loads() const {
  std::wstring lines;
  for (const wchar_t* name : kNames) {
    const std::wstring library = std::wstring(name) + L".dll";
    const std::wstring programs = readUtf16File(records_ / (library + L".loaded"));
    // Splits on '\n' without producing an empty line for a final newline, so "a.exe\nb.exe\n"
    // gives two lines and a missing record gives none.
    for (size_t from = 0, end; from < programs.size(); from = end + 1) {
      end = programs.find(L'\n', from);
      if (end == std::wstring::npos) end = programs.size();
      lines += library + L": " + programs.substr(from, end - from) + L"\n";
    }
  }
  return lines;
}

}  // namespace zelotest
