#pragma once

#include <string>

// What this system's installer leaves outside the install folder: its uninstall entry, its key
// with "RootDir" and "InstallDir", the Run value, the shortcuts on the desktop, in the program
// group and in the Start Menu, and the per-installation data folders. Once the install folder
// is gone, these point at nothing; each goes only when it names that folder, so the entries of
// an installation in another folder stay.

// removedFolder: the install folder that was removed, with or without a trailing backslash.
void removeInstalledTraces(const std::wstring& removedFolder);

// True when path lies in folder or is folder, compared as the install-folder rule compares
// spellings (letter case, "/" and doubled separators do not matter).
bool namesFolder(const std::wstring& path, const std::wstring& folder);
