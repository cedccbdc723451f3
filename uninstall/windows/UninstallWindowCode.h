#pragma once

#include "ui/core/object/KxClassCodes.h"

#include <cstdint>

// The class code of the uninstaller's windows. The installer's windows carry the same code in
// their own program; the two never share a process, and the programs create windows by their
// constructors, never by record.
constexpr uint32_t kUninstallWindowCode = kxCode("ZCWW");
