#pragma once

#include <cstdint>
#include <string>

// A folder to install into, read once from the text a person typed, the command line gave or
// the registry stored, and judged once: every rule of an install folder lives here, and the
// extraction and the install actions use the path it yields as it is.
class InstallFolder {
 public:
  enum Refusal { kNone = 0, kInvalid, kTooLong, kHarmful, kNoSpace };

  InstallFolder() = default;
  // text: blanks around it trimmed, "/" read as "\\", runs of backslashes made single, and a
  // drive root given the product folder ("E:\\" installs into "E:\\OrviZelo\\"). Refused: a
  // folder that fails isValidInstallPath, one too long for the installation's items (its
  // longest item path below the folder is longestItemChars; a locked file set aside gets
  // ".old"), and one whose removal would harm the system or the user (installFolderHarm).
  InstallFolder(const std::wstring& text, size_t longestItemChars);
  // Also refuses an accepted folder whose drive has less than requiredMB free (freeMB).
  void requireSpace(uint64_t requiredMB, double freeMB);

  bool accepted() const { return refusal_ == kNone; }
  Refusal refusal() const { return refusal_; }
  // The refusal in the log's words; empty when accepted.
  const std::wstring& reason() const { return reason_; }
  // As given, blanks trimmed: what the log and the controller show.
  const std::wstring& text() const { return text_; }
  // The folder used, ending in a backslash.
  const std::wstring& path() const { return path_; }

 private:
  void refuse(Refusal refusal, std::wstring reason);

  std::wstring text_;
  std::wstring path_;
  Refusal refusal_ = kInvalid;  // a folder never given is no folder
  std::wstring reason_ = L"it is not a valid folder";
};

// The previous installation's folder: HKEY_CURRENT_USER\Software\OrviZelo "RootDir" when it has at
// least four characters, holds an installation of the product (its record or all its marks) and
// could be an install folder; else empty (the value is the user's to write: a value naming any
// other folder is logged and ignored).
std::wstring previousInstallDir();

// The Program Files folder + "\\tarsel\\OrviZelo" (no trailing backslash); empty when the shell
// cannot name the Program Files folder.
std::wstring defaultInstallDir();
