/*
 * Builds what assistive tools read about one framework object (texts, state bits, screen
 * rectangle, children and relations), computing each answer on every call from the live item
 * rather than caching it. Children are the widget items that KxAccessibleTree finds, numbered from
 * 1, so child, childAt, navigate and the COM wrapper all use the same indices. Texts set with
 * setText take precedence over the item's own texts for every kind except Name, where the item's
 * accessibleName comes first. valueOf chooses a value by the object's concrete type.
 */
#include "ui/access/KxAccessibleInterface.h"

#include "ui/access/KxAccessibleTree.h"

#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxProgressBar.h"
#include "ui/widgets/controls/KxPushButton.h"
#include "ui/widgets/text/KxSimpleEdit.h"
#include "ui/widgets/text/KxTextDocument.h"
#include "ui/widgets/widget/KxWidgetItem.h"
#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/item/KxGraphicsSimpleTextItem.h"
#include "ui/core/scene/KxGraphicsScene.h"

#include <climits>
#include <cwchar>

namespace {

// Bits that state() ORs together, so several can be set at once.
constexpr uint32_t kUnavailable = 0x1;
constexpr uint32_t kFocused = 0x4;
constexpr uint32_t kInvisible = 0x8000;
constexpr uint32_t kFocusable = 0x100000;

// A button with no text item has an empty label.
KxString labelOf(const KxPushButton* button) {
  return button->textItem() ? button->textItem()->text() : KxString();
}

// labelOf also accepts a check box as a push button, so the check box test must come before the
// push button test, or a check box would yield only its label and lose its check-state word.
KxString valueOf(KxRttiObject* object) {
  if (auto* text = kxCast<KxGraphicsSimpleTextItem>(object)) return text->text();
  if (auto* box = kxCast<KxCheckBox>(object)) {
    // The check-state word is followed directly by the box's label, with nothing between them.
    KxString value(box->isChecked() ? L"$Checked" : L"Unchecked");
    return value.append(labelOf(box));
  }
  if (auto* button = kxCast<KxPushButton>(object)) return labelOf(button);
  if (auto* edit = kxCast<KxSimpleEdit>(object))
    return edit->document() ? edit->document()->toText() : KxString();
  // A progress value is formatted with two decimals, e.g. 42.5 gives "42.50"; types not listed
  // here give an empty value.
  if (auto* bar = kxCast<KxProgressBar>(object)) {
    wchar_t number[64];
    std::swprintf(number, 64, L"%.2f", bar->value());
    return KxString(number);
  }
  return {};
}

// Edges are inclusive, matching the inclusive right and bottom that screenRect returns.
bool inside(const KxRect& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace

KxAccessibleInterface::KxAccessibleInterface(KxRttiObject* object, int32_t role)
    : object_(object), role_(role) {}

KxAccessibleInterface::~KxAccessibleInterface() = default;

// Null once the object is gone or when it is not a graphics item.
KxGraphicsItem* KxAccessibleInterface::item() const { return object_.as<KxGraphicsItem>(); }

// Out-of-range kinds are ignored, including the negative kind the COM wrapper uses for the action
// name.
void KxAccessibleInterface::setText(int kind, const KxString& text) {
  if (kind >= 0 && kind < kTextKinds) overrides_[kind] = text;
}

// Name never comes back empty: the item's accessibleName, then the override, then ownText, then a
// fixed placeholder. Description falls back to the item's fallbackText. KeyboardShortcut comes
// only from an override.
KxString KxAccessibleInterface::text(int kind) const {
  KxGraphicsItem* it = item();
  switch (kind) {
    case Name: {
      if (it && !it->accessibleName().isEmpty()) return it->accessibleName();
      if (!overrides_[Name].isEmpty()) return overrides_[Name];
      KxString own = ownText(Name);
      return own.isEmpty() ? KxString(L"NoNameWidget") : own;
    }
    case Description:
      if (!overrides_[Description].isEmpty()) return overrides_[Description];
      if (!it) return {};
      return it->accessibleDescription().isEmpty() ? it->fallbackText()
                                                   : it->accessibleDescription();
    case Value:
      return overrides_[Value].isEmpty() ? ownText(Value) : overrides_[Value];
    case Help:
      if (!overrides_[Help].isEmpty()) return overrides_[Help];
      return it ? it->accessibleHelp() : KxString();
    case KeyboardShortcut:
      return overrides_[KeyboardShortcut];
    default:
      return {};
  }
}

// Here only Value has an own text; subclasses can supply more through this virtual.
KxString KxAccessibleInterface::ownText(int kind) const {
  return kind == Value ? valueOf(object()) : KxString();
}

uint32_t KxAccessibleInterface::state() const {
  KxGraphicsItem* it = item();
  // With no item, for example the application object, no bits are set.
  if (!it) return 0;
  uint32_t bits = 0;
  if (!it->isEnabled()) bits |= kUnavailable;
  if (it->hasFocus()) bits |= kFocused;
  if (!it->isVisibleTo(nullptr)) bits |= kInvisible;
  if (it->focusPolicy() != 0) bits |= kFocusable;
  return bits;
}

KxRect KxAccessibleInterface::rect() const {
  KxGraphicsItem* it = item();
  // An invisible item gives width and height -1, which the header documents as its invisible
  // result.
  if (!it || !it->isVisibleTo(nullptr)) return {0, 0, -1, -1};
  const KxRect r = KxAccessibleTree::screenRect(it);
  // Inclusive corners become width and height, e.g. left 320 and right 519 give a width of 519 -
  // 320 + 1 = 200.
  return {r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1};
}

int KxAccessibleInterface::childCount() const {
  return static_cast<int>(KxAccessibleTree::childWidgets(item()).size());
}

KxRttiObject* KxAccessibleInterface::child(int index) const {
  const auto children = KxAccessibleTree::childWidgets(item());
  // Indices are 1-based, so index 0, which COM uses for the object itself, gives null.
  if (index < 1 || index > static_cast<int>(children.size())) return nullptr;
  return children[index - 1];
}

int KxAccessibleInterface::childAt(int x, int y) const {
  KxGraphicsItem* it = item();
  // A point outside this item, or any point when the item is invisible, gives -1; a point inside
  // that hits no qualifying child gives 0.
  if (!it || !it->isVisibleTo(nullptr) || !inside(KxAccessibleTree::screenRect(it), x, y))
    return -1;
  const auto children = KxAccessibleTree::childWidgets(it);
  // A frame window inside another has a window of its own, which the system asks directly.
  for (size_t i = 0; i < children.size(); ++i) {
    // Visibility is judged relative to this item. When children overlap, the first in list order
    // wins.
    if (children[i]->isVisibleTo(it) && !kxCast<KxFrameWindow>(children[i]) &&
        inside(KxAccessibleTree::screenRect(children[i]), x, y))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

KxRttiObject* KxAccessibleInterface::parent() const {
  return KxAccessibleTree::parentWidget(item());
}

KxRttiObject* KxAccessibleInterface::focusChild() const {
  KxGraphicsItem* it = item();
  KxGraphicsScene* scene = it ? it->scene() : nullptr;
  KxGraphicsItem* focus = scene ? scene->activeFocusItem() : nullptr;
  // The focus must be this item or lie inside it. `it` is non-null whenever focus is, because the
  // scene was taken from it.
  if (!focus || (focus != it && !it->isAncestorOf(focus))) return nullptr;
  // The nearest widget around the focus item is returned, which may be this item's own widget.
  return KxAccessibleTree::widgetOf(focus);
}

// entry is used only by Child, Descendant and Sibling; the other relations ignore it.
KxRttiObject* KxAccessibleInterface::navigate(uint32_t relation, int entry) const {
  switch (relation) {
    case Self:
      return object();
    case Ancestor:
      return parent();
    case Child:
      return child(entry);
    case Descendant: {
      // Depth first, in paint order.
      std::vector<KxWidgetItem*> pending = KxAccessibleTree::childWidgets(item());
      // Each widget's children are inserted right after it, so entries count in pre-order. E.g.
      // children A and B, with A holding A1, give A, A1, B, and entry 2 is A1. The loop rereads
      // size() as the vector grows.
      for (size_t i = 0; i < pending.size(); ++i) {
        if (static_cast<int>(i) + 1 == entry) return pending[i];
        const auto below = KxAccessibleTree::childWidgets(pending[i]);
        pending.insert(pending.begin() + static_cast<long>(i) + 1, below.begin(), below.end());
      }
      return nullptr;
    }
    case Sibling: {
      // The siblings include this object itself, indexed as its parent's children.
      const auto siblings = KxAccessibleTree::childWidgets(KxAccessibleTree::parentWidget(item()));
      return entry >= 1 && entry <= static_cast<int>(siblings.size()) ? siblings[entry - 1]
                                                                      : nullptr;
    }
    case Above:
    case Below:
    case Left:
    case Right:
      return directional(relation);
    case FocusChild:
      return focusChild();
    default:
      return nullptr;
  }
}

// The nearest visible sibling wholly on that side of this item's screen rectangle.
KxRttiObject* KxAccessibleInterface::directional(uint32_t relation) const {
  KxGraphicsItem* it = item();
  if (!it) return nullptr;
  const KxRect own = KxAccessibleTree::screenRect(it);
  KxRttiObject* best = nullptr;
  int bestGap = INT_MAX;
  // Only siblings are candidates. A sibling that overlaps this rectangle on the asked side gets
  // gap -1 and is skipped. E.g. for Above with own.top 100 and a sibling's bottom at 80, the gap
  // is 20.
  for (KxWidgetItem* other : KxAccessibleTree::childWidgets(KxAccessibleTree::parentWidget(it))) {
    if (other == it || !other->isVisibleTo(nullptr)) continue;
    const KxRect r = KxAccessibleTree::screenRect(other);
    int gap = -1;
    if (relation == Above && r.bottom < own.top) gap = own.top - r.bottom;
    if (relation == Below && r.top > own.bottom) gap = r.top - own.bottom;
    if (relation == Left && r.right < own.left) gap = own.left - r.right;
    if (relation == Right && r.left > own.right) gap = r.left - own.right;
    // The strict comparison keeps the earliest sibling when several have the same gap.
    if (gap >= 0 && gap < bestGap) {
      bestGap = gap;
      best = other;
    }
  }
  return best;
}
