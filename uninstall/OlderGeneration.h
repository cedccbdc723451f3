#pragma once

// The names of the product generation this uninstaller was first built for: its version
// folder, its companion programs and its registry entries.
namespace older {

constexpr wchar_t kVersionFolder[] = L"8.22.0.2";
constexpr wchar_t kSetupMetrics[] = L"setupmetrics.exe";
constexpr wchar_t kZeloRun[] = L"zelorun.exe";
constexpr wchar_t kProductKey[] = L"Software\\tarsel\\zelo";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelo8";

}  // namespace older
