#pragma once

#include <string>

// Directory links for the tests of what the programs do when a folder they work in is a link.
namespace zelotest {

// Makes link a directory link to target and reports whether link is one now. Windows makes it
// with CreateSymbolicLinkW. Wine reports success there and makes nothing, but shows a link made
// on the host as a directory link (a reparse point whose contents are target's): under Wine the
// host's kernel is asked directly.
bool makeDirectoryLink(const std::wstring& link, const std::wstring& target);

// Removes the link itself, never what it points to; true when it is gone.
bool removeDirectoryLink(const std::wstring& link);

}  // namespace zelotest
