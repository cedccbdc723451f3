#pragma once

#include <windows.h>

#include <string>

// The system folder dialog (file-system folders only, new style), owned by owner: the folder
// the user picked, or empty when the dialog was cancelled or gave no path.
std::wstring pickFolder(HWND owner);

// The install folder a picked folder stands for: the product folder inside it ("D:\\Games"
// gives "D:\\Games\\OrviZelo", "E:\\" gives "E:\\OrviZelo"); empty for an empty pick.
std::wstring installPathInFolder(const std::wstring& picked);

// Test seam: from now on every dialog opens on folder and confirms it at once, as a user
// selecting it and pressing Enter would; an empty folder ends that.
void setFolderDialogAutoPick(const std::wstring& folder);
