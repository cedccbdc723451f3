/*
 * Tests the column and row positioners, which lay their child items out one after another along
 * their own axis with a fixed spacing and leave the other axis alone. A positioner places each
 * visible child of nonzero size after the previous one plus the spacing. It sizes itself to the
 * sum along its axis and to the largest child across it. The layout is redone when a child changes
 * size or visibility, is added, deleted or unparented, or when the spacing changes. The tests also
 * check the class records that create positioners by code, and the reporting of child anchors that
 * clash with the positioner's axis.
 */
#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/layout/KxColumnPositioner.h"
#include "ui/widgets/layout/KxRowPositioner.h"
#include "ui/widgets/tests/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Makes a named child of the given size under parent and returns a raw pointer. The one test that
// unparents an item wraps it in a unique_ptr itself.
KxGraphicsItem* child(KxGraphicsItem* parent, double w, double h, const wchar_t* name = L"c") {
  auto* item = new KxGraphicsItem(parent);
  item->setName(name);
  item->setSize(w, h);
  return item;
}

}  // namespace

TEST(KxColumnPositioner, StacksVisibleChildrenWithSpacingAndTakesTheirSize) {
  auto column = std::make_unique<KxColumnPositioner>();
  EXPECT_TRUE(column->hasFlag(KxGraphicsItem::ItemHasNoContents));
  KxGraphicsItem* first = child(column.get(), 70, 20);
  KxGraphicsItem* second = child(column.get(), 60, 30);
  column->setSpacing(5);
  // Spacing 5: the second child starts at 20 + 5 = 25. The column is 20 + 5 + 30 = 55 tall and as
  // wide as its widest child, 70.
  EXPECT_DOUBLE_EQ(first->pos().y, 0);
  EXPECT_DOUBLE_EQ(second->pos().y, 25);
  EXPECT_DOUBLE_EQ(column->rect().height, 55);
  EXPECT_DOUBLE_EQ(column->rect().width, 70);
  EXPECT_DOUBLE_EQ(column->implicitHeight(), 55);

  // With the first child hidden, neither its height nor its spacing counts. The second child moves
  // to 0 and the column shrinks to that child's 60 by 30.
  first->setVisible(false);
  EXPECT_DOUBLE_EQ(second->pos().y, 0);
  EXPECT_DOUBLE_EQ(column->rect().height, 30);
  EXPECT_DOUBLE_EQ(column->rect().width, 60);

  first->setVisible(true);
  first->setWidth(0);  // a zero-width child is skipped like a hidden one
  EXPECT_DOUBLE_EQ(second->pos().y, 0);
  EXPECT_DOUBLE_EQ(column->rect().height, 30);
}

TEST(KxColumnPositioner, FollowsChildrenThatGrowArriveAndLeave) {
  auto column = std::make_unique<KxColumnPositioner>();
  column->setSpacing(2);
  KxGraphicsItem* first = child(column.get(), 10, 10);
  KxGraphicsItem* second = child(column.get(), 10, 10);
  second->setX(7);  // the cross axis is never touched
  // Spacing 2 places the second child at 10 + 2 = 12. Growing the first to 20 moves it to 22, and
  // a third child added later lands at 22 + 10 + 2 = 34, making the column 34 + 5 = 39 tall.
  EXPECT_DOUBLE_EQ(second->pos().y, 12);
  first->setHeight(20);
  EXPECT_DOUBLE_EQ(second->pos().y, 22);
  KxGraphicsItem* third = child(column.get(), 10, 5);
  EXPECT_DOUBLE_EQ(third->pos().y, 34);
  EXPECT_DOUBLE_EQ(column->rect().height, 39);
  // Deleting a child lays out the rest again: the second moves to 0 and the third to 10 + 2 = 12,
  // with the second's x left at 7.
  delete first;
  EXPECT_DOUBLE_EQ(second->pos().y, 0);
  EXPECT_DOUBLE_EQ(third->pos().y, 12);
  EXPECT_DOUBLE_EQ(second->pos().x, 7);
  // An unparented child leaves the positioner's list and its size no longer counts. From here on
  // the test owns it through the unique_ptr.
  third->setParentItem(nullptr);
  std::unique_ptr<KxGraphicsItem> owned(third);
  EXPECT_DOUBLE_EQ(column->rect().height, 10);
  EXPECT_EQ(column->positionedItems().size(), 1u);
  third->setHeight(50);  // no longer watched
  EXPECT_DOUBLE_EQ(column->rect().height, 10);
}

TEST(KxRowPositioner, PlacesChildrenLeftToRightAndNeverTouchesTheirY) {
  auto row = std::make_unique<KxRowPositioner>();
  KxGraphicsItem* first = child(row.get(), 20, 40);
  KxGraphicsItem* second = child(row.get(), 30, 15);
  second->setY(9);
  row->setSpacing(4);
  // Spacing 4: the second x is 20 + 4 = 24, and the row is 20 + 4 + 30 = 54 wide and 40 tall, the
  // taller child. The second child's y of 9 is kept.
  EXPECT_DOUBLE_EQ(first->pos().x, 0);
  EXPECT_DOUBLE_EQ(second->pos().x, 24);
  EXPECT_DOUBLE_EQ(second->pos().y, 9);
  EXPECT_DOUBLE_EQ(row->rect().width, 54);
  EXPECT_DOUBLE_EQ(row->rect().height, 40);
  // Hiding the first child moves the second to x 0, and the row's height falls to the remaining
  // child's 15.
  first->setVisible(false);
  EXPECT_DOUBLE_EQ(second->pos().x, 0);
  EXPECT_DOUBLE_EQ(row->rect().height, 15);
}

// Kept as designed: the size of no content is minus one spacing along the axis.
TEST(KxPositioners, AnEmptyPositionerReportsMinusTheSpacing) {
  KxColumnPositioner column;
  column.setSpacing(5);
  // With no children the axis size is 0 less one spacing, 0 − 5 = −5, while the cross axis stays
  // 0.
  EXPECT_DOUBLE_EQ(column.implicitHeight(), -5);
  EXPECT_DOUBLE_EQ(column.implicitWidth(), 0);
  KxRowPositioner row;
  row.setSpacing(3);
  EXPECT_DOUBLE_EQ(row.implicitWidth(), -3);
  EXPECT_DOUBLE_EQ(row.implicitHeight(), 0);
}

TEST(KxPositioners, ClassRecordsCarryTheirCodesAndFactories) {
  const struct {
    const KxClassInfo* info;
    const char* code;
  } rows[] = {{KxBasePositioner::staticClassInfo(), "GBPR"},
              {KxColumnPositioner::staticClassInfo(), "GCPR"},
              {KxRowPositioner::staticClassInfo(), "GRPR"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    // The code is the four characters packed into 32 bits, with the first character in the top
    // byte.
    EXPECT_EQ(row.info->code(), (uint32_t(row.code[0]) << 24 | uint32_t(row.code[1]) << 16 |
                                 uint32_t(row.code[2]) << 8 | uint32_t(row.code[3])));
    // create() builds a new, unparented instance whose classInfo is the same record, so the
    // factory and the record agree.
    std::unique_ptr<KxRttiObject> made(row.info->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->classInfo(), row.info);
    EXPECT_EQ(static_cast<KxGraphicsItem*>(made.get())->parentItem(), nullptr);
  }
}

// Each row anchors the one child of a positioner; the check must report a conflict only for
// anchors along the positioner's own axis, fill or centerIn.
TEST(KxPositioners, CheckChildAnchorsReportsAnchorsAlongTheAxis) {
  struct Row {
    bool column;
    // Any other value is a KxAnchor line constant, tied to the same line of the sibling.
    int kind;  // 0: fill
    const wchar_t* text;
  };
  const Row rows[] = {
      {true, KxAnchorTop,
       L"column Cannot specify top, bottom, verticalCenter, fill or centerIn anchors for items "
       L"inside Column"},
      {true, KxAnchorLeft, nullptr},
      {true, 0,
       L"column Cannot specify top, bottom, verticalCenter, fill or centerIn anchors for items "
       L"inside Column"},
      {false, KxAnchorHCenter,
       L"row Cannot specify left, right, horizontalCenter, fill or centerIn anchors for items "
       L"inside Row"},
      {false, KxAnchorBottom, nullptr},
  };
  for (const Row& row : rows) {
    std::unique_ptr<KxBasePositioner> positioner;
    if (row.column)
      positioner = std::make_unique<KxColumnPositioner>();
    else
      positioner = std::make_unique<KxRowPositioner>();
    positioner->setName(row.column ? L"column" : L"row");
    // Two children are made so that the anchor has a sibling to point at; only item carries
    // anchors.
    KxGraphicsItem* item = child(positioner.get(), 10, 10);
    KxGraphicsItem* other = child(positioner.get(), 10, 10);
    if (row.kind == 0)
      KxAnchors::anchors(item)->setFill(other);
    else
      KxAnchors::anchors(item)->setAnchorLine(row.kind, {other, row.kind});
    // The capture is set up just before the check, so only what checkChildAnchors prints is
    // compared. Each expected message starts with the positioner's name.
    DebugCapture capture;
    positioner->checkChildAnchors();
    const auto expected =
        row.text ? std::vector<std::wstring>{row.text} : std::vector<std::wstring>{};
    EXPECT_EQ(capture.lines(), expected) << "kind " << row.kind;
    // The AnchorConflict bit in positionerState must be set exactly when a message was reported.
    EXPECT_EQ((positioner->positionerState() & KxBasePositioner::AnchorConflict) != 0,
              row.text != nullptr);
  }
}
