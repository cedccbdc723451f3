/*
 * Opens a 7z archive held in memory through the LZMA SDK and walks its items in order, handing
 * each one to a sink. Each file's bytes are taken from the block that a BlockDecoderThread is
 * decoding. State holds the SDK objects: the allocators, the memory stream behind a look-ahead
 * reader, and the database. It frees them in its destructor. The decoder thread reads that same
 * database and stream, so it must be gone first. Opening happens in the constructor; extract then
 * starts the decoder if startDecoding has not.
 */
#include "setup/extract/ArchiveExtraction.h"

#include "setup/extract/BlockDecoderThread.h"
#include "setup/extract/ItemSink.h"
#include "setup/extract/MemoryInStream.h"

#include <7z.h>
#include <7zAlloc.h>
#include <7zCrc.h>

namespace {

// 1 << 18 = 256 KiB of look-ahead buffer, allocated once per archive.
constexpr size_t kLookAheadSize = 1 << 18;

}  // namespace

// Everything the SDK keeps for the archive, freed in one place whatever the outcome.
struct ArchiveExtraction::State {
  ISzAlloc allocMain = {SzAlloc, SzFree};
  ISzAlloc allocTemp = {SzAllocTemp, SzFreeTemp};
  MemoryInStream input;
  CLookToRead2 look = {};
  CSzArEx db;
  // Every later call checks this before using db. db is initialised before any early return, so
  // the destructor may free it whatever the outcome.
  SRes opened = SZ_ERROR_FAIL;

  State(const void* archive, size_t size) : input(archive, size) {
    SzArEx_Init(&db);
    LookToRead2_CreateVTable(&look, False);  // exact reads: never past what the decoder asks
    look.buf = static_cast<Byte*>(ISzAlloc_Alloc(&allocMain, kLookAheadSize));
    if (!look.buf) {
      opened = SZ_ERROR_MEM;
      return;
    }
    look.bufSize = kLookAheadSize;
    look.realStream = &input.vt;
    LookToRead2_INIT(&look);
    // The CRC table must exist before SzArEx_Open, which checks the header's CRCs, and before
    // CrcCalc in extract.
    CrcGenerateTable();
    opened = SzArEx_Open(&db, &look.vt, &allocMain, &allocTemp);
  }
  ~State() {
    SzArEx_Free(&db, &allocMain);
    ISzAlloc_Free(&allocMain, look.buf);
  }
};

ArchiveExtraction::ArchiveExtraction(const void* archive, size_t size)
    : state_(std::make_unique<State>(archive, size)) {}

// Resetting decoder_ here stops and joins its thread before state_, which the thread reads, is
// freed.
ArchiveExtraction::~ArchiveExtraction() { decoder_.reset(); }

int ArchiveExtraction::openResult() const { return state_->opened; }

std::wstring ArchiveExtraction::itemName(unsigned index) const {
  // With a null buffer the SDK returns the length in UTF-16 units, counting the terminating 0. For
  // example, "a.txt" gives 6: the string is sized 6, then cut back to 5.
  const size_t length = SzArEx_GetFileNameUtf16(&state_->db, index, nullptr);  // with its 0
  std::wstring name(length, L'\0');
  SzArEx_GetFileNameUtf16(&state_->db, index, reinterpret_cast<UInt16*>(&name[0]));
  name.resize(length - 1);
  return name;
}

std::vector<std::wstring> ArchiveExtraction::itemNames() const {
  std::vector<std::wstring> names;
  if (state_->opened != SZ_OK) return names;
  for (UInt32 i = 0; i < state_->db.NumFiles; ++i) names.push_back(itemName(i));
  return names;
}

void ArchiveExtraction::startDecoding() {
  if (state_->opened == SZ_OK && !decoder_)
    decoder_ = std::make_unique<BlockDecoderThread>(&state_->db, &state_->look.vt);
}

int ArchiveExtraction::extract(ItemSink& sink, const ICancelQuery* cancel) {
  SRes result = state_->opened;
  if (result != SZ_OK) return result;
  startDecoding();
  const CSzArEx& db = state_->db;
  const UInt32 count = db.NumFiles;
  for (UInt32 i = 0; i < count && result == SZ_OK; ++i) {
    if (!sink.continueLoop()) break;
    const std::wstring name = itemName(i);
    if (sink.wantItem(name)) {
      const bool isDir = SzArEx_IsDir(&db, i);
      const uint8_t* data = nullptr;
      size_t itemSize = 0;
      const UInt32 folder = db.FileToFolder[i];
      // Directories and empty files belong to no folder (index -1) and reach the sink with null
      // data and size 0.
      if (!isDir && folder != static_cast<UInt32>(-1)) {
        // The offset is the item's unpack position minus that of its block's first file. For
        // example, positions 100 and 40 give offset 60; with size 25, the wait is for the block's
        // first 85 bytes.
        const size_t offset = static_cast<size_t>(db.UnpackPositions[i] -
                                                  db.UnpackPositions[db.FolderToFile[folder]]);
        itemSize = static_cast<size_t>(SzArEx_GetFileSize(&db, i));
        const Byte* block = decoder_->waitFor(folder, offset + itemSize, &result);
        // A null block with SZ_OK only comes back when end is 0, that is, a zero-size block, and
        // the item then goes out empty.
        if (!block && result != SZ_OK) break;
        data = block ? block + offset : nullptr;
        // The per-file CRC is checked here on the caller's thread, on top of any block check done
        // while decoding.
        if (SzBitWithVals_Check(&db.CRCs, i) && CrcCalc(data, itemSize) != db.CRCs.Vals[i]) {
          result = SZ_ERROR_CRC;
          break;
        }
      }
      if (!sink.output(name, isDir, data, itemSize)) {
        result = SZ_ERROR_FAIL;
        break;
      }
      // Progress is reported only for items the sink wanted.
      sink.progress(i, count);
    }
    // Cancellation is asked after every item, wanted or not, and ends the loop through result; the
    // current item has already been written.
    if (cancel && cancel->isStopRequested()) result = SZ_ERROR_FAIL;
  }
  decoder_.reset();  // the block goes with the run
  return result;
}
