#pragma once

// Classes of UTF-16 code units the document's moves and edits look at.
namespace KxTextUnits {

// Tab, line feed and space separate words.
inline bool isWhitespace(wchar_t unit) { return unit == 9 || unit == 10 || unit == 32; }
inline bool isHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace KxTextUnits
