#pragma once

#include "base/KxString.h"

#include <cstdint>

// The process's way to the system clipboard: a hidden window that owns the clipboard while it is
// open and sits in the clipboard viewer chain, passing the chain's messages on. A clipboard that
// cannot be opened reads as empty and ignores writes.
class KxClipboard {
 public:
  // Created on first use, on the UI thread; it leaves the viewer chain when the process ends.
  static KxClipboard& instance();

  KxClipboard();
  ~KxClipboard();
  KxClipboard(const KxClipboard&) = delete;
  KxClipboard& operator=(const KxClipboard&) = delete;

  // Unicode text, or else 8-bit text widened; each read is bounded by its block's size, so a
  // block without a terminating 0 ends at its last unit.
  KxString clipboardText();
  // Empties the clipboard and, for a non-empty text, puts it there as unicode text.
  void setClipboardText(const KxString& text);

  void* window() const { return window_; }
  void* nextViewer() const { return nextViewer_; }
  // A viewer chain message reached the hidden window: a change of chain that removes the next
  // viewer makes its replacement the next one; any other goes on to the next viewer.
  void chainMessage(unsigned message, uintptr_t wParam, intptr_t lParam);

 private:
  void* window_ = nullptr;
  void* nextViewer_ = nullptr;
};
