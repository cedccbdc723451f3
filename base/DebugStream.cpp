/*
 * Builds one debug line from a chain of << calls into text_, and writes it when the stream is
 * destroyed. The line gets a newline and then goes out twice. It goes to the standard output, if
 * there is one, with a "Debug: " prefix as UTF-8, and to the debugger as UTF-16. Narrow strings
 * are widened through the ANSI code page, and numbers go through formatWide.
 */
#include "DebugStream.h"

#include "TextConvert.h"
#include "WideFormat.h"

#include <windows.h>

// NOTE: written to the standard output with the system's own call: the C++ streams would bring
// their locale machinery into both programs, several hundred kilobytes for one line.
DebugStream::~DebugStream() {
  text_ += L"\n";
  if (HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); out && out != INVALID_HANDLE_VALUE) {
    const std::string line = "Debug: " + wideToMultiByte(text_.c_str(), -1, CP_UTF8);
    DWORD written = 0;
    WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
  OutputDebugStringW(text_.c_str());
}

DebugStream& DebugStream::operator<<(const wchar_t* text) {
  if (text) text_ += text;
  return *this;
}

DebugStream& DebugStream::operator<<(const char* text) {
  if (text) text_ += multiByteToWide(text, -1, CP_ACP);
  return *this;
}

DebugStream& DebugStream::operator<<(wchar_t c) {
  text_ += c;
  return *this;
}

DebugStream& DebugStream::operator<<(char c) {
  // Each byte becomes the code point of the same value, whatever the code page, so 0xE9 gives
  // U+00E9. The unsigned cast keeps the byte from sign-extending to 0xFFE9.
  text_ += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return *this;
}

DebugStream& DebugStream::operator<<(int value) { return *this << formatWide(L"%d", value); }
DebugStream& DebugStream::operator<<(unsigned value) { return *this << formatWide(L"%u", value); }
DebugStream& DebugStream::operator<<(long long value) {
  return *this << formatWide(L"%I64d", value);
}
DebugStream& DebugStream::operator<<(double value) { return *this << formatWide(L"%g", value); }
DebugStream& DebugStream::operator<<(const void* pointer) {
  return *this << formatWide(L"%p", pointer);
}
