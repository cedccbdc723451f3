/*
 * Adds up the sizes of the files in the install record; a file that cannot be queried is left out,
 * not counted.
 */
#include "setup/InstalledSize.h"

#include "base/PathText.h"
#include "install/InstallRecord.h"

#include <cstdint>

DWORD installedSizeKiB(const std::wstring& installDir) {
  InstallRecord record;
  if (!readInstallRecord(installDir, &record)) return 0;
  const std::wstring folder = withTrailingBackslash(installDir);
  uint64_t bytes = 0;
  for (const std::wstring& file : record.files()) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW((folder + file).c_str(), GetFileExInfoStandard, &data)) continue;
    bytes += (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  // Rounds up: 1 byte gives 1 KiB, 1024 bytes give 1, and 1025 bytes give 2. The result is capped
  // at MAXDWORD because the value is stored as a DWORD.
  const uint64_t kib = (bytes + 1023) / 1024;
  return kib > MAXDWORD ? MAXDWORD : static_cast<DWORD>(kib);
}
