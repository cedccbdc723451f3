#pragma once

#include "ui/widgets/text/KxDocumentValidater.h"

class KxGraphicsItem;

// Announces every unit that entered or left the document as a KxTextEditEvent sent to the
// edit through its scene, where the edit's subscribers hear it. It never refuses anything.
class KxEditEventListener : public KxDocumentValidater {
  KX_CLASS(KxEditEventListener)

 public:
  explicit KxEditEventListener(KxGraphicsItem* edit = nullptr);

  KxGraphicsItem* edit() const { return edit_; }

  bool validateInsert(wchar_t unit, int position) override;
  bool validateRemove(wchar_t unit, int position) override;

 private:
  void send(int kind, wchar_t unit);

  KxGraphicsItem* edit_;
};
