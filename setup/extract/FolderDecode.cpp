/*
 * Decodes one 7z folder (solid block) into the caller's buffer, calling ready with the count of
 * leading bytes that are final as decoding goes. A folder with a single LZMA or LZMA2 coder and a
 * single packed stream is decoded here step by step, through a stepper adapter. Any other folder
 * goes through the SDK's SzAr_DecodeFolder in one piece and is reported only at the end. On the
 * stepwise path the full size is reported only after the block's CRC check.
 */
#include "setup/extract/FolderDecode.h"

#include <7zCrc.h>
#include <Lzma2Dec.h>
#include <LzmaDec.h>

#include <algorithm>

namespace {

// Method IDs as stored in the 7z coder records: 0x30101 for LZMA, 0x21 for LZMA2.
constexpr UInt64 kMethodLzma = 0x30101;
constexpr UInt64 kMethodLzma2 = 0x21;
// Output between two reports: small enough that the writer follows the decoder closely, large
// enough that a report costs nothing beside the decoding.
constexpr size_t kStep = 1 << 20;
// At most 256 KiB of packed input is looked at per step, fewer when less remains.
constexpr size_t kInputChunk = 1 << 18;

// The two decoders step alike; these adapters give them one shape.
struct Lzma2Stepper {
  CLzma2Dec state;
  SRes start(const Byte* props, unsigned propsSize, Byte* out, size_t outSize, ISzAllocPtr alloc) {
    Lzma2Dec_CONSTRUCT(&state)
    if (propsSize != 1) return SZ_ERROR_DATA;
    const SRes result = Lzma2Dec_AllocateProbs(&state, props[0], alloc);
    if (result != SZ_OK) return result;
    // The dictionary is the whole output block, so decoded bytes stay where they land and are
    // never overwritten.
    state.decoder.dic = out;
    state.decoder.dicBufSize = outSize;
    Lzma2Dec_Init(&state);
    return SZ_OK;
  }
  size_t position() const { return state.decoder.dicPos; }
  SRes step(size_t limit, const Byte* in, SizeT* inUsed, ELzmaFinishMode mode, ELzmaStatus* status) {
    return Lzma2Dec_DecodeToDic(&state, limit, in, inUsed, mode, status);
  }
  void free(ISzAllocPtr alloc) { Lzma2Dec_FreeProbs(&state, alloc); }
};

struct LzmaStepper {
  CLzmaDec state;
  SRes start(const Byte* props, unsigned propsSize, Byte* out, size_t outSize, ISzAllocPtr alloc) {
    LzmaDec_CONSTRUCT(&state)
    const SRes result = LzmaDec_AllocateProbs(&state, props, propsSize, alloc);
    if (result != SZ_OK) return result;
    state.dic = out;
    state.dicBufSize = outSize;
    LzmaDec_Init(&state);
    return SZ_OK;
  }
  size_t position() const { return state.dicPos; }
  SRes step(size_t limit, const Byte* in, SizeT* inUsed, ELzmaFinishMode mode, ELzmaStatus* status) {
    return LzmaDec_DecodeToDic(&state, limit, in, inUsed, mode, status);
  }
  void free(ISzAllocPtr alloc) { LzmaDec_FreeProbs(&state, alloc); }
};

// The SDK's decoding loop (SzDecodeLzma, SzDecodeLzma2), with the output limited to one step at
// a time so that what is done can be reported.
template <typename Stepper>
SRes decodeInSteps(const Byte* props, unsigned propsSize, UInt64 inSize, ILookInStreamPtr input,
                   Byte* out, size_t outSize, ISzAllocPtr alloc,
                   const std::function<bool(size_t)>& ready) {
  Stepper decoder;
  SRes result = decoder.start(props, propsSize, out, outSize, alloc);
  if (result != SZ_OK) return result;
  for (;;) {
    const void* in = nullptr;
    // No more input is asked for than the packed stream has left, so bytes past it are never fed
    // to the decoder.
    size_t available = static_cast<size_t>(std::min<UInt64>(kInputChunk, inSize));
    result = ILookInStream_Look(input, &in, &available);
    if (result != SZ_OK) break;
    const size_t before = decoder.position();
    // Output grows by at most 1 MiB a step. For example, outSize 2.5 MiB gives limits of 1, 2 and
    // 2.5 MiB, and only the last step demands LZMA_FINISH_END.
    const size_t limit = std::min(outSize, before + kStep);
    SizeT used = available;
    ELzmaStatus status;
    result = decoder.step(limit, static_cast<const Byte*>(in), &used,
                          limit == outSize ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);
    // inSize counts down the packed bytes still unread; used is what the decoder consumed from in.
    inSize -= used;
    if (result != SZ_OK) break;
    const size_t now = decoder.position();
    if (status == LZMA_STATUS_FINISHED_WITH_MARK) {
      // An end marker is accepted only when it falls exactly at the end of both the output and the
      // input.
      if (now != outSize || inSize != 0) result = SZ_ERROR_DATA;
      break;
    }
    // Without a marker, the stream is done once the output is full and the input used up.
    if (now == outSize && inSize == 0 && status == LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK) break;
    // When no input is consumed and no output produced, the data cannot advance. It is treated as
    // bad data rather than looped on.
    if (used == 0 && now == before) {
      result = SZ_ERROR_DATA;
      break;
    }
    // Look does not consume; Skip moves the reader past the bytes the decoder used.
    result = ILookInStream_Skip(input, used);
    if (result != SZ_OK) break;
    // The last bytes are reported by the caller, after the block's CRC.
    if (now != before && now < outSize && !ready(now)) {
      result = SZ_ERROR_FAIL;
      break;
    }
  }
  // The decoder's probability tables are freed on every way out of the loop.
  decoder.free(alloc);
  return result;
}

}  // namespace

SRes decodeFolderInSteps(const CSzAr* archive, UInt32 folderIndex, ILookInStreamPtr input,
                         UInt64 startPos, Byte* out, size_t outSize, ISzAllocPtr alloc,
                         const std::function<bool(size_t ready)>& ready) {
  const Byte* coders = archive->CodersData + archive->FoCodersOffsets[folderIndex];
  CSzData data = {coders,
                  archive->FoCodersOffsets[folderIndex + 1] - archive->FoCodersOffsets[folderIndex]};
  CSzFolder folder;
  SRes result = SzGetNextFolderItem(&folder, &data);
  if (result != SZ_OK) return result;
  const CSzCoderInfo& coder = folder.Coders[0];
  // Anything else falls back to the SDK's one-piece decode: more coders, coder data left over, or
  // a buffer not matching the unpack size.
  const bool stepwise = folder.NumCoders == 1 && folder.NumPackStreams == 1 &&
                        (coder.MethodID == kMethodLzma || coder.MethodID == kMethodLzma2) &&
                        data.Size == 0 && outSize == SzAr_GetFolderUnpackSize(archive, folderIndex);
  if (!stepwise) {
    result = SzAr_DecodeFolder(archive, folderIndex, input, startPos, out, outSize, alloc);
  } else {
    const UInt64* pack = archive->PackPositions + archive->FoStartPackStreamIndex[folderIndex];
    // pack holds the folder's packed stream starts relative to dataPos; pack[1] - pack[0] is the
    // length of its only stream.
    result = LookInStream_SeekTo(input, startPos + pack[0]);
    if (result != SZ_OK) return result;
    const Byte* props = coders + coder.PropsOffset;
    const UInt64 inSize = pack[1] - pack[0];
    result = coder.MethodID == kMethodLzma2
                 ? decodeInSteps<Lzma2Stepper>(props, coder.PropsSize, inSize, input, out,
                                               outSize, alloc, ready)
                 : decodeInSteps<LzmaStepper>(props, coder.PropsSize, inSize, input, out,
                                              outSize, alloc, ready);
    if (result == SZ_OK && SzBitWithVals_Check(&archive->FolderCRCs, folderIndex) &&
        CrcCalc(out, outSize) != archive->FolderCRCs.Vals[folderIndex])
      result = SZ_ERROR_CRC;
  }
  // On the SDK path this is the only report. A false return turns success into SZ_ERROR_FAIL.
  if (result == SZ_OK && !ready(outSize)) result = SZ_ERROR_FAIL;
  return result;
}
