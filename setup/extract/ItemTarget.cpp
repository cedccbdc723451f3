/*
 * Maps an archive item name to the place it is written. itemTarget splits off the first
 * backslash-separated element as the target root and checks the rest with isContainedRelativePath.
 * It then joins the rest to the install, data or temporary folder, calling a folder callback only
 * when its root is used. installRelativePath reuses itemTarget with marker callbacks.
 */
#include "setup/extract/ItemTarget.h"

#include <windows.h>

bool isContainedRelativePath(const std::wstring& rest) {
  if (rest.empty() || rest[0] == L'\\' || rest.find(L':') != std::wstring::npos) return false;
  size_t start = 0;
  for (;;) {
    size_t end = rest.find(L'\\', start);
    // With end at npos, the length npos takes the last element. For "a\\..\\b" the elements are
    // "a" then "..", so the path is refused; a trailing backslash gives an empty last element,
    // which passes.
    std::wstring element = rest.substr(start, end == std::wstring::npos ? end : end - start);
    if (element == L"..") return false;
    if (end == std::wstring::npos) return true;
    start = end + 1;
  }
}

namespace {

ItemTarget withoutPath(ItemTarget::Kind kind) { return {kind, std::wstring(), std::wstring()}; }

}  // namespace

ItemTarget itemTarget(const std::wstring& name, const std::wstring& baseDir,
                      const std::function<std::wstring()>& dataDir,
                      const std::function<std::wstring()>& tempDir) {
  if (name == L"InstallDir" || name == L"AppData" || name == L"TEMP" || name == L"QTX")
    return withoutPath(ItemTarget::kSkip);
  const size_t slash = name.find(L'\\');
  if (slash == std::wstring::npos) {
    if (!isContainedRelativePath(name)) return withoutPath(ItemTarget::kRefuse);
    return {ItemTarget::kWrite, baseDir + name, baseDir};
  }
  const std::wstring root = name.substr(0, slash);
  const std::wstring rest = name.substr(slash + 1);
  if (!isContainedRelativePath(rest)) return withoutPath(ItemTarget::kRefuse);
  if (root == L"AppData") {
    const std::wstring data = dataDir();
    if (data.empty()) return withoutPath(ItemTarget::kNoFolder);
    return {ItemTarget::kWrite, data + rest, data};
  }
  if (root == L"TEMP") {
    const std::wstring temp = tempDir();
    if (temp.empty()) return withoutPath(ItemTarget::kRefuse);
    // tempDir() is joined through an added backslash, while baseDir and the data folder are joined
    // directly.
    return {ItemTarget::kWrite, temp + L"\\" + rest, temp};
  }
  return {ItemTarget::kWrite, baseDir + rest, baseDir};
}

std::wstring installRelativePath(const std::wstring& name) {
  const ItemTarget target = itemTarget(
      name, std::wstring(), [] { return std::wstring(L"\x01"); },
      [] { return std::wstring(L"\x01"); });
  // baseDir is empty and both callbacks return paths that begin with \x01, so a kWrite path
  // beginning with it came from AppData or TEMP. "InstallDir\\a.txt" gives "a.txt".
  if (target.kind != ItemTarget::kWrite || target.path[0] == L'\x01') return std::wstring();
  return target.path;
}

std::wstring usableTempFolder() {
  wchar_t value[MAX_PATH] = {};
  DWORD length = GetEnvironmentVariableW(L"TEMP", value, MAX_PATH);
  // Gives 0 when TEMP is unset or empty, and the needed size, terminator included, when the buffer
  // is too small.
  if (length == 0 || length >= MAX_PATH) return std::wstring();
  return value;
}
