#pragma once

#include <windows.h>

#include <string>

// The size an installation takes, as Windows' list of programs shows it: the files its install
// record lists, added up and rounded up to whole KiB. 0 without a readable record.
DWORD installedSizeKiB(const std::wstring& installDir);
