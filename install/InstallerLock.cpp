/*
 * Holds the installer's named mutex and passes it on to a child process. acquire creates the
 * mutex. handleForChild makes the handle inheritable and puts its number in the environment, and
 * the parent calls childStarted once the child runs, to undo both. The child calls adoptInherited
 * to read the number back and own the handle.
 */
#include "install/InstallerLock.h"

#include <cstdint>
#include <cwchar>
#include <string>

bool InstallerLock::acquire() {
  if (held_) return true;
  UniqueHandle mutex(CreateMutexW(nullptr, FALSE, kMutexName));
  // When creation fails, mutex is null and the lock counts as held without a handle;
  // handleForChild then returns null.
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) return false;  // closed on return
  mutex_ = std::move(mutex);
  held_ = true;
  return true;
}

HANDLE InstallerLock::handleForChild() {
  if (!held_ || !mutex_) return nullptr;
  if (!SetHandleInformation(mutex_.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) return nullptr;
  const std::wstring value = std::to_wstring(reinterpret_cast<uintptr_t>(mutex_.get()));
  SetEnvironmentVariableW(kInheritedVariable, value.c_str());
  return mutex_.get();
}

void InstallerLock::childStarted() {
  SetEnvironmentVariableW(kInheritedVariable, nullptr);
  if (mutex_) SetHandleInformation(mutex_.get(), HANDLE_FLAG_INHERIT, 0);
}

bool InstallerLock::adoptInherited() {
  wchar_t value[32] = {};
  const DWORD length = GetEnvironmentVariableW(kInheritedVariable, value, 32);
  // Programs this one starts must not take the lock for theirs.
  SetEnvironmentVariableW(kInheritedVariable, nullptr);
  // GetEnvironmentVariableW returns the size it needs when the buffer is too small, so a length of
  // 32 or more means the value did not fit.
  if (length == 0 || length >= 32) return false;
  wchar_t* end = nullptr;
  const unsigned long number = std::wcstoul(value, &end, 10);
  HANDLE handle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(number));
  DWORD flags = 0;
  // Rejects a zero, trailing characters and a number that is no open handle in this process;
  // "1234" becomes handle 1234.
  if (number == 0 || *end != L'\0' || !GetHandleInformation(handle, &flags)) return false;
  // Not passed on again by accident: a further child gets it only through handleForChild.
  SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
  mutex_.reset(handle);
  held_ = true;
  return true;
}
