#pragma once

#include <functional>
#include <string>

// Moves path to path + ".old" (an older ".old" file is deleted first), so that a locked file
// can be replaced. Tries the shell's rename, then MoveFileW. Returns whether the file moved.
bool setAsideFile(const std::wstring& path);

// Calls visit(path, attributes) for each entry directly inside folder, "." and ".." left out, in
// the order the system lists them; nothing for a missing folder.
void forEachEntry(const std::wstring& folder,
                  const std::function<void(const std::wstring& path, unsigned long attributes)>& visit);

// Deletes everything inside folder; the folder itself stays. A junction or symbolic link inside
// is removed as a link, never followed. Errors are ignored; a missing folder is no error.
void deleteDirContents(const std::wstring& folder);

// True for a folder entry that is a junction or symbolic link (a reparse point).
bool isReparsePoint(unsigned long attributes);

// True where removing a directory link removes the link itself. Windows does; Wine shows a
// link made on the host as a directory link but applies removal and renaming to the folder it
// points to (an empty one is deleted, a renamed one moves), so there a link is never touched.
bool systemRemovesLinksItself();

// Removes the directory link at path itself, never what it points to; false when the link
// stays (also where the system cannot remove a link without touching its target).
bool removeLink(const std::wstring& path);

// Removes one directory entry found while walking a tree: a link itself (never its target),
// a plain folder after its contents, or a file.
void removeTreeEntry(const std::wstring& path, unsigned long attributes);
