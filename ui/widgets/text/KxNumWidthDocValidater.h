#pragma once

#include "ui/widgets/text/KxDocumentValidater.h"

#include <cstdint>

// Keeps a document's display width within a maximum: a unit below 256 counts 1, any other 2
// (a CJK character takes two columns). The installer's path field allows 120.
class KxNumWidthDocValidater : public KxDocumentValidater {
  KX_CLASS(KxNumWidthDocValidater)

 public:
  explicit KxNumWidthDocValidater(int32_t maxWidth = 0);

  static int32_t widthOf(wchar_t unit) { return unit < 256 ? 1 : 2; }
  int32_t currentWidth() const { return currentWidth_; }
  int32_t maxWidth() const { return maxWidth_; }

  void recount() override;
  // Refuses a unit that would take the width past the maximum.
  bool validateInsert(wchar_t unit, int position) override;
  void acceptInsert(wchar_t unit, int position) override;
  void acceptRemove(wchar_t unit, int position) override;

 private:
  int32_t currentWidth_ = 0;
  int32_t maxWidth_;
};
