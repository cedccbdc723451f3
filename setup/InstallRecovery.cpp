/*
 * Rolls back cut-short runs by passing each real subfolder of the product's setup data folder,
 * under roaming application data, to recoverInstallJournal; it returns at once without an
 * application-data folder.
 */
#include "setup/InstallRecovery.h"

#include "base/FileUtils.h"
#include "base/SpecialFolders.h"
#include "install/InstallJournal.h"
#include "setup/ProductNames.h"

#include <windows.h>

void recoverCutShortInstallations() {
  const std::wstring appData = appDataFolder();
  if (appData.empty()) return;
  const std::wstring dataFolders = appData + L"\\" + product::kName + L"\\setup";
  forEachEntry(dataFolders, [](const std::wstring& path, unsigned long attributes) {
    // Reparse points are skipped, so a link cannot lead recovery into another folder.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !isReparsePoint(attributes))
      recoverInstallJournal(path);
  });
}
