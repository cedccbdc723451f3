#pragma once

#include "testing/TestSupport.h"

#include <string>
#include <vector>

namespace zelotest {

// Libraries that lie beside a program under the names of system libraries it uses, as they may
// in a user's downloads folder: copies of zelo_planted_library.dll, which records every process
// that loads it. Windows looks in a program's own folder before System32 for a library that is
// not one of its known ones. Wine does so for a library it is told to take in its native form:
// this fixture tells it for each planted file, by the file's full path, in Wine's registry key of
// overrides (the variable WINEDLLOVERRIDES would not reach a program that a Windows process
// starts under Wine), and takes the entries away again when it ends.
class PlantedLibraries {
 public:
  PlantedLibraries();
  ~PlantedLibraries();
  PlantedLibraries(const PlantedLibraries&) = delete;
  PlantedLibraries& operator=(const PlantedLibraries&) = delete;

  // Places gdiplus.dll, sxs.dll and oleacc.dll into folder; false when one could not be placed.
  bool plantIn(const std::wstring& folder);
  // Every load of a planted library since the fixture began, one "<library>: <program>" a line;
  // empty when there was none.
  std::wstring loads() const;

 private:
  TempFolder records_{L"loads"};
  std::vector<std::wstring> overrides_;
};

}  // namespace zelotest
