#pragma once

#include "ui/core/runtime/KxPostedData.h"

// The share done / total that MSG_UNINST_PROGRESS carries to the main window. Posted data: the
// poster frees it when the post fails, and the window's destruction frees it when the window is
// gone before the message arrives.
struct UninstallProgressData : KxPostedData {
  explicit UninstallProgressData(double value) : share(value) {}
  double share;
};
