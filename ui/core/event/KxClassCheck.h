#pragma once

#include "ui/core/object/KxRttiObject.h"

#include <cstdint>

// Whether object's class, or one of its bases, carries code. The event rules name widget
// classes (the frame window, widgets, the simple edit) that live above the core; their codes
// answer the question without the core including a widget header.
bool kxIsKindOfCode(const KxRttiObject* object, uint32_t code);
