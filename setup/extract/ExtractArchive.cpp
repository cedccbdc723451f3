#include "setup/extract/ExtractArchive.h"

#include "setup/extract/BlockDecoderThread.h"
#include "setup/extract/ItemSink.h"
#include "setup/extract/MemoryInStream.h"

#include <7z.h>
#include <7zAlloc.h>
#include <7zCrc.h>

#include <string>

namespace {

constexpr size_t kLookAheadSize = 1 << 18;

// Everything the SDK keeps during one run, freed in one place whatever the outcome.
struct DecoderState {
  ISzAlloc allocMain = {SzAlloc, SzFree};
  ISzAlloc allocTemp = {SzAllocTemp, SzFreeTemp};
  CLookToRead2 look = {};
  CSzArEx db;
  UInt16* name = nullptr;
  size_t nameCapacity = 0;  // in UInt16 units

  DecoderState() { SzArEx_Init(&db); }
  ~DecoderState() {
    SzArEx_Free(&db, &allocMain);
    SzFree(nullptr, name);
    ISzAlloc_Free(&allocMain, look.buf);
  }
};

// Opens the archive's database over input.
SRes openArchive(MemoryInStream& input, DecoderState& s) {
  LookToRead2_CreateVTable(&s.look, False);  // exact reads: never past what the decoder asks
  s.look.buf = static_cast<Byte*>(ISzAlloc_Alloc(&s.allocMain, kLookAheadSize));
  if (!s.look.buf) return SZ_ERROR_MEM;
  s.look.bufSize = kLookAheadSize;
  s.look.realStream = &input.vt;
  LookToRead2_INIT(&s.look);
  CrcGenerateTable();
  return SzArEx_Open(&s.db, &s.look.vt, &s.allocMain, &s.allocTemp);
}

}  // namespace

bool listArchiveItems(const void* archive, size_t size, std::vector<std::wstring>* names) {
  MemoryInStream input(archive, size);
  DecoderState s;
  if (openArchive(input, s) != SZ_OK) return false;
  std::vector<UInt16> name;
  for (UInt32 i = 0; i < s.db.NumFiles; ++i) {
    name.resize(SzArEx_GetFileNameUtf16(&s.db, i, nullptr));  // terminator included
    SzArEx_GetFileNameUtf16(&s.db, i, name.data());
    names->push_back(reinterpret_cast<const wchar_t*>(name.data()));
  }
  return true;
}

int extractArchive(const void* archive, size_t size, ItemSink& sink, const ICancelQuery* cancel) {
  MemoryInStream input(archive, size);
  DecoderState s;
  SRes result = openArchive(input, s);
  if (result != SZ_OK) return result;

  // The blocks decode on a thread of their own while this one writes their files.
  BlockDecoderThread decoder(&s.db, &s.look.vt);
  const UInt32 count = s.db.NumFiles;
  for (UInt32 i = 0; i < count && result == SZ_OK; ++i) {
    if (!sink.continueLoop()) break;

    size_t length = SzArEx_GetFileNameUtf16(&s.db, i, nullptr);  // terminator included
    if (length > s.nameCapacity) {
      SzFree(nullptr, s.name);
      s.nameCapacity = length * 2;
      s.name = static_cast<UInt16*>(SzAlloc(nullptr, s.nameCapacity * sizeof(UInt16)));
      if (!s.name) {
        s.nameCapacity = 0;
        result = SZ_ERROR_MEM;
        break;
      }
    }
    SzArEx_GetFileNameUtf16(&s.db, i, s.name);
    const std::wstring name(reinterpret_cast<const wchar_t*>(s.name));

    if (sink.wantItem(name)) {
      const bool isDir = SzArEx_IsDir(&s.db, i);
      const uint8_t* data = nullptr;
      size_t itemSize = 0;
      const UInt32 folder = s.db.FileToFolder[i];
      if (!isDir && folder != static_cast<UInt32>(-1)) {
        const size_t offset = static_cast<size_t>(
            s.db.UnpackPositions[i] - s.db.UnpackPositions[s.db.FolderToFile[folder]]);
        itemSize = static_cast<size_t>(SzArEx_GetFileSize(&s.db, i));
        const Byte* block = decoder.waitFor(folder, offset + itemSize, &result);
        if (!block && result != SZ_OK) break;
        data = block ? block + offset : nullptr;
        if (SzBitWithVals_Check(&s.db.CRCs, i) && CrcCalc(data, itemSize) != s.db.CRCs.Vals[i]) {
          result = SZ_ERROR_CRC;
          break;
        }
      }
      if (!sink.output(name, isDir, data, itemSize)) {
        result = SZ_ERROR_FAIL;
        break;
      }
      sink.progress(i, count);
    }
    if (cancel && cancel->isStopRequested()) result = SZ_ERROR_FAIL;
  }
  return result;
}
