#pragma once

#include <string>
#include <vector>

// How the uninstaller knows, before it deletes a tree, that the tree is an installation of the
// product. A lone "Uninstall.exe" says nothing: anybody may keep a copy of it in Downloads.

// The folders the registry names as installations, as written there and without trailing
// backslashes: the installer's "RootDir" and "InstallDir", the folder of its uninstall entry's
// command, and the older generation's counterparts.
std::vector<std::wstring> registeredInstallFolders();

// True when folder (without a trailing backslash) holds the product's own marks together: for
// this generation a Launcher.xml that lists an existing version folder, beside the product's
// executable; for the older generation the version folder "8.22.0.2" with its programs.
bool holdsProductMarks(const std::wstring& folder);

// The folder that a command line's program lies in ("\"C:\\A\\Uninstall.exe\" -x" gives
// "C:\\A"); empty when the command names no folder.
std::wstring folderOfCommand(const std::wstring& command);

// True when the registry names folder (compared as folders, whatever the spelling) or it holds
// the product's marks.
bool isRecognisedInstallation(const std::wstring& folder);
