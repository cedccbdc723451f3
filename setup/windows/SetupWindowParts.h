#pragma once

#include "ui/core/resource/KxPixmap.h"
#include "ui/core/resource/KxUrl.h"

// Small pieces the installer's windows are built from.

// An image of the "setup" library (or any other URL).
inline KxPixmap setupImage(const char* url) { return KxPixmap(KxUrl(url)); }

// The item, given its element name.
template <typename T>
T* named(T* item, const wchar_t* name) {
  item->setName(name);
  return item;
}
