#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ICancelQuery;
class ItemSink;

// Decodes a 7z archive held in memory and hands every item, in archive order, to sink. The solid
// blocks are decoded one at a time into memory on a thread of their own, and each item goes to
// the sink (on the calling thread) as soon as its bytes are decoded; every file's CRC is checked.
// cancel (may be null) is asked after every item. Returns the LZMA SDK's result code: 0 for
// success, 11 when the sink refused an item or the run was cancelled.
int extractArchive(const void* archive, size_t size, ItemSink& sink, const ICancelQuery* cancel);

// The names of the archive's items, in archive order, without decoding any of them; false when
// the archive cannot be opened.
bool listArchiveItems(const void* archive, size_t size, std::vector<std::wstring>* names);
