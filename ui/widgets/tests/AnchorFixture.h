/*
 * Builds a small item tree for anchor tests and compares geometries field by field.
 */
#pragma once

#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/item/KxGraphicsItem.h"

#include <gtest/gtest.h>

#include <memory>

// A 100 x 50 parent at (30, 40) holding "item" (10 x 6) and "sibling" (30 x 20 at (20, 10)),
// and a "stranger" outside the tree.
class AnchorFixture : public ::testing::Test {
 public:
  AnchorFixture() {
    parent->setName(L"parent");
    parent->setGeometry(30, 40, 100, 50);
    item->setName(L"item");
    item->setSize(10, 6);
    sibling->setName(L"sibling");
    sibling->setGeometry(20, 10, 30, 20);
    stranger->setName(L"stranger");
    stranger->setSize(5, 5);
  }

  // Creates item's anchors on the first call, so tests that never call it leave item unanchored.
  KxAnchors* anchors() { return KxAnchors::anchors(item); }
  KxRectF at() const { return item->geometry(); }

  // Members are built in declaration order: root exists before parent is created under it, and
  // parent exists before item and sibling. The constructor body then sizes them.
  std::unique_ptr<KxGraphicsItem> root = std::make_unique<KxGraphicsItem>();
  KxGraphicsItem* parent = new KxGraphicsItem(root.get());
  KxGraphicsItem* item = new KxGraphicsItem(parent);
  KxGraphicsItem* sibling = new KxGraphicsItem(parent);
  std::unique_ptr<KxGraphicsItem> stranger = std::make_unique<KxGraphicsItem>();
};

inline void expectGeometry(const KxRectF& got, double x, double y, double w, double h) {
  // Each field is compared within a few ULPs, and a mismatch is reported without stopping the
  // test.
  EXPECT_DOUBLE_EQ(got.x, x);
  EXPECT_DOUBLE_EQ(got.y, y);
  EXPECT_DOUBLE_EQ(got.width, w);
  EXPECT_DOUBLE_EQ(got.height, h);
}
