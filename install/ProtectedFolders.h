#pragma once

#include "install/FolderIdentity.h"

#include <string>
#include <vector>

// Folders that hold what the user or the system cannot lose: the shell's folders of the user
// and of all users (also the known folders that have no CSIDL, such as Downloads and Saved
// Games), the Windows and Program Files folders and the roots the environment names. Neither
// program installs into or removes such a folder, nor a folder that holds one.

// The protected folders as this system names them now, each without a trailing backslash.
std::vector<std::wstring> protectedFolders();

// True when folder (without trailing backslashes; its identity given) is one of inners or lies
// above one, either as written (ignoring case) or as the same folder reached by another
// spelling: a short name, a share, a drive alias or a link.
bool enclosesAny(const std::wstring& folder, const FolderIdentity& identity,
                 const std::vector<std::wstring>& inners);

// True when folder is a protected folder or holds one. A folder that does not exist is judged
// by its spelling alone.
bool isOrHoldsProtectedFolder(const std::wstring& folder);

// The folders whose whole tree belongs to the system: the Windows folder, the Common Files
// folders and ProgramData\Microsoft, each without a trailing backslash.
std::vector<std::wstring> systemTreeFolders();

// True when folder is one of systemTreeFolders or lies anywhere inside one, as written
// (ignoring case) or reached through another spelling of an existing folder on its way.
bool liesInSystemTree(const std::wstring& folder);

// Why folder may not be an install folder, since removing the installation there would take
// the system's or the user's files with it; empty when it may be. Refused: a folder that is or
// holds a protected folder, and any folder in a system tree. Folders inside Program Files or
// Documents are fine.
std::wstring installFolderHarm(const std::wstring& folder);
