#pragma once

#include <set>
#include <string>
#include <vector>

// What an installation put into its install folder: the files it wrote and the folders it
// created, relative to the folder, and whether it created the folder itself. The uninstaller
// removes exactly these, so that files of the user's or of another program that were in the
// folder before stay where they are. The record lives in the install folder, beside the
// uninstaller, and an installation over an earlier one adds to it.
class InstallRecord {
 public:
  // The record's file in the install folder.
  static constexpr wchar_t kFileName[] = L"InstallRecord.txt";

  bool createdFolder() const { return createdFolder_; }
  void setCreatedFolder(bool created) { createdFolder_ = created; }

  // path: below the install folder, backslashes only, no leading backslash. A path already in
  // the record (in any letter case) or not contained in the folder is not added again.
  void addFile(const std::wstring& path);
  void addFolder(const std::wstring& path);
  // Both lists in the order of their first addition.
  const std::vector<std::wstring>& files() const { return files_; }
  const std::vector<std::wstring>& folders() const { return folders_; }
  bool empty() const { return files_.empty() && folders_.empty(); }
  // True when path is among the created folders, in any letter case.
  bool hasFolder(const std::wstring& path) const;

  // Adds what other holds; the folder counts as created when either says so.
  void merge(const InstallRecord& other);
  // Drops the entries that no longer exist below installDir, or that changed kind.
  void keepExisting(const std::wstring& installDir);

  // The record as its file holds it (UTF-8 lines, a header and a closing count), and back.
  // parse fails on any line it does not understand and on a count that does not match, so that
  // a record cut short is never taken for a whole one.
  std::string serialize() const;
  static bool parse(const std::string& text, InstallRecord* record);

 private:
  bool add(const std::wstring& path, std::vector<std::wstring>* list);

  bool createdFolder_ = false;
  std::vector<std::wstring> files_;
  std::vector<std::wstring> folders_;
  std::set<std::wstring> known_;  // upper-case paths of both lists
};

// Reads the record of installDir (with or without its trailing backslash). False when there is
// none or it is damaged; *problem (when given) then says which.
bool readInstallRecord(const std::wstring& installDir, InstallRecord* record,
                       std::wstring* problem = nullptr);

// Writes the record into installDir whole or not at all: into a file beside it, then renamed over
// the old one. False (with the system's error left in GetLastError) on failure.
bool writeInstallRecord(const std::wstring& installDir, const InstallRecord& record);

// Deletes the record of installDir and a left-over copy being written.
void deleteInstallRecord(const std::wstring& installDir);
