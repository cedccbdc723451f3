#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Collects what the framework's debug output writes to the standard wide output while it
// lives: one entry per line, without the "Debug: " prefix.
class DebugCapture {
 public:
  DebugCapture() : old_(std::wcout.rdbuf(buffer_.rdbuf())) {}
  ~DebugCapture() { std::wcout.rdbuf(old_); }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  std::vector<std::wstring> lines() const {
    std::vector<std::wstring> out;
    std::wistringstream in(buffer_.str());
    std::wstring line;
    const std::wstring prefix = L"Debug: ";
    while (std::getline(in, line))
      out.push_back(line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size())
                                                                : line);
    return out;
  }

 private:
  std::wostringstream buffer_;
  std::wstreambuf* old_;
};
