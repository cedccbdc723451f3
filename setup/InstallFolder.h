#pragma once

#include <string>

// The install folder as the extraction and the install actions use it: blanks trimmed, "/" as
// "\\" and runs of backslashes made single (as the validity rule read it), ending in a backslash,
// and a drive root given a product folder ("E:\\" installs into "E:\\OrviZelo\\"). The folder has
// passed isValidInstallPath.
std::wstring normalizeInstallDir(const std::wstring& folder);

// The previous installation's folder: HKEY_CURRENT_USER\Software\OrviZelo "RootDir" when it has at
// least four characters, holds an installation of the product (its record or all its marks) and
// could be an install folder; else empty (the value is the user's to write: a value naming any
// other folder is logged and ignored).
std::wstring previousInstallDir();

// The Program Files folder + "\\tarsel\\OrviZelo" (no trailing backslash); empty when the shell
// cannot name the Program Files folder.
std::wstring defaultInstallDir();

// The longest path below an install folder that the installation may create, or that the
// programs may form there (a locked file set aside gets ".old"), must fit the 260-character
// buffers of the system's calls. longestItemChars: the longest item path below the folder.
bool installFolderFits(const std::wstring& folder, size_t longestItemChars);

// Why folder cannot be the install folder; empty when it can. Refused: a folder that fails
// isValidInstallPath, one too long for the installation's items (installFolderFits), and one
// whose removal would harm the system or the user (installFolderHarm), judged on the folder
// that would be used (normalizeInstallDir).
std::wstring installFolderRefusal(const std::wstring& folder, size_t longestItemChars);
