#pragma once

#include <string>

// Clean-ups empty folders below a data root, and the extraction writes into folders below the
// install folder. A link anywhere on the way would take either into another folder, whose
// files would then be deleted or overwritten.

// Why folder may not be emptied or written into as a folder of root's tree; empty when it may.
// Refused: folder not below root as written (or equal to it), and an element from root down to
// folder (both included) that is a link or not a folder. With no link on the way, folder is
// the very folder its spelling names below root. Elements that do not exist yet pass: nothing
// is in them, and whatever creates them creates real folders.
std::wstring folderChainRefusal(const std::wstring& root, const std::wstring& folder);
