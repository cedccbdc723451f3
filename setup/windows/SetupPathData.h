#pragma once

#include "ui/core/runtime/KxPostedData.h"

#include <string>

// The install path that MSG_SHOW_MAIN_UI carries to the check window. Posted data: should the
// window be gone before the message arrives, the window's destruction frees it.
struct SetupPathData : KxPostedData {
  explicit SetupPathData(std::wstring value) : path(std::move(value)) {}
  std::wstring path;
};
