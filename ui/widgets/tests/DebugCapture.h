/*
 * Redirects the process's standard output handle to an anonymous pipe while the object lives, and
 * splits what arrives into lines.
 */
#pragma once

#include "base/TextConvert.h"

#include <windows.h>

#include <string>
#include <vector>

// Collects what the framework's debug output writes to the standard output while it lives: one
// entry per line, without the "Debug: " prefix. The standard output is a pipe meanwhile.
class DebugCapture {
 public:
  DebugCapture() : old_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, nullptr, FALSE};
    // When the pipe cannot be made, standard output stays as it was, read_ stays null and lines()
    // reads nothing.
    if (CreatePipe(&read_, &write_, &attributes, 1 << 16)) SetStdHandle(STD_OUTPUT_HANDLE, write_);
  }
  ~DebugCapture() {
    // The old handle is restored before the pipe's handles are closed.
    SetStdHandle(STD_OUTPUT_HANDLE, old_);
    if (read_) CloseHandle(read_);
    if (write_) CloseHandle(write_);
  }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  std::vector<std::wstring> lines() {
    DWORD available = 0;
    // Only bytes already in the pipe are read, so the call never waits for more output.
    while (read_ && PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr) && available) {
      std::string chunk(available, '\0');
      DWORD got = 0;
      if (!ReadFile(read_, &chunk[0], available, &got, nullptr)) break;
      // text_ is never cleared, so each call returns every complete line since construction; a
      // trailing line without a newline waits for a later call.
      text_ += chunk.substr(0, got);
    }
    std::vector<std::wstring> out;
    const std::wstring all = multiByteToWide(text_.c_str(), -1, CP_UTF8);
    const std::wstring prefix = L"Debug: ";
    size_t start = 0;
    for (size_t end; (end = all.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
      const std::wstring line = all.substr(start, end - start);
      out.push_back(line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : line);
    }
    return out;
  }

 private:
  HANDLE old_;
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
  std::string text_;
};
