/*
 * Describes a frame window. Its name falls back to its title, its state adds moveable and sizeable
 * bits from the window's draggable flag and resizable attribute, and its parent falls back to the
 * application.
 */
#include "ui/access/KxFrameWindowAccessible.h"

#include "ui/widgets/window/KxFrameWindow.h"

#include "ui/core/runtime/KxApplication.h"

namespace {

constexpr uint32_t kSizeable = 0x20000;
constexpr uint32_t kMoveable = 0x40000;

}  // namespace

KxFrameWindowAccessible::KxFrameWindowAccessible(KxFrameWindow* window)
    : KxAccessibleInterface(window) {}

// Gives the title only for Name; other kinds, or an object that is not a frame window, use the
// base text.
KxString KxFrameWindowAccessible::ownText(int kind) const {
  auto* window = kxCast<KxFrameWindow>(object());
  if (kind == Name && window) return window->windowTitle();
  return KxAccessibleInterface::ownText(kind);
}

uint32_t KxFrameWindowAccessible::state() const {
  uint32_t bits = KxAccessibleInterface::state();
  auto* window = kxCast<KxFrameWindow>(object());
  if (!window) return bits;
  if (window->hasFlag(KxGraphicsItem::ItemIsDraggable)) bits |= kMoveable;
  if (window->testAttribute(KxFrameWindow::Resizable)) bits |= kSizeable;
  return bits;
}

// The base parent wins when there is one; when it is null, the application stands in.
KxRttiObject* KxFrameWindowAccessible::parent() const {
  KxRttiObject* up = KxAccessibleInterface::parent();
  return up ? up : KxApplication::instance();
}
