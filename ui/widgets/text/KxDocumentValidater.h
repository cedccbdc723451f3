#pragma once

#include "ui/core/object/KxRttiObject.h"

#include <cstdint>

class KxTextDocument;

// Watches the units entering and leaving a document. In the "before" phase it may refuse a
// unit; in the "after" phase it observes one that was inserted or removed. A validator that
// keeps a count changes it only in acceptInsert and acceptRemove, which the document calls once
// every "before" validator has accepted the unit, so a unit refused by a later validator is
// never counted by an earlier one.
class KxDocumentValidater : public KxRttiObject {
  KX_CLASS(KxDocumentValidater)

 public:
  enum Operation : uint32_t { Insert = 1, Remove = 2 };
  enum Phase : uint32_t { Before = 1, After = 2 };

  ~KxDocumentValidater() override = default;

  KxTextDocument* document() const { return document_; }
  // Set by the document when the validator is added.
  void setDocument(KxTextDocument* document) { document_ = document; }
  bool isEnabled() const { return enabled_ != 0; }
  void setEnabled(bool on) { enabled_ = on ? 1 : 0; }
  bool handles(Operation operation) const { return (operations_ & operation) != 0; }
  void setOperation(Operation operation, bool on);
  bool hasPhase(Phase phase) const { return (phases_ & phase) != 0; }
  void setPhase(Phase phase, bool on);

  // Rebuilds any count from the document's text.
  virtual void recount() {}
  // Before: whether unit may enter at position. After: it has entered; false makes the
  // insertion report failure, the unit stays.
  virtual bool validateInsert(wchar_t unit, int position) { return true; }
  // The same for the unit at position leaving.
  virtual bool validateRemove(wchar_t unit, int position) { return true; }
  // Every "before" validator accepted the unit, which now enters or leaves.
  virtual void acceptInsert(wchar_t unit, int position) {}
  virtual void acceptRemove(wchar_t unit, int position) {}

 private:
  KxTextDocument* document_ = nullptr;
  uint32_t operations_ = 0;
  uint32_t phases_ = Before;
  uint8_t enabled_ = 0;
};
