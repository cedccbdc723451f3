/*
 * Keeps the default style in one heap object that is never freed; the setters change it in place,
 * so every later reader sees the change.
 */
#include "ui/core/paint/KxTextStyle.h"

namespace {

KxTextStyle& defaults() {
  static KxTextStyle* style = [] {
    auto* s = new KxTextStyle;
    s->family = KxString(L"SimSun");
    return s;
  }();
  return *style;
}

}  // namespace

const KxTextStyle& defaultTextStyle() { return defaults(); }

void setDefaultFontFamily(const KxString& family) { defaults().family = family; }

void setDefaultFontSize(double size) { defaults().size = size; }
