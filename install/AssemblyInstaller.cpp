/*
 * Installs a side-by-side assembly from a folder holding exactly one manifest and one policy file.
 * installAsm checks that the folder and application exist, makes both paths full, and picks an
 * install routine from the system version. It then starts COM for the call, finds the entry, runs
 * the routine, and maps the outcome to -1, 0 or 1. The cache route loads sxs.dll at runtime and
 * installs manifest then policy, each referenced by the application path. The other route copies
 * the folder's DLLs into the system folder.
 */
#include "install/AssemblyInstaller.h"

#include "base/ComPtr.h"
#include "base/PathText.h"
#include "base/WinHandles.h"
#include "install/AssemblyIdentity.h"

#include <windows.h>

#include <fusion.h>
#include <shlwapi.h>

#include <vector>

namespace {

// The file-path scheme of Fusion's install references.
constexpr GUID kFilePathScheme = {
    0xB02F9D65, 0xFB77, 0x4F7A, {0xAF, 0xA5, 0xB3, 0x91, 0x30, 0x9F, 0x11, 0xC9}};
// The result installOrReplaceEmpty treats as "already present".
constexpr HRESULT kAlreadyExists = static_cast<HRESULT>(0x800700B7);

struct AssemblyEntry {
  std::wstring manifest;
  std::wstring policy;
};

using InstallRoutine = bool (*)(const AssemblyEntry&, const std::wstring& application);

// Falls back to the path as given when systemFullPath yields nothing.
std::wstring fullPath(const std::wstring& path) {
  const std::wstring full = systemFullPath(path);
  return full.empty() ? path : full;
}

bool endsWithNoCase(const std::wstring& name, const wchar_t* suffix) {
  const size_t n = wcslen(suffix);
  // Case-insensitive: "A.MANIFEST" matches; a name shorter than the suffix never does.
  return name.size() >= n && lstrcmpiW(name.c_str() + name.size() - n, suffix) == 0;
}

// One entry when the folder holds exactly one manifest and one policy.
std::vector<AssemblyEntry> findEntries(const std::wstring& folder) {
  // folder must end in a backslash, since names are joined to it directly. Two manifests, or none,
  // give no entry, and installAsm then returns 1.
  std::vector<std::wstring> manifests, policies;
  WIN32_FIND_DATAW entry;
  UniqueFind find(FindFirstFileW((folder + L"*").c_str(), &entry));
  if (find) {
    do {
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      if (endsWithNoCase(entry.cFileName, L".manifest")) manifests.push_back(entry.cFileName);
      if (endsWithNoCase(entry.cFileName, L".policy")) policies.push_back(entry.cFileName);
    } while (FindNextFileW(find.get(), &entry));
  }
  if (manifests.size() != 1 || policies.size() != 1) return {};
  return {{folder + manifests[0], folder + policies[0]}};
}

class AssemblyCache {
 public:
  // sxs.dll is searched for only in the system folder. If the module or its export is missing,
  // cache_ stays empty; a failing create resets it. Either way valid() is false.
  AssemblyCache() {
    using Create = HRESULT(WINAPI*)(IAssemblyCache**, DWORD);
    // Stays loaded: the cache may keep using it.
    module_ = LoadLibraryExW(L"sxs.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    auto create = module_ ? reinterpret_cast<Create>(GetProcAddress(module_, "CreateAssemblyCache"))
                          : nullptr;
    if (create && FAILED(create(cache_.receive(), 0))) cache_.reset();
  }
  AssemblyCache(const AssemblyCache&) = delete;
  AssemblyCache& operator=(const AssemblyCache&) = delete;

  bool valid() const { return static_cast<bool>(cache_); }
  // The install reference uses the file-path scheme with the application path as identifier.
  HRESULT install(const std::wstring& path, const std::wstring& application) {
    FUSION_INSTALL_REFERENCE reference = {};
    reference.cbSize = sizeof reference;
    reference.guidScheme = kFilePathScheme;
    reference.szIdentifier = application.c_str();
    return cache_->InstallAssembly(0, path.c_str(), &reference);
  }

 private:
  HMODULE module_ = nullptr;
  ComPtr<IAssemblyCache> cache_;
};

// The store reports the assembly present: an empty store folder of it is a leftover that
// blocks the installation, so it goes and the installation is tried once more.
HRESULT installOrReplaceEmpty(AssemblyCache& cache, const std::wstring& path,
                              const std::wstring& application) {
  HRESULT result = cache.install(path, application);
  if (result != kAlreadyExists) return result;
  AssemblyManifest manifest;
  // An unreadable manifest keeps the already-exists result.
  if (!readAssemblyManifest(path, &manifest)) return result;
  const std::wstring folder = assemblyStoreFolder() + manifest.folderName;
  // RemoveDirectoryW succeeds only on an empty folder, so a folder with contents stays and the
  // result stays kAlreadyExists.
  if (RemoveDirectoryW(folder.c_str())) result = cache.install(path, application);
  return result;
}

bool installThroughCache(const AssemblyEntry& entry, const std::wstring& application) {
  AssemblyCache cache;
  if (!cache.valid()) return false;
  // NOTE: only S_OK counts: Wine's cache reports a refused manifest with a bare Win32 error
  // number, which reads as a success code.
  if (installOrReplaceEmpty(cache, entry.manifest, application) != S_OK) return false;
  // A policy that is already present still counts as success.
  HRESULT policy = installOrReplaceEmpty(cache, entry.policy, application);
  return policy == S_OK || policy == kAlreadyExists;
}

bool copyIntoSystemFolder(const AssemblyEntry& entry, const std::wstring&) {
  wchar_t system[MAX_PATH] = {};
  if (!GetSystemDirectoryW(system, MAX_PATH)) return false;
  const std::wstring target = withTrailingBackslash(system);
  // Keeps the manifest's folder, including its trailing backslash.
  std::wstring folder = entry.manifest.substr(0, entry.manifest.find_last_of(L'\\') + 1);
  WIN32_FIND_DATAW found;
  UniqueFind find(FindFirstFileW((folder + L"*.dll").c_str(), &found));
  bool ok = true;
  // A folder with no DLLs counts as success.
  if (!find) return ok;
  do {
    const std::wstring destination = target + found.cFileName;
    CopyFileW((folder + found.cFileName).c_str(), destination.c_str(), FALSE);
    DWORD attributes = GetFileAttributesW(destination.c_str());
    // Success is judged by the destination being a file after the copy, not by CopyFileW's result.
    ok = ok && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  } while (FindNextFileW(find.get(), &found));
  return ok;
}

// The assembly cache from Windows XP on; plain copies before it.
InstallRoutine chooseRoutine() {
  const DWORD version = GetVersion();
  // The low byte of GetVersion's low word is the major version and the high byte the minor. For
  // example, 5.0 gets the copy route, while 5.1 or 6.x gets the cache.
  const DWORD major = LOBYTE(LOWORD(version)), minor = HIBYTE(LOWORD(version));
  return major >= 6 || (major == 5 && minor != 0) ? installThroughCache : copyIntoSystemFolder;
}

}  // namespace

std::wstring assemblyStoreFolder() {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  return withTrailingBackslash(windows) + L"WinSxs\\";
}

int installAsm(const std::wstring& folder, const std::wstring& application) {
  DWORD folderAttributes = GetFileAttributesW(folder.c_str());
  DWORD appAttributes = GetFileAttributesW(application.c_str());
  if (folderAttributes == INVALID_FILE_ATTRIBUTES || !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      appAttributes == INVALID_FILE_ATTRIBUTES || (appAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return -1;
  // The trailing backslash is needed because findEntries joins file names straight onto the
  // folder.
  const std::wstring assemblyFolder = withTrailingBackslash(fullPath(folder));
  const std::wstring app = fullPath(application);
  const InstallRoutine routine = chooseRoutine();

  const bool comStarted = SUCCEEDED(CoInitialize(nullptr));  // a failure is no obstacle
  const std::vector<AssemblyEntry> entries = findEntries(assemblyFolder);
  bool ok = !entries.empty();
  // The routine runs before ok is tested, so every entry is tried even after a failure.
  for (const AssemblyEntry& entry : entries) ok = routine(entry, app) && ok;
  if (comStarted) CoUninitialize();
  return ok ? 0 : 1;
}
