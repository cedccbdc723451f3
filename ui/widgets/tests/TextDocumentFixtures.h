/*
 * Provides helpers for text document tests. textOf copies a document's text into a std::wstring
 * for comparison. ScriptedValidator is enabled for both insertion and removal and runs in exactly
 * one phase. It logs each call as a "name:tag unit@position" line into a shared vector and returns
 * whatever answer currently holds.
 */
#pragma once

#include "ui/widgets/text/KxDocumentValidater.h"
#include "ui/widgets/text/KxTextDocument.h"

#include <string>
#include <vector>

inline std::wstring textOf(const KxTextDocument& document) {
  const KxString text = document.toText();
  // The copy uses the length, not a terminator, so embedded zero units are kept.
  return std::wstring(text.constData(), text.length());
}

// A validator that answers as told and writes "before+a@0", "after-b@1" and "count+a@0" lines.
class ScriptedValidator : public KxDocumentValidater {
 public:
  ScriptedValidator(std::vector<std::string>* log, const char* name, Phase phase)
      : log_(log), name_(name) {
    setEnabled(true);
    setOperation(Insert, true);
    setOperation(Remove, true);
    // Exactly one phase flag is set, and hasPhase(Before) then picks the "before" or "after" tag
    // of each logged line.
    setPhase(Before, phase == Before);
    setPhase(After, phase == After);
  }

  bool validateInsert(wchar_t unit, int position) override {
    write(hasPhase(Before) ? "before+" : "after+", unit, position);
    return answer;
  }
  bool validateRemove(wchar_t unit, int position) override {
    write(hasPhase(Before) ? "before-" : "after-", unit, position);
    return answer;
  }
  void acceptInsert(wchar_t unit, int position) override { write("count+", unit, position); }
  void acceptRemove(wchar_t unit, int position) override { write("count-", unit, position); }

  // Defaults to accepting; setting it to false makes every validate call reject.
  bool answer = true;

 private:
  void write(const char* what, wchar_t unit, int position) {
    // char(unit) keeps one byte of the unit. For example, a validator named "v" in the Before
    // phase, seeing 'a' inserted at 0, logs "v:before+a@0". The log is written through a raw
    // pointer, so the vector must outlive the validator.
    log_->push_back(name_ + ":" + what + char(unit) + "@" + std::to_string(position));
  }

  std::vector<std::string>* log_;
  std::string name_;
};
