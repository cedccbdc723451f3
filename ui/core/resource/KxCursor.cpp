/*
 * Keeps reference-counted cursors and one never-destroyed record of the cursor applied last, plus
 * a stack of saved records. A cursor is either a shared system cursor or one built from a pixmap
 * and owned. apply updates the record and calls SetCursor only when the shown handle differs.
 * saveCurrent pushes a reference, and restoreSaved pops one and applies it.
 */
#include "ui/core/resource/KxCursor.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/platform/KxGdiplus.h"
#include "ui/core/resource/KxImage.h"

#include <vector>

KX_IMPLEMENT_CLASS(KxCursor, KxRttiObject)

namespace {

// Never destroyed: the cursors outlive every window, as the system's own do.
struct CursorState {
  KxRefPtr<KxCursor> current;
  std::vector<KxRefPtr<KxCursor>> saved;
};

CursorState& state() {
  static CursorState* const shared = new CursorState;
  return *shared;
}

HCURSOR iconFromPixmap(const KxPixmap& pixmap, int hotX, int hotY) {
  if (pixmap.isNull()) return nullptr;
  HICON icon = nullptr;
  // GDI+ renders the pixmap's bitmap into an icon, which is then rebuilt as a cursor with its own
  // hot spot.
  if (kxgdi::GdipCreateHICONFromBitmap(pixmap.image()->bitmap(), &icon) != kxgdi::Ok || !icon)
    return nullptr;
  ICONINFO info = {};
  HCURSOR cursor = nullptr;
  if (GetIconInfo(icon, &info)) {
    info.fIcon = FALSE;
    // The hot spot is given in logical units, the image may have more pixels a unit.
    info.xHotspot = static_cast<DWORD>(hotX * pixmap.density());
    info.yHotspot = static_cast<DWORD>(hotY * pixmap.density());
    cursor = CreateIconIndirect(&info);
    // The icon's bitmaps are copies that are ours to free.
    KxGdi<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
  }
  // The intermediate icon is destroyed in every case, because CreateIconIndirect keeps its own
  // copies of the bitmaps.
  DestroyIcon(icon);
  return cursor;
}

}  // namespace

HCURSOR KxCursor::systemCursor(int shape) {
  const wchar_t* id = IDC_ARROW;
  switch (shape) {
    case UpArrow: id = IDC_UPARROW; break;
    case Cross: id = IDC_CROSS; break;
    case Wait: id = IDC_WAIT; break;
    case IBeam: id = IDC_IBEAM; break;
    case SizeVer: id = IDC_SIZENS; break;
    case SizeHor: id = IDC_SIZEWE; break;
    case SizeBDiag: id = IDC_SIZENESW; break;
    case SizeFDiag: id = IDC_SIZENWSE; break;
    case SizeAll: id = IDC_SIZEALL; break;
    case PointingHand: id = IDC_HAND; break;
    case Forbidden: id = IDC_NO; break;
    case WhatsThis: id = IDC_HELP; break;
    case Busy: id = IDC_APPSTARTING; break;
    case Bitmap:
    case Custom: return nullptr;
    default: break;
  }
  return static_cast<HCURSOR>(LoadImageW(nullptr, id, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

KxCursor::KxCursor(int shape) : shape_(shape), handle_(systemCursor(shape)) {}

KxCursor::KxCursor(const KxPixmap& pixmap, int hotX, int hotY, int shape)
    : shape_(shape), pixmap_(pixmap) {
  handle_ = iconFromPixmap(pixmap, hotX, hotY);
  // Only a handle built here is destroyed later; a failed build leaves a null handle and no
  // ownership.
  ownsHandle_ = handle_ != nullptr;
}

KxCursor::~KxCursor() {
  if (ownsHandle_) DestroyCursor(handle_);
}

void KxCursor::release() {
  // The constructor starts the count at one, so a new cursor is adopted rather than retained.
  if (--ref_ == 0) delete this;
}

void KxCursor::apply(const KxRefPtr<KxCursor>& cursor) {
  CursorState& cursors = state();
  // When another window has since changed the shown cursor, GetCursor differs and the check fails,
  // so SetCursor runs again for the same record.
  if (cursor && cursor == cursors.current.get() && cursor->handle_ == GetCursor()) return;
  if (cursor.get() != cursors.current.get()) cursors.current = cursor;
  HCURSOR handle = cursor ? cursor->handle_ : nullptr;
  if (handle != GetCursor()) SetCursor(handle);
}

KxCursor* KxCursor::current() { return state().current.get(); }

void KxCursor::resetCurrent() {
  // Moved out first: the last release may run code that asks for the current cursor.
  KxRefPtr<KxCursor> old = std::move(state().current);
}

void KxCursor::saveCurrent() {
  CursorState& cursors = state();
  cursors.saved.push_back(cursors.current ? cursors.current
                                          : KxRefPtr<KxCursor>::adopt(new KxCursor(Arrow)));
}

void KxCursor::restoreSaved() {
  CursorState& cursors = state();
  if (cursors.saved.empty()) return;
  KxRefPtr<KxCursor> cursor = std::move(cursors.saved.back());
  cursors.saved.pop_back();
  apply(cursor);
}

int KxCursor::savedCount() { return static_cast<int>(state().saved.size()); }
