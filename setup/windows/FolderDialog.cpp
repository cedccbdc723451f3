#include "setup/windows/FolderDialog.h"

#include "setup/ProductNames.h"

#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>

namespace {

std::wstring g_autoPick;

// NOTE: the dialog is confirmed only once it reports the folder selected; confirmed earlier, it
// may still answer with the folder it opened on.
int CALLBACK onDialogEvent(HWND dialog, UINT message, LPARAM lParam, LPARAM) {
  if (g_autoPick.empty()) return 0;
  if (message == BFFM_INITIALIZED) {
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(g_autoPick.c_str()));
  } else if (message == BFFM_SELCHANGED) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path) &&
        lstrcmpiW(path, g_autoPick.c_str()) == 0)
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  }
  return 0;
}

}  // namespace

std::wstring pickFolder(HWND owner) {
  // NOTE: the new dialog style needs OLE on the calling thread.
  const HRESULT ole = OleInitialize(nullptr);
  BROWSEINFOW info = {};
  info.hwndOwner = owner;
  info.lpszTitle = L"";
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  info.lpfn = onDialogEvent;
  std::wstring picked;
  if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info)) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(list, path)) picked = path;
    CoTaskMemFree(list);
  }
  if (SUCCEEDED(ole)) OleUninitialize();
  return picked;
}

std::wstring installPathInFolder(const std::wstring& picked) {
  if (picked.empty()) return picked;
  std::wstring path = picked;
  if (path.back() != L'\\') path += L'\\';
  return path + product::kName;
}

void setFolderDialogAutoPick(const std::wstring& folder) { g_autoPick = folder; }
