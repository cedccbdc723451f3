#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ICancelQuery;
class ItemSink;

// Decodes a 7z archive held in memory and hands every item, in archive order, to sink (one
// ArchiveExtraction from start to end). cancel (may be null) is asked after every item. Returns
// the LZMA SDK's result code: 0 for success, 11 when the sink refused an item or the run was
// cancelled.
int extractArchive(const void* archive, size_t size, ItemSink& sink, const ICancelQuery* cancel);

// The names of the archive's items, in archive order, without decoding any of them; false when
// the archive cannot be opened.
bool listArchiveItems(const void* archive, size_t size, std::vector<std::wstring>* names);
