#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class BlockDecoderThread;
class ICancelQuery;
class ItemSink;

// One extraction of a 7z archive held in memory (the bytes must outlive the object). The solid
// blocks are decoded one at a time into memory on a thread of their own, which may start before
// the items are asked for (while the caller still checks where they go: decoding writes nothing);
// each item goes to the sink, on the calling thread, as soon as its bytes are decoded.
class ArchiveExtraction {
 public:
  // Opens the archive's database; openResult() tells whether that worked.
  ArchiveExtraction(const void* archive, size_t size);
  // Stops a decoding in progress and waits for its thread.
  ~ArchiveExtraction();
  ArchiveExtraction(const ArchiveExtraction&) = delete;
  ArchiveExtraction& operator=(const ArchiveExtraction&) = delete;

  // The LZMA SDK's result code of opening the archive: 0 when it can be read.
  int openResult() const;
  // The names of the archive's items, in archive order.
  std::vector<std::wstring> itemNames() const;

  // Starts decoding the first block ahead of the items (once; extract starts it otherwise).
  void startDecoding();
  // Hands every item, in archive order, to sink; every file's CRC is checked. cancel (may be
  // null) is asked after every item. Once per object. Returns the LZMA SDK's result code: 0 for
  // success, 11 when the sink refused an item or the run was cancelled.
  int extract(ItemSink& sink, const ICancelQuery* cancel);

 private:
  struct State;
  std::wstring itemName(unsigned index) const;

  std::unique_ptr<State> state_;
  std::unique_ptr<BlockDecoderThread> decoder_;  // goes first: its thread reads state_
};
