#pragma once

#include <string>

// Where the framework's diagnostic lines go. By default each one is written through DebugStream
// (standard output and the debugger); a test installs its own sink to read them.
using KxDebugSink = void (*)(const std::wstring& line);

// Installs sink (null: the default) and returns the one installed before.
KxDebugSink setKxDebugSink(KxDebugSink sink);

// Hands one finished line to the installed sink.
void kxDebugLine(const std::wstring& line);
