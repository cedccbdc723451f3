/*
 * KxAnchors::checkTarget refuses a line with one of the texts from kNullItem through kSelf, and
 * setFill and setCenterIn use kNotParentOrSibling. checkHorizontalSet and checkVerticalSet give
 * the three set texts. The four loop texts come from the updates once a nesting depth reaches
 * kMaxDepth. Each is a wide literal with static storage, so a pointer to it can be kept or passed
 * freely.
 */
#pragma once

// The texts of refused anchor requests and of loop warnings, written after the item's name.
namespace KxAnchorMessages {
inline constexpr const wchar_t* kNullItem = L"Cannot anchor to a null item.";
inline constexpr const wchar_t* kHorizontalToVertical =
    L"Cannot anchor a horizontal edge to a vertical edge.";
inline constexpr const wchar_t* kVerticalToHorizontal =
    L"Cannot anchor a vertical edge to a horizontal edge.";
inline constexpr const wchar_t* kNotParentOrSibling =
    L"Cannot anchor to an item that isn't a parent or sibling.";
inline constexpr const wchar_t* kSelf = L"Cannot anchor item to self.";
// Given only when all three horizontal kinds would be used together; any two of them are allowed.
inline constexpr const wchar_t* kHorizontalSet = L"Cannot specify left, right, and hcenter anchors.";
inline constexpr const wchar_t* kVerticalSet = L"Cannot specify top, bottom, and vcenter anchors.";
// Baseline is refused alongside even one of top, bottom or vcenter.
inline constexpr const wchar_t* kBaselineSet =
    L"Baseline anchor cannot be used in conjunction with top, bottom, or vcenter anchors.";
inline constexpr const wchar_t* kHorizontalLoop =
    L"Possible anchor loop detected on horizontal anchor.";
inline constexpr const wchar_t* kVerticalLoop = L"Possible anchor loop detected on vertical anchor.";
inline constexpr const wchar_t* kFillLoop = L"Possible anchor loop detected on fill.";
inline constexpr const wchar_t* kCenterInLoop = L"Possible anchor loop detected on centerIn.";
inline constexpr const wchar_t* kColumnConflict =
    L"Cannot specify top, bottom, verticalCenter, fill or centerIn anchors for items inside Column";
inline constexpr const wchar_t* kRowConflict =
    L"Cannot specify left, right, horizontalCenter, fill or centerIn anchors for items inside Row";
}  // namespace KxAnchorMessages

class KxGraphicsItem;

// Writes "<item's name> <message>" as one line of the framework's debug output.
void kxAnchorWarning(const KxGraphicsItem* item, const wchar_t* message);
