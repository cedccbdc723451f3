#pragma once

#include "base/WinHandles.h"

// The one named mutex that the installer and the uninstaller hold while they change an
// installation, so that neither runs while the other does, and no two of either. Only its
// existence counts: whoever creates it anew holds the lock for as long as a handle of it stays
// open, in this process or in a child that inherited the handle.
class InstallerLock {
 public:
  static constexpr wchar_t kMutexName[] = L"{0980E678-72D2-484b-B983-D4E17598D5B7}";
  // Names the inherited handle's value in a child's environment.
  static constexpr wchar_t kInheritedVariable[] = L"ZELO_INSTALLER_LOCK";

  // Takes the lock unless this process holds it already; false when another process holds it.
  // A mutex that cannot be created at all does not keep anyone from running.
  bool acquire();
  bool held() const { return held_; }

  // The handle to pass to a child process that goes on with this process's work: inheritable,
  // and named in this process's environment, which the child inherits. Null without the lock.
  HANDLE handleForChild();
  // Once the child has started: the handle is no longer inheritable nor named.
  void childStarted();
  // In such a child: takes over the lock its parent passed; false when none was passed.
  bool adoptInherited();

 private:
  UniqueHandle mutex_;
  bool held_ = false;
};
