#pragma once

#include "ui/core/geometry/KxGeometry.h"
#include "ui/core/object/KxWeakRef.h"

#include "base/KxString.h"

#include <cstdint>
#include <memory>

class KxGraphicsItem;

// What assistive tools learn about one framework object: its role, five texts, state bits,
// screen rectangle, children and relations. It holds its object weakly: once the object is
// gone, isValid is false and the COM wrapper fails every call.
class KxAccessibleInterface {
 public:
  enum TextKind { Name = 0, Description = 1, Value = 2, Help = 3, KeyboardShortcut = 4 };
  static constexpr int kTextKinds = 5;
  // The MSAA roles we use.
  enum Role : int32_t { ClientRole = 10, ApplicationRole = 14, PushButtonRole = 43 };
  // Relations of navigate.
  enum Relation : uint32_t {
    Self = 0x1,
    Ancestor = 0x2,
    Child = 0x4,
    Descendant = 0x8,
    Sibling = 0x10,
    Above = 0x100,
    Below = 0x200,
    Left = 0x400,
    Right = 0x800,
    FocusChild = 0x10000,
  };

  explicit KxAccessibleInterface(KxRttiObject* object, int32_t role = ClientRole);
  virtual ~KxAccessibleInterface();
  KxAccessibleInterface(const KxAccessibleInterface&) = delete;
  KxAccessibleInterface& operator=(const KxAccessibleInterface&) = delete;

  virtual bool isValid() const { return !object_.isNull(); }
  KxRttiObject* object() const { return object_.get(); }
  // The object as an item; null for the application.
  KxGraphicsItem* item() const;

  int32_t role() const { return role_; }
  void setRole(int32_t role) { role_ = role; }
  // The text of kind: the override when the kind allows it, else what the object says.
  virtual KxString text(int kind) const;
  void setText(int kind, const KxString& text);
  virtual uint32_t state() const;
  // Screen rectangle (x, y, width, height); an invisible item gives (0, 0, -1, -1).
  virtual KxRect rect() const;

  virtual int childCount() const;
  // The 1-based child's object; null when out of range.
  virtual KxRttiObject* child(int index) const;
  // -1 off the object (or when it is invisible), 0 on it but on no visible child other than a
  // frame window, else the child's 1-based index.
  virtual int childAt(int x, int y) const;
  virtual KxRttiObject* parent() const;
  // The object related by relation (entry: the 1-based index where one is needed); null when
  // there is none.
  virtual KxRttiObject* navigate(uint32_t relation, int entry) const;
  // The focused object inside this one, null when focus is elsewhere.
  virtual KxRttiObject* focusChild() const;

  // Values of several kinds: the first (FirstValue) is text(Value); an interface may have more.
  enum ValueKind { FirstValue = 0, SecondValue = 1 };
  virtual KxString value(int valueKind) const {
    return valueKind == FirstValue ? text(Value) : KxString();
  }

  // The default action's name; empty when there is none.
  virtual KxString actionName() const { return {}; }
  // What the default action does, said for a person; empty when there is none.
  virtual KxString actionDescription() const { return {}; }
  // Runs the default action; false when there is none.
  virtual bool doAction() { return false; }

 protected:
  const KxString& overrideText(int kind) const { return overrides_[kind]; }
  // What the object itself says for kind, without overrides.
  virtual KxString ownText(int kind) const;

 private:
  KxRttiObject* directional(uint32_t relation) const;

  KxWeakRef object_;
  int32_t role_;
  KxString overrides_[kTextKinds];
};
