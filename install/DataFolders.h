#pragma once

#include <string>

// The per-installation data folders, keyed by the install folder, below a data root that each
// program names for itself under the roaming application data.

// 32 lowercase hex digits: MD5 of normalizePath(installDir) in the system ANSI code page.
std::wstring installKey(const std::wstring& installDir);

// Roaming application data + relative (such as "\\Maker\\Product\\"), created with all missing
// parents. Empty when there is no usable application-data folder: nothing may then be written
// where the data would go.
std::wstring dataRootUnder(const std::wstring& relative);

// dataRoot + "setup\\" + installKey + "\\", created with all missing parents; empty for an empty
// dataRoot, as is the update folder below.
std::wstring setupDataDirUnder(const std::wstring& dataRoot, const std::wstring& installDir);

// The same folder's name, not created.
std::wstring setupDataDirNameUnder(const std::wstring& dataRoot, const std::wstring& installDir);

// dataRoot + "update\\" + installKey + "\\", not created (the installer only).
std::wstring updateDataDirUnder(const std::wstring& dataRoot, const std::wstring& installDir);
