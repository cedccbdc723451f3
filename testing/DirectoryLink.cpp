#include "testing/DirectoryLink.h"

#include <windows.h>

namespace zelotest {

namespace {

using UnixFileNameFn = char*(__cdecl*)(const wchar_t*);

bool isLink(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool runsUnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The host's name of a Windows path (Wine's own export), freed by the caller with HeapFree.
char* unixName(const std::wstring& path) {
  auto convert = reinterpret_cast<UnixFileNameFn>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
  return convert ? convert(path.c_str()) : nullptr;
}

// One call of the host kernel's 32-bit system call interface (Linux numbering). A Wine process
// is a host process, so the call acts on the host's file system as the host names it.
int hostCall(int number, const char* first, const char* second) {
  int result;
  __asm__ volatile("int $0x80" : "=a"(result) : "a"(number), "b"(first), "c"(second) : "memory");
  return result;
}

constexpr int kHostUnlink = 10;
constexpr int kHostSymlink = 83;

}  // namespace

bool makeDirectoryLink(const std::wstring& link, const std::wstring& target) {
  CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
  if (isLink(link) || !runsUnderWine()) return isLink(link);
  char* from = unixName(target);
  char* to = unixName(link);
  if (from && to) hostCall(kHostSymlink, from, to);
  HeapFree(GetProcessHeap(), 0, from);
  HeapFree(GetProcessHeap(), 0, to);
  return isLink(link);
}

bool removeDirectoryLink(const std::wstring& link) {
  if (!isLink(link)) return GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES;
  RemoveDirectoryW(link.c_str());
  if (isLink(link) && runsUnderWine()) {
    char* name = unixName(link);
    if (name) hostCall(kHostUnlink, name, nullptr);
    HeapFree(GetProcessHeap(), 0, name);
  }
  return GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace zelotest
