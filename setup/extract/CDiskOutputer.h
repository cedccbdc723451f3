#pragma once

#include "install/InstallJournal.h"
#include "install/InstallRecord.h"
#include "setup/extract/ItemSink.h"

#include <windows.h>

#include <functional>
#include <set>
#include <string>

// Places archive items below the install folder, the per-installation data folder and the
// temporary folder. A file that cannot be created is set aside (".old") and created again.
struct ItemTarget;

class CDiskOutputer : public ItemSink {
 public:
  static constexpr int kOpenAttempts = 6;
  static constexpr int kWriteAttempts = 5;

  // baseDir: the install folder; "/" become "\\" and a trailing backslash is added. dataRoot: the
  // root of the per-installation data folders ("AppData" items); empty: those items are skipped.
  // progress (may be empty) is told the index of each item handled and the number of items.
  using Progress = std::function<void(unsigned index, unsigned count)>;
  CDiskOutputer(const std::wstring& baseDir, Progress progress,
                const std::wstring& dataRoot = std::wstring());

  bool wantItem(const std::wstring&) override { return true; }
  bool output(const std::wstring& name, bool isDir, const uint8_t* data, size_t size) override;
  bool continueLoop() override { return true; }
  void progress(unsigned index, unsigned count) override;

  const std::wstring& baseDir() const { return baseDir_; }

  // The record that learns every file written below the install folder (a set-aside ".old" one
  // too) and every folder created there; none: nothing is recorded.
  void setRecord(InstallRecord* record) { record_ = record; }
  // The journal that learns every file and folder about to be created and takes every file
  // about to be overwritten aside first; none: files are overwritten in place.
  void setJournal(InstallJournal* journal) { journal_ = journal; }

  // Writes size bytes to the open file and returns how many were written. The disk's own writer
  // unless a test replaces it: a short write cannot be made to happen on demand.
  using FileWriter = std::function<size_t(HANDLE file, const uint8_t* data, size_t size)>;
  void setFileWriter(FileWriter writer) { writer_ = std::move(writer); }

 private:
  bool _tryToDecompressItem(bool isDir, const uint8_t* data, size_t size, const std::wstring& path);
  bool _clearWayTo(const std::wstring& root, const std::wstring& path);
  const std::wstring& dataDir();
  void _recordNewFolders(const std::wstring& relative, bool isDir);
  bool _journalItem(const ItemTarget& target, bool isDir);

  std::wstring baseDir_;
  std::wstring dataRoot_;
  std::wstring dataDir_;  // computed (and created) on the first "AppData" item; empty: unusable
  bool dataDirKnown_ = false;
  std::set<std::wstring> plainFolders_;  // folders already seen to be real folders
  std::set<std::wstring> existingFolders_;  // below the install folder, relative, known to exist
  InstallRecord* record_ = nullptr;
  InstallJournal* journal_ = nullptr;
  std::set<std::wstring> journaledFolders_;  // full paths known to exist or noted as created
  Progress progress_;
  FileWriter writer_;
};
