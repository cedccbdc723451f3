/*
 * Maps the names of IAccessible members to their dispatch ids by a linear, case-insensitive scan
 * of a fixed table of 19 entries, with ids running from -5000 to -5018.
 */
#include "ui/access/KxAccessibleDispIds.h"

#include <cwchar>

namespace {

struct Member {
  const wchar_t* name;
  int32_t id;
};

constexpr Member kMembers[] = {
    {L"accParent", -5000},        {L"accChildCount", -5001},       {L"accChild", -5002},
    {L"accName", -5003},          {L"accValue", -5004},            {L"accDescription", -5005},
    {L"accRole", -5006},          {L"accState", -5007},            {L"accHelp", -5008},
    {L"accHelpTopic", -5009},     {L"accKeyboardShortcut", -5010}, {L"accFocus", -5011},
    {L"accSelection", -5012},     {L"accDefaultAction", -5013},    {L"accSelect", -5014},
    {L"accLocation", -5015},      {L"accNavigate", -5016},         {L"accHitTest", -5017},
    {L"accDoDefaultAction", -5018},
};

}  // namespace

namespace KxAccessibleDispIds {

bool idOf(const wchar_t* name, int32_t* id) {
  if (!name) return false;
  for (const Member& member : kMembers) {
    // The comparison ignores case, so "ACCNAME" and "accName" both give -5003.
    if (_wcsicmp(member.name, name) == 0) {
      *id = member.id;
      return true;
    }
  }
  // On a null or unknown name, *id is left untouched.
  return false;
}

}  // namespace KxAccessibleDispIds
