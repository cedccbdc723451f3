#pragma once

#include <windows.h>

#include <cstring>

// Empties the clipboard and puts exactly size bytes there in format, with no terminating 0
// added; false when the clipboard cannot be opened or does not take the block.
inline bool putClipboardBlock(UINT format, const void* bytes, size_t size) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  void* data = block ? GlobalLock(block) : nullptr;
  if (data) {
    memcpy(data, bytes, size);
    GlobalUnlock(block);
  }
  const bool set = data && SetClipboardData(format, block);
  if (block && !set) GlobalFree(block);
  CloseClipboard();
  return set;
}
