#pragma once

// Private window messages of the uninstaller, posted by its window bridge.
enum UninstallMessage : unsigned {
  MSG_UNINST_RUNNING = 1224,       // prompt window; wParam: 0 the product, kInstallerRunning
  MSG_UNINST_PROGRESS = 1225,      // main window; wParam: items done, lParam: all items
  MSG_UNINST_CLOSE_PROMPT = 1226,  // prompt window
  MSG_UNINST_FINISH = 1227,        // main window
};

// MSG_UNINST_RUNNING's wParam when an installer, not the product, keeps the removal waiting.
constexpr unsigned kInstallerRunning = 1;
