/*
 * Test helpers that record as strings what item-change listeners and attachments are told, plus
 * builders for named item trees. RecordingListener::narrow turns item names into std::string for
 * both recorders and for the tests' comparisons.
 */
#pragma once

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/item/KxItemAttachment.h"
#include "ui/core/item/KxItemChangeListener.h"

#include <string>
#include <vector>

// Appends "mask:name" for every change it is told of.
class RecordingListener : public KxItemChangeListener {
 public:
  void itemChanged(int maskBit, KxGraphicsItem* item, const KxVariant& newValue,
                   const KxVariant&) override {
    // events and values grow in step, so values[i] is the new value reported with events[i].
    events.push_back(std::to_string(maskBit) + ":" + narrow(item->name()));
    values.push_back(newValue);
  }
  void forgetItem(KxGraphicsItem* item) override { forgotten.push_back(narrow(item->name())); }

  static std::string narrow(const KxString& s) {
    std::string out;
    // Each unit is cast to char, keeping only its low byte, so the result is readable for plain
    // ASCII names: L"ab" gives "ab".
    for (int i = 0; i < s.length(); ++i) out += char(s.constData()[i]);
    return out;
  }

  std::vector<std::string> events;
  std::vector<KxVariant> values;
  std::vector<std::string> forgotten;
};

// Records the names of the items it is attached to as they die, into a shared log.
class RecordingAttachment : public KxItemAttachment {
 public:
  explicit RecordingAttachment(std::vector<std::string>* log) : log_(log) {}
  // Appends the name at the moment the item reports its destruction, so the log shows the order in
  // which items died.
  void itemDestroyed(KxGraphicsItem* item) override {
    log_->push_back(RecordingListener::narrow(item->name()));
  }

 private:
  std::vector<std::string>* log_;
};

inline KxGraphicsItem* namedItem(const wchar_t* name, KxGraphicsItem* parent = nullptr) {
  auto* item = new KxGraphicsItem(parent);
  item->setName(name);
  return item;
}

inline std::vector<std::string> childNames(KxGraphicsItem* item) {
  std::vector<std::string> names;
  // Names come in childItems order, so tests can assert on sibling order.
  for (KxGraphicsItem* child : item->childItems())
    names.push_back(RecordingListener::narrow(child->name()));
  return names;
}
