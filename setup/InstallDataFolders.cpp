/*
 * Works out the data folders that belong to an install folder, the space the embedded archive
 * needs, the labels that show that space, and the version folders that Launcher.xml names.
 * setupDataDir and updateDataDir each call dataRoot again, so both follow whatever root it yields
 * at the time of the call. The space helpers form a chain: archiveResourceBytes feeds
 * requiredSpaceMB, whose result goes to requiredSpaceText and to hasEnoughSpace.
 */
#include "setup/InstallDataFolders.h"

#include "base/LogFile.h"
#include "base/WideFormat.h"
#include "install/DataFolders.h"
#include "install/LauncherFile.h"
#include "setup/ProductNames.h"
#include "setup/extract/ArchiveResource.h"

#include <shlwapi.h>
#include <windows.h>

std::wstring dataRoot() { return dataRootUnder(std::wstring(L"\\") + product::kName + L"\\"); }

std::wstring setupDataDir(const std::wstring& installDir) {
  return setupDataDirUnder(dataRoot(), installDir);
}

std::wstring updateDataDir(const std::wstring& installDir) {
  return updateDataDirUnder(dataRoot(), installDir);
}

uint64_t archiveResourceBytes() {
  HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(ArchiveResource::kId), L"zip");
  return resource ? SizeofResource(nullptr, resource) : 0;
}

// The shift by 20 divides by 1,048,576 and drops the remainder. A 300 MiB archive (314,572,800
// bytes) times four is 1,258,291,200 bytes, which gives 1200.
uint64_t requiredSpaceMB(uint64_t archiveBytes) { return (archiveBytes * 4) >> 20; }

std::wstring requiredSpaceText(uint64_t requiredMB) {
  return L"\u6240\u9700\u7a7a\u95f4\uff1a" + std::to_wstring(requiredMB) + L"M";
}

std::wstring freeSpaceText(double freeMB) {
  // Multiplying by 1/1024 turns MiB into GiB, so 2048 MiB is shown as 2.00.
  return formatWide(L"\u53ef\u7528\u7a7a\u95f4\uff1a%.2fG", freeMB * 0.0009765625);
}

// The compare is done in double, and equal values pass, so 1200.0 free against 1200 required is
// enough.
bool hasEnoughSpace(double freeMB, uint64_t requiredMB) {
  return freeMB >= static_cast<double>(requiredMB);
}

std::vector<std::wstring> launcherVersionFolders(const std::wstring& installDir) {
  std::vector<std::wstring> folders;
  std::wstring problem;
  const std::vector<LauncherEntry> entries = readLauncherEntries(installDir + L"\\" + product::kLauncherXml, &problem);
  // A reported problem is only logged; whatever entries came back are still walked.
  if (!problem.empty())
    writeLog(L"ZeloSetupCore::cleanUpFile, %s not used: %s", product::kLauncherXml,
             problem.c_str());
  for (const LauncherEntry& entry : entries) {
    if (!entry.plain) {
      writeLog(L"ZeloSetupCore::cleanUpFile, skip version folder \"%s\": not a folder inside %s",
               entry.zeloPath.c_str(), installDir.c_str());
      continue;
    }
    std::wstring folder = installDir + L"\\" + entry.zeloPath;
    // A path that does not exist is dropped without a log line; only skipped entries are logged.
    if (PathFileExistsW(folder.c_str())) folders.push_back(folder);
  }
  return folders;
}
