/*
 * Sends an xdotool command to an outside relay through files in an "xinput" folder beside the
 * binary folder, then waits for a ".done" file whose first byte gives the result; xclick builds a
 * move-and-click command on top of it.
 */
#include "testing/XInput.h"

#include "testing/TestSupport.h"

#include <vector>

namespace zelotest {

namespace {

std::wstring relayFolder() {
  const std::wstring bin = binFolder();
  // Drops the last path part of the binary folder, so T:\bin gives T:\xinput\.
  return bin.substr(0, bin.find_last_of(L'\\')) + L"\\xinput\\";
}

}  // namespace

bool xdotool(const std::string& words, DWORD timeoutMs) {
  const std::wstring name = relayFolder() + uniqueName(L"input");
  // Written aside and renamed, so that the relay never reads half a request.
  if (!writeTextFile(name + L".part", words + "\n")) return false;
  if (!MoveFileExW((name + L".part").c_str(), (name + L".req").c_str(),
                   MOVEFILE_REPLACE_EXISTING))
    return false;
  const std::wstring done = name + L".done";
  const bool answered = serveUntil([&] { return pathExists(done); }, timeoutMs);
  const std::vector<uint8_t> code = readFileBytes(done);
  DeleteFileW(done.c_str());
  // On time-out the unanswered request is removed so it does not stay in the folder.
  if (!answered) DeleteFileW((name + L".req").c_str());
  // Success needs an answer in time whose first byte is '0'; a missing or empty ".done" file
  // counts as failure.
  return answered && !code.empty() && code[0] == '0';
}

bool xclick(int x, int y) {
  return xdotool("mousemove " + std::to_string(x + 3) + " " + std::to_string(y + 3) +
                 " mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

}  // namespace zelotest
