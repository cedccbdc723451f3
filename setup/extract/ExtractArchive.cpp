/*
 * Each function builds an ArchiveExtraction on the archive bytes for one call. Listing reads only
 * the database and appends the names to *names, keeping earlier entries.
 */
#include "setup/extract/ExtractArchive.h"

#include "setup/extract/ArchiveExtraction.h"

bool listArchiveItems(const void* archive, size_t size, std::vector<std::wstring>* names) {
  ArchiveExtraction extraction(archive, size);
  if (extraction.openResult() != 0) return false;
  std::vector<std::wstring> items = extraction.itemNames();
  names->insert(names->end(), items.begin(), items.end());
  return true;
}

int extractArchive(const void* archive, size_t size, ItemSink& sink, const ICancelQuery* cancel) {
  return ArchiveExtraction(archive, size).extract(sink, cancel);
}
