/*
 * Checks KxCharFormat against KxPainter on a 60 by 30 GDI+ canvas: its measurements must equal
 * KxPainter::measureText for the same style. Drawing is judged only by whether any pixel turned
 * non-zero, with the canvas begun in SetUp and ended in TearDown around every test.
 */
#include "ui/core/tests/GdiplusSession.h"

#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/widgets/text/KxCharFormat.h"

#include <gtest/gtest.h>

namespace {

class KxCharFormatTest : public GdiplusTest {
 protected:
  void SetUp() override {
    canvas_.resize(60, 30);
    ASSERT_TRUE(canvas_.begin());
  }
  void TearDown() override { canvas_.end(); }

  // Flushes first so the pixels read include what was just drawn; returns true at the first
  // non-zero pixel.
  bool inked() {
    canvas_.flush();
    for (int y = 0; y < canvas_.height(); ++y)
      for (int x = 0; x < canvas_.width(); ++x)
        if (canvas_.pixel(x, y) != 0) return true;
    return false;
  }

  KxCanvas canvas_;
  KxCharFormat format_;
};

}  // namespace

TEST_F(KxCharFormatTest, StartsFromTheDefaultTextStyle) {
  EXPECT_EQ(format_.textStyle().family, defaultTextStyle().family);
  EXPECT_EQ(format_.textStyle().size, defaultTextStyle().size);
}

TEST_F(KxCharFormatTest, MeasuresUnitsAsPainterMeasuresTheirText) {
  const KxRectF painter = KxPainter::measureText(KxString(L"Zelo"), format_.textStyle());
  // Only the first 4 units of "Zelo!" are measured, so the result matches the painter's "Zelo"; a
  // count of 0 gives width 0.
  const KxSizeF units = format_.measureChars(L"Zelo!", 4);
  EXPECT_DOUBLE_EQ(units.width, painter.width);
  EXPECT_DOUBLE_EQ(units.height, painter.height);
  EXPECT_DOUBLE_EQ(format_.measureText(KxString(L"Zelo")).width, painter.width);
  EXPECT_DOUBLE_EQ(format_.measureChar(L'Z').width, format_.measureChars(L"Z", 1).width);
  EXPECT_EQ(format_.measureChars(L"Z", 0).width, 0);
}

TEST_F(KxCharFormatTest, DrawsNothingIntoARectangleWithoutArea) {
  const struct {
    const char* what;
    KxRectF rect;
    bool inks;
  } rows[] = {
      {"zero width", {0, 0, 0, 30}, false},
      {"negative height", {0, 0, 60, -1}, false},
      {"the canvas", {0, 0, 60, 30}, true},
  };
  for (const auto& row : rows) {
    // Cleared before each row so ink from an earlier row cannot count.
    canvas_.clearArea({0, 0, -1, -1});
    KxPainter painter(&canvas_);
    format_.drawText(&painter, row.rect, KxString(L"Zelo"));
    EXPECT_EQ(inked(), row.inks) << row.what;
  }
}

TEST_F(KxCharFormatTest, DrawsUnitsAtAPoint) {
  KxPainter painter(&canvas_);
  format_.drawChars(&painter, 2, 2, L"Zelo", 4);
  EXPECT_TRUE(inked());
}
