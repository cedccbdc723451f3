/*
 * Helpers for tests that read this process's accessibility tree through the zelo_access_tree tool.
 * runAccessTree starts the tool with its output going to a file in a temporary folder, and pumps
 * this thread's messages until the tool exits. accessibleRect and unnamedControls then scan the
 * lines it printed, and utf8 converts wide names to the tool's encoding before they are searched
 * for.
 */
#include "testing/AccessTreeTool.h"

#include "testing/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace zelotest {

std::string utf8(const std::wstring& text) {
  // Each UTF-16 unit becomes at most 3 UTF-8 bytes, and a surrogate pair of two units becomes 4,
  // so 3 per unit always fits: L"关闭" gets a 7-byte buffer and ends as 6 bytes. A failed conversion
  // returns 0, which gives an empty string.
  std::string out(text.size() * 3 + 1, '\0');
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       &out[0], static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<size_t>(size));
  return out;
}

int runAccessTree(const std::wstring& args, std::string* output) {
  TempFolder folder(L"access");
  const std::wstring outPath = folder / L"out.txt";
  // The handle is inheritable so the child can use it as its stdout and stderr; closing this
  // process's copy right after CreateProcessW leaves the child as the only writer.
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE out = CreateFileW(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                           CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return -1;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = out;
  PROCESS_INFORMATION process = {};
  const std::wstring program = binFolder() + L"\\zelo_access_tree.exe";
  // The program path is quoted so that a folder with spaces stays one argument.
  std::wstring commandLine = L"\"" + program + L"\" " + args;
  const BOOL started = CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                      0, nullptr, nullptr, &startup, &process);
  CloseHandle(out);
  if (!started) return -2;
  // Messages are served while waiting because the tool's queries reach windows this thread owns.
  const bool ended = serveUntil(
      [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, 30000);
  DWORD code = 0;
  // The code is read before any TerminateProcess. On a timeout it is discarded and -3 is returned,
  // but whatever the tool wrote is still handed back in output.
  GetExitCodeProcess(process.hProcess, &code);
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  const std::vector<uint8_t> bytes = readFileBytes(outPath);
  output->assign(bytes.begin(), bytes.end());
  return ended ? static_cast<int>(code) : -3;
}

bool accessibleRect(const std::string& tree, const std::wstring& name, RECT* rect) {
  // The quotes and the surrounding spaces make the match exact, so the name "关闭" does not match a
  // line naming "关闭按钮".
  const std::string wanted = " name=\"" + utf8(name) + "\" ";
  std::istringstream in(tree);
  for (std::string line; std::getline(in, line);) {
    if (line.find(wanted) == std::string::npos) continue;
    const size_t at = line.find(" rect=");
    int x = 0, y = 0, width = 0, height = 0;
    // Only the first matching line counts; if that line has no well-formed rect, the search ends
    // with false.
    if (at == std::string::npos ||
        std::sscanf(line.c_str() + at, " rect=%d,%d,%d,%d", &x, &y, &width, &height) != 4)
      return false;
    *rect = {x, y, x + width, y + height};
    return true;
  }
  return false;
}

std::vector<std::string> unnamedControls(const std::string& tree) {
  std::vector<std::string> found;
  std::istringstream in(tree);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" name=\"NoNameWidget\" ") == std::string::npos) continue;
    const size_t at = line.find(" state=0x");
    // The hex digits start 9 characters after the match, just past " state=0x"; a line with no
    // state field reads as 0.
    const unsigned long state =
        at == std::string::npos ? 0 : std::strtoul(line.c_str() + at + 9, nullptr, 16);
    if (line.find("role=43 ") != std::string::npos || (state & 0x100000)) found.push_back(line);
  }
  return found;
}

}  // namespace zelotest
