#pragma once

#include <7z.h>

#include <cstddef>
#include <functional>

// Decodes solid block folderIndex of the archive into out (outSize bytes, the block's whole
// unpacked size), like the SDK's SzAr_DecodeFolder, but tells ready how many leading bytes of out
// are final as it goes: a block of one LZMA or LZMA2 coder in steps, any other block (filters,
// BCJ2) once at its end. ready returns false to stop the decoding (SZ_ERROR_FAIL). The block's
// CRC, when the archive holds one, is checked before the last call of ready.
SRes decodeFolderInSteps(const CSzAr* archive, UInt32 folderIndex, ILookInStreamPtr input,
                         UInt64 startPos, Byte* out, size_t outSize, ISzAllocPtr alloc,
                         const std::function<bool(size_t ready)>& ready);
