#pragma once

#include "base/WinHandles.h"

#include <string>
#include <vector>

// The undo journal of one installation run. Before the run overwrites or deletes anything it
// moves it aside (a rename on the same volume, into a backup folder beside it), and before it
// creates a file or folder it notes that; each record is written to the journal before the change
// it describes. A run that fails rolls back: what it created goes, what it moved aside comes back.
// A run that succeeds commits: the backups and the journal go. A run that was cut short (killed,
// a power cut) leaves its journal, and the next run of either program rolls it back first.
class InstallJournal {
 public:
  // The journal's file in the per-installation data folder.
  static constexpr wchar_t kFileName[] = L"InstallJournal.txt";

  InstallJournal() = default;
  // An open journal that was neither committed nor rolled back stays on disk, as after a kill.
  ~InstallJournal() = default;
  InstallJournal(const InstallJournal&) = delete;
  InstallJournal& operator=(const InstallJournal&) = delete;

  // Starts a journal in dataDir, creating the folder (noted, so that a rollback takes it away
  // again when it was not there). False when it cannot be written.
  bool begin(const std::wstring& dataDir);
  bool active() const { return file_.valid(); }

  // Notes that path (a file or a folder, not there now) is about to be created. Where folders
  // above it are missing too, the highest of them is noted, since creating path creates them.
  bool noteCreated(const std::wstring& path);
  // Moves path (a file or a whole folder) out of the way into the backup folder beside root,
  // which lies on root's volume. False, logged, when it cannot move: the caller must not go on.
  bool moveAside(const std::wstring& path, const std::wstring& root);
  // Notes a move that the caller makes itself (from stays the name to restore).
  bool noteMoved(const std::wstring& from, const std::wstring& to);

  // Undoes the run: deletes what it created and moves back what it moved aside, newest first,
  // then removes the backups and the journal.
  void rollBack();
  // The run succeeded: removes the backups and the journal.
  void commit();

 private:
  bool append(const std::string& line);
  std::wstring backupFolderFor(const std::wstring& root);

  UniqueFile file_;
  std::wstring path_;
  std::wstring dataDir_;
  std::vector<std::wstring> backupFolders_;
  std::vector<std::wstring> backupRoots_;
  unsigned backups_ = 0;
};

// Rolls back the journal a cut-short run left in dataDir, when there is one (logged); true then.
bool recoverInstallJournal(const std::wstring& dataDir);
