#include "setup/windows/FolderDialog.h"

#include "base/PathText.h"
#include "setup/ProductNames.h"

#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>

namespace {

std::wstring g_autoPick;

constexpr UINT_PTR kSelectTimer = 0x5a01;
constexpr UINT kSelectEveryMs = 250;
constexpr int kSelectAttempts = 120;  // half a minute, then the dialog is cancelled
int g_selectAttempts = 0;
bool g_selected = false;

// A selection asked for before the dialog's tree is ready may be dropped, and so may a
// confirmation: the seam asks again until the dialog ends, and cancels it rather than leave a
// test waiting on it for good.
void CALLBACK selectAgain(HWND dialog, UINT, UINT_PTR timer, DWORD) {
  if (++g_selectAttempts > kSelectAttempts) {
    KillTimer(dialog, timer);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  } else if (g_selected) {
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  } else {
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(g_autoPick.c_str()));
  }
}

// NOTE: the dialog is confirmed only once it reports the folder selected; confirmed earlier, it
// may still answer with the folder it opened on.
int CALLBACK onDialogEvent(HWND dialog, UINT message, LPARAM lParam, LPARAM) {
  if (g_autoPick.empty()) return 0;
  if (message == BFFM_INITIALIZED) {
    g_selectAttempts = 0;
    g_selected = false;
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(g_autoPick.c_str()));
    SetTimer(dialog, kSelectTimer, kSelectEveryMs, selectAgain);
  } else if (message == BFFM_SELCHANGED) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path) &&
        lstrcmpiW(path, g_autoPick.c_str()) == 0) {
      g_selected = true;
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }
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
  return withTrailingBackslash(picked) + product::kName;
}

void setFolderDialogAutoPick(const std::wstring& folder) { g_autoPick = folder; }
