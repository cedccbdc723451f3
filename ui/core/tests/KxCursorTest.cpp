/*
 * Tests KxCursor inside a GDI+ session: how shape numbers map to system cursors, how apply holds a
 * reference to the current cursor, and how pixmap cursors get their handle and hotspot.
 */
#include "ui/core/tests/GdiplusSession.h"

#include "ui/core/platform/KxGdiHolders.h"
#include "ui/core/resource/KxCursor.h"

#include <gtest/gtest.h>

using KxCursorTest = GdiplusTest;

TEST_F(KxCursorTest, ShapesLoadTheirSystemCursors) {
  const struct {
    int shape;
    const wchar_t* id;
  } cases[] = {{1, IDC_UPARROW}, {2, IDC_CROSS},    {3, IDC_WAIT},      {4, IDC_IBEAM},
               {5, IDC_SIZENS},  {6, IDC_SIZEWE},   {7, IDC_SIZENESW},  {8, IDC_SIZENWSE},
               {9, IDC_SIZEALL}, {13, IDC_HAND},    {14, IDC_NO},       {15, IDC_HELP},
               {16, IDC_APPSTARTING}, {0, IDC_ARROW}, {11, IDC_ARROW},  {99, IDC_ARROW}};
  // Shapes 0, 11 and 99 fall back to the standard arrow, which shows that unknown numbers map to
  // it too.
  for (const auto& c : cases) {
    // With a null instance, LoadCursorW returns the shared system cursor, so handles can be
    // compared directly.
    HCURSOR expected = LoadCursorW(nullptr, c.id);
    EXPECT_EQ(KxCursor::systemCursor(c.shape), expected) << c.shape;
  }
  // Bitmap and Custom have no system cursor and yield null.
  EXPECT_EQ(KxCursor::systemCursor(KxCursor::Bitmap), nullptr);
  EXPECT_EQ(KxCursor::systemCursor(KxCursor::Custom), nullptr);
}

TEST_F(KxCursorTest, ApplyHoldsTheCurrentCursorUntilReplaced) {
  auto wait = KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::Wait));
  KxCursor* const waitRecord = wait.get();
  KxCursor::apply(wait);
  EXPECT_EQ(KxCursor::current(), waitRecord);
  // After the test's reference is dropped, current() still returns the record, because apply holds
  // its own reference.
  wait.reset();  // the applied cursor keeps its own reference
  EXPECT_EQ(KxCursor::current()->shape(), KxCursor::Wait);
  // Applying the record that is already current leaves current() unchanged.
  KxCursor::apply(KxRefPtr<KxCursor>::share(waitRecord));  // again: nothing changes
  EXPECT_EQ(KxCursor::current(), waitRecord);
  auto hand = KxRefPtr<KxCursor>::adopt(new KxCursor(KxCursor::PointingHand));
  KxCursor::apply(hand);
  EXPECT_EQ(KxCursor::current(), hand.get());
  hand.reset();
  // resetCurrent drops the held reference, and current() becomes null.
  KxCursor::resetCurrent();
  EXPECT_EQ(KxCursor::current(), nullptr);
}

TEST_F(KxCursorTest, PixmapCursorsAreBuiltFromTheirImage) {
  auto cursor = KxRefPtr<KxCursor>::adopt(new KxCursor(KxPixmap(L"kxgui:icon.png"), 2, 3));
  EXPECT_EQ(cursor->shape(), KxCursor::Bitmap);
  EXPECT_NE(cursor->handle(), nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(cursor->handle(), &info));
  EXPECT_EQ(info.xHotspot, 2u);
  // The hotspot passed to the constructor, here 2 and 3, ends up in the icon's hotspot.
  EXPECT_EQ(info.yHotspot, 3u);
  // GetIconInfo hands back bitmaps that the caller must delete; the KxGdi holders release them
  // when the test ends.
  KxGdi<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
  auto none = KxRefPtr<KxCursor>::adopt(new KxCursor(KxPixmap(), 0, 0, KxCursor::Custom));
  // An empty pixmap gives a cursor with no handle rather than a fallback.
  EXPECT_EQ(none->handle(), nullptr);
}
