/*
 * Routes diagnostic lines to the one installed sink, or to DebugStream when none is installed.
 */
#include "ui/core/runtime/KxDebugOutput.h"

#include "base/DebugStream.h"

namespace {

KxDebugSink installedSink = nullptr;

}  // namespace

// Returns the previous sink so a caller can restore it.
KxDebugSink setKxDebugSink(KxDebugSink sink) {
  KxDebugSink previous = installedSink;
  installedSink = sink;
  return previous;
}

void kxDebugLine(const std::wstring& line) {
  if (installedSink)
    installedSink(line);
  else
    kxDebug() << line;
}
