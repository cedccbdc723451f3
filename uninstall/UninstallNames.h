#pragma once

// The names the uninstaller knows, compiled in: those of the product generation it was first
// built for, and those that this system's installer leaves behind.

// The older generation: its version folder, companion programs and registry entries.
namespace older {

constexpr wchar_t kVersionFolder[] = L"8.22.0.2";
// Below the roaming application data: the uninstaller's data root (relocated copies and the
// per-installation data).
constexpr wchar_t kDataRoot[] = L"\\tarsel\\zelo\\";
constexpr wchar_t kSetupMetrics[] = L"setupmetrics.exe";
constexpr wchar_t kZeloRun[] = L"zelorun.exe";
constexpr wchar_t kProductKey[] = L"Software\\tarsel\\zelo";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelo8";

}  // namespace older

// What this system's installer lays out: the installation's own files, its registry entries
// under HKEY_CURRENT_USER and its shortcuts.
namespace installed {

constexpr wchar_t kName[] = L"OrviZelo";  // registry key, Run value, link and group names
constexpr wchar_t kExecutable[] = L"OrviZelo.exe";
constexpr wchar_t kLauncherXml[] = L"Launcher.xml";
constexpr wchar_t kProductKey[] = L"Software\\OrviZelo";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\OrviZelo1";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kUninstallLinkName[] = L"\u5378\u8f7dOrviZelo";  // "uninstall OrviZelo"

}  // namespace installed
