/*
 * Wraps one IShellLinkW object and its IPersistFile interface, starting COM in the constructor and
 * ending it in the destructor. Each method returns false or an empty string when the interface it
 * needs was not obtained.
 */
#include "install/ShellLink.h"

ShellLink::ShellLink() {
  // S_FALSE, meaning COM was already started on this thread, also counts as success and must be
  // balanced by CoUninitialize too.
  comStarted_ = SUCCEEDED(CoInitialize(nullptr));
  if (!comStarted_) return;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link_.receiveVoid()))) {
    link_.reset();
    return;
  }
  if (FAILED(link_->QueryInterface(IID_IPersistFile, file_.receiveVoid()))) file_.reset();
}

// The interfaces go before COM does.
ShellLink::~ShellLink() {
  file_.reset();
  link_.reset();
  if (comStarted_) CoUninitialize();
}

bool ShellLink::load(const std::wstring& path) {
  return file_ && SUCCEEDED(file_->Load(path.c_str(), STGM_READ));
}

bool ShellLink::save(const std::wstring& path) {
  return file_ && SUCCEEDED(file_->Save(path.c_str(), TRUE));
}

std::wstring ShellLink::target() const {
  wchar_t path[MAX_PATH + 1] = {};
  if (!link_ || FAILED(link_->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
    return std::wstring();
  // A target may be stored with environment variables ("%ProgramFiles%\..."): compare it as
  // the shell starts it.
  wchar_t expanded[MAX_PATH + 1] = {};
  // The raw path keeps variables unexpanded. A result above the buffer size means the expansion
  // did not fit, and the raw text is returned instead.
  const DWORD length = ExpandEnvironmentStringsW(path, expanded, MAX_PATH + 1);
  return length > 0 && length <= MAX_PATH + 1 ? expanded : path;
}

std::wstring ShellLink::workingDir() const {
  wchar_t path[MAX_PATH + 1] = {};
  if (!link_ || FAILED(link_->GetWorkingDirectory(path, MAX_PATH))) return std::wstring();
  return path;
}

bool ShellLink::setTarget(const std::wstring& path) {
  return link_ && SUCCEEDED(link_->SetPath(path.c_str()));
}

bool ShellLink::setWorkingDir(const std::wstring& folder) {
  return link_ && SUCCEEDED(link_->SetWorkingDirectory(folder.c_str()));
}
