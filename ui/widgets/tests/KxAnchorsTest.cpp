/*
 * Checks anchor layout: first kxAnchorCentre's rounding, then items placed through KxAnchors and
 * the compact kxPin form inside an AnchorFixture. The expected numbers assume a 100 by 50 parent
 * and a sibling spanning x 20 to 50 and y 10 to 30, with the item reset to 10 by 6 at the origin.
 * Later tests cover which changes rerun the update and how the common margin mixes with single
 * margins. They also cover the debug texts of refused requests, silent re-anchoring, and what
 * removing anchors or deleting a target leaves behind.
 */
#include "ui/widgets/layout/KxAnchorGeometry.h"
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxPin.h"
#include "ui/widgets/tests/AnchorFixture.h"
#include "ui/widgets/tests/DebugCapture.h"

#include <functional>
#include <string>
#include <vector>

using KxAnchorsTest = AnchorFixture;

// The rows show that an extent whose whole part is odd gains half a unit over its half: 7 gives
// 3.5 + 0.5 = 4 and 7.5 gives 3.75 + 0.5 = 4.25, while 8 and 100 are simply halved.
TEST(KxAnchorGeometry, OddExtentsHaveTheirCentreRoundedUp) {
  const struct {
    double extent, centre;
  } rows[] = {{7, 4}, {8, 4}, {0, 0}, {1, 1}, {7.5, 4.25}, {100, 50}};
  for (const auto& row : rows)
    EXPECT_DOUBLE_EQ(kxAnchorCentre(row.extent), row.centre) << "extent " << row.extent;
}

// Each row anchors "item" one way and reads its geometry in the parent.
TEST_F(KxAnchorsTest, PlacesTheItemAsEachAnchoringSays) {
  // apply sets the anchors on a fixture whose item has just been reset; x, y, w and h are the
  // geometry expected in the parent.
  struct Row {
    const char* anchoring;
    std::function<void(AnchorFixture&)> apply;
    double x, y, w, h;
  };
  const Row rows[] = {
      {"left to the parent's left with margin 10",
       [](AnchorFixture& f) {
         f.anchors()->setLeft({f.parent, KxAnchorLeft});
         f.anchors()->setLeftMargin(10);
       },
       10, 0, 10, 6},
      {"left and right to the parent with margins 3 and 3",
       [](AnchorFixture& f) {
         f.anchors()->setLeftMargin(3);
         f.anchors()->setRightMargin(3);
         // Margins set before the lines still apply once the lines arrive: x 3, width 100 - 3 - 3
         // = 94.
         f.anchors()->setLeft({f.parent, KxAnchorLeft});
         f.anchors()->setRight({f.parent, KxAnchorRight});
       },
       3, 0, 94, 6},
      {"left to the parent's left and horizontal centre to its centre",
       [](AnchorFixture& f) {
         // Left at 0 and centre at 50 fix both edges, so the width stretches to 2 × 50 = 100
         // instead of keeping 10.
         f.anchors()->setLeft({f.parent, KxAnchorLeft});
         f.anchors()->setHorizontalCenter({f.parent, KxAnchorHCenter});
       },
       0, 0, 100, 6},
      {"right and horizontal centre to the parent's",
       [](AnchorFixture& f) {
         // Mirror case: right at 100 and centre at 50 give left 0 and width 100.
         f.anchors()->setRight({f.parent, KxAnchorRight});
         f.anchors()->setHorizontalCenter({f.parent, KxAnchorHCenter});
       },
       0, 0, 100, 6},
      {"left to a sibling's right and right to the parent's right",
       [](AnchorFixture& f) {
         // Left follows the sibling's right at 50 and right the parent's at 100, so the width is
         // 50.
         f.anchors()->setLeft({f.sibling, KxAnchorRight});
         f.anchors()->setRight({f.parent, KxAnchorRight});
       },
       50, 0, 50, 6},
      {"horizontal centre of a 7-wide item in the 100-wide parent",
       [](AnchorFixture& f) {
         // Centre 50 minus kxAnchorCentre(7) = 4 gives x 46, not 46.5.
         f.item->setWidth(7);
         f.anchors()->setHorizontalCenter({f.parent, KxAnchorHCenter});
       },
       46, 0, 7, 6},
      {"horizontal centre with offset 5",
       [](AnchorFixture& f) {
         // The offset moves the centre to 55, so x = 55 - 5 = 50.
         f.anchors()->setHorizontalCenterOffset(5);
         f.anchors()->setHorizontalCenter({f.parent, KxAnchorHCenter});
       },
       50, 0, 10, 6},
      {"top and bottom to the parent with margins 2 and 3",
       [](AnchorFixture& f) {
         // Height becomes 50 - 2 - 3 = 45, with y at the top margin 2.
         f.anchors()->setTopMargin(2);
         f.anchors()->setBottomMargin(3);
         f.anchors()->setTop({f.parent, KxAnchorTop});
         f.anchors()->setBottom({f.parent, KxAnchorBottom});
       },
       0, 2, 10, 45},
      {"vertical centre of a 7-high item in the 50-high parent",
       [](AnchorFixture& f) {
         // Centre 25 minus the rounded-up half 4 gives y 21.
         f.item->setHeight(7);
         f.anchors()->setVerticalCenter({f.parent, KxAnchorVCenter});
       },
       0, 21, 10, 7},
      {"top to a sibling's bottom with margin 4",
       [](AnchorFixture& f) {
         // Sibling bottom 30 plus margin 4 gives y 34.
         f.anchors()->setTopMargin(4);
         f.anchors()->setTop({f.sibling, KxAnchorBottom});
       },
       0, 34, 10, 6},
      {"baseline to a sibling's baseline",
       [](AnchorFixture& f) { f.anchors()->setAnchorLine(KxAnchorBaseline, {f.sibling, KxAnchorBaseline}); },
       0, 10, 10, 6},
      {"centred in the parent",
       [](AnchorFixture& f) {
         // Both axes round the same way: 50 - 4 = 46 and 25 - 4 = 21.
         f.item->setSize(7, 7);
         f.anchors()->setCenterIn(f.parent);
       },
       46, 21, 7, 7},
      {"centred in a sibling",
       [](AnchorFixture& f) { f.anchors()->setCenterIn(f.sibling); }, 30, 17, 10, 6},
      {"filling a sibling with margins 2",
       [](AnchorFixture& f) {
         // Margins 2 inside the sibling's box give 22, 12 and a size of 30 - 4 by 20 - 4.
         f.anchors()->setMargins(2);
         f.anchors()->setFill(f.sibling);
       },
       22, 12, 26, 16},
      // The compact form sets the same lines and margins.
      {"pinned under the sibling by 2, to the parent's sides by 3",
       [](AnchorFixture& f) {
         // Top at the sibling's bottom 30 + 2 = 32; sides at 3 and 100 - 3 give width 94.
         kxPin(f.item).top(f.sibling, KxAnchorBottom, 2).left(f.parent, 3).right(f.parent, 3);
       },
       3, 32, 94, 6},
      {"pinned left of the sibling by 4, 5 above the parent's centre",
       [](AnchorFixture& f) {
         // The right edge sits 4 left of the sibling's left 20, so x = 16 - 10 = 6; the centre at
         // 25 - 5 = 20 gives y = 20 - 3 = 17.
         kxPin(f.item).right(f.sibling, KxAnchorLeft, 4).verticalCenter(f.parent, -5);
       },
       6, 17, 10, 6},
      {"pinned filling the sibling with margins 2",
       [](AnchorFixture& f) { kxPin(f.item).fill(f.sibling, 2); }, 22, 12, 26, 16},
  };
  // All rows share one fixture, so each starts by dropping the previous row's anchors and
  // restoring the 10 by 6 item at the origin that the expected sizes assume.
  for (const Row& row : rows) {
    KxAnchors::removeAnchors(item);
    item->setGeometry(0, 0, 10, 6);
    row.apply(*this);
    SCOPED_TRACE(row.anchoring);
    expectGeometry(at(), row.x, row.y, row.w, row.h);
  }
}

// The sibling's top 30 minus margin 4 puts the bottom at 26, so the 6-high item sits at y 20; x is
// untouched.
TEST_F(KxAnchorsTest, BottomToASiblingsTopKeepsTheMarginAbove) {
  sibling->setPos(20, 30);
  anchors()->setBottomMargin(4);
  anchors()->setBottom({sibling, KxAnchorTop});
  expectGeometry(at(), 0, 20, 10, 6);
}

// The right edge gives x = 100 - 10 = 90. The parent's move leaves the manual x 5 in place, while
// a width of 200 reruns the update to 200 - 10 = 190.
TEST_F(KxAnchorsTest, MovingTheParentDoesNotRerunTheUpdateButResizingDoes) {
  anchors()->setRight({parent, KxAnchorRight});
  EXPECT_DOUBLE_EQ(at().x, 90);
  item->setX(5);  // so that a rerun would show
  parent->setPos(70, 0);
  EXPECT_DOUBLE_EQ(at().x, 5);
  parent->setWidth(200);
  EXPECT_DOUBLE_EQ(at().x, 190);
}

// x is the sibling's right plus 5: 50 + 5 = 55, then 40 + 30 + 5 = 75 after the move, then 40 + 50
// + 5 = 95 after the resize.
TEST_F(KxAnchorsTest, LeftToASiblingsRightFollowsItsMovesAndWidth) {
  anchors()->setLeftMargin(5);
  anchors()->setLeft({sibling, KxAnchorRight});
  EXPECT_DOUBLE_EQ(at().x, 55);
  sibling->setPos(40, 10);
  EXPECT_DOUBLE_EQ(at().x, 75);
  sibling->setWidth(50);
  EXPECT_DOUBLE_EQ(at().x, 95);
}

// The common margin moves only margins not set one by one: at 4 the left keeps 8, so the width is
// 100 - 8 - 4 = 88 and the height 50 - 4 - 4 = 42.
TEST_F(KxAnchorsTest, SetMarginsMovesOnlyTheMarginsThatFollowTheCommonOne) {
  anchors()->setFill(parent);
  expectGeometry(at(), 0, 0, 100, 50);
  anchors()->setMargins(2);
  expectGeometry(at(), 2, 2, 96, 46);
  anchors()->setLeftMargin(8);
  expectGeometry(at(), 8, 2, 90, 46);
  anchors()->setMargins(4);
  expectGeometry(at(), 8, 4, 88, 42);
  EXPECT_DOUBLE_EQ(anchors()->leftMargin(), 8);
  EXPECT_DOUBLE_EQ(anchors()->rightMargin(), 4);
}

// The fill is rerun on the parent's resize rather than staying at the first 100 by 50.
TEST_F(KxAnchorsTest, FillFollowsTheParentsSize) {
  anchors()->setFill(parent);
  parent->setSize(60, 20);
  expectGeometry(at(), 0, 0, 60, 20);
}

// Each row is a request that must be refused with its text, leaving the used anchors as they
// were before it.
TEST_F(KxAnchorsTest, RefusesInvalidRequestsWithTheirTexts) {
  // before prepares the anchors that the refused call conflicts with; text is the one debug line
  // expected, prefixed with the item's name.
  struct Row {
    const char* request;
    std::function<void(AnchorFixture&)> before;
    std::function<void(AnchorFixture&)> refused;
    const wchar_t* text;
  };
  const auto none = [](AnchorFixture&) {};
  const Row rows[] = {
      {"left to null", none, [](AnchorFixture& f) { f.anchors()->setLeft({nullptr, KxAnchorLeft}); },
       L"item Cannot anchor to a null item."},
      {"left to a top line", none,
       [](AnchorFixture& f) { f.anchors()->setLeft({f.parent, KxAnchorTop}); },
       L"item Cannot anchor a horizontal edge to a vertical edge."},
      {"top to a left line", none,
       [](AnchorFixture& f) { f.anchors()->setTop({f.parent, KxAnchorLeft}); },
       L"item Cannot anchor a vertical edge to a horizontal edge."},
      {"left to an unrelated item", none,
       [](AnchorFixture& f) { f.anchors()->setLeft({f.stranger.get(), KxAnchorLeft}); },
       L"item Cannot anchor to an item that isn't a parent or sibling."},
      {"left to itself", none,
       [](AnchorFixture& f) { f.anchors()->setLeft({f.item, KxAnchorRight}); },
       L"item Cannot anchor item to self."},
      {"fill on an unrelated item", none,
       [](AnchorFixture& f) { f.anchors()->setFill(f.stranger.get()); },
       L"item Cannot anchor to an item that isn't a parent or sibling."},
      {"centerIn on an unrelated item", none,
       [](AnchorFixture& f) { f.anchors()->setCenterIn(f.stranger.get()); },
       L"item Cannot anchor to an item that isn't a parent or sibling."},
      {"left, right and then horizontal centre",
       [](AnchorFixture& f) {
         f.anchors()->setLeft({f.parent, KxAnchorLeft});
         f.anchors()->setRight({f.parent, KxAnchorRight});
       },
       [](AnchorFixture& f) { f.anchors()->setHorizontalCenter({f.parent, KxAnchorHCenter}); },
       L"item Cannot specify left, right, and hcenter anchors."},
      {"top, bottom and then vertical centre",
       [](AnchorFixture& f) {
         f.anchors()->setTop({f.parent, KxAnchorTop});
         f.anchors()->setBottom({f.parent, KxAnchorBottom});
       },
       [](AnchorFixture& f) { f.anchors()->setVerticalCenter({f.parent, KxAnchorVCenter}); },
       L"item Cannot specify top, bottom, and vcenter anchors."},
      {"a baseline beside a top",
       [](AnchorFixture& f) { f.anchors()->setTop({f.parent, KxAnchorTop}); },
       [](AnchorFixture& f) {
         f.anchors()->setAnchorLine(KxAnchorBaseline, {f.sibling, KxAnchorBaseline});
       },
       L"item Baseline anchor cannot be used in conjunction with top, bottom, or vcenter anchors."},
      {"a top beside a baseline",
       [](AnchorFixture& f) {
         f.anchors()->setAnchorLine(KxAnchorBaseline, {f.sibling, KxAnchorBaseline});
       },
       [](AnchorFixture& f) { f.anchors()->setTop({f.parent, KxAnchorTop}); },
       L"item Baseline anchor cannot be used in conjunction with top, bottom, or vcenter anchors."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    // Geometry starts off the origin at 1, 2, so any move made by a refused request would show.
    KxAnchors::removeAnchors(item);
    item->setGeometry(1, 2, 10, 6);
    row.before(*this);
    const int used = anchors()->usedAnchors();
    const KxRectF before = at();
    // The capture starts after before has run, so only the refused call's output is compared, and
    // it must be exactly one line.
    DebugCapture capture;
    row.refused(*this);
    EXPECT_EQ(capture.lines(), std::vector<std::wstring>{row.text});
    EXPECT_EQ(anchors()->usedAnchors(), used);
    expectGeometry(at(), before.x, before.y, before.width, before.height);
  }
}

// A second identical setLeft, and setFill(nullptr) when no fill is set, must write no debug
// output.
TEST_F(KxAnchorsTest, AnchoringAgainToTheSameLineOrTargetWritesNothing) {
  anchors()->setLeft({sibling, KxAnchorRight});
  anchors()->setFill(nullptr);
  anchors()->setCenterIn(nullptr);
  DebugCapture capture;
  anchors()->setLeft({sibling, KxAnchorRight});
  anchors()->setFill(nullptr);
  EXPECT_TRUE(capture.lines().empty());
}

// After removal the item keeps its last x of 50 while the sibling moves to 60; a second removal on
// an item without anchors does nothing.
TEST_F(KxAnchorsTest, RemoveAnchorsStopsFollowing) {
  anchors()->setLeft({sibling, KxAnchorRight});
  KxAnchors::removeAnchors(item);
  EXPECT_EQ(item->anchors(), nullptr);
  sibling->setPos(60, 0);
  EXPECT_DOUBLE_EQ(at().x, 50);
  KxAnchors::removeAnchors(item);  // none left: nothing happens
}

// Deleting the sibling clears both lines that pointed at it, so usedAnchors drops to 0 and a later
// parent resize leaves x at 50.
TEST_F(KxAnchorsTest, ADestroyedTargetIsForgotten) {
  anchors()->setLeft({sibling, KxAnchorRight});
  anchors()->setTop({sibling, KxAnchorBottom});
  delete sibling;
  EXPECT_EQ(anchors()->usedAnchors(), 0);
  EXPECT_EQ(anchors()->line(KxAnchorLeft).item, nullptr);
  parent->setSize(80, 80);  // nothing left to follow
  EXPECT_DOUBLE_EQ(at().x, 50);
}
