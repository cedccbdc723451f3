#pragma once

#include "ui/core/object/KxClassCodes.h"

#include <cstdint>

// The class code of the programs' own windows, kept here with them rather than in the
// framework's table. The installer's check and wizard windows carry it, and so do the
// uninstaller's windows. Sharing it is harmless: the class registry keeps the first record
// registered under a code and leaves the later ones out of its lookups, and the programs never
// create a window by its record, only by its constructor; records still give every window its
// own name and base for kind-of tests.
constexpr uint32_t kZeloWindowCode = kxCode("ZCWW");
