#pragma once

#include <cstdint>

// The standard dispatch ids of the IAccessible members, by member name.
namespace KxAccessibleDispIds {

// The id of name (case does not matter); false for a name that is not a member.
bool idOf(const wchar_t* name, int32_t* id);

}  // namespace KxAccessibleDispIds
