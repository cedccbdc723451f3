/*
 * Checks KxWeakRef, a non-owning handle that reads null once its object is destroyed.
 * KxWeakRefTable, a process-wide instance, keeps the blocks those handles share. When a block
 * loses its last holder it joins a detached list, and the next new reference takes from that list
 * before anything is allocated. Once the list passes a sweep threshold a sweep runs; if it frees
 * nothing, the threshold doubles.
 */
#include "ui/core/tests/TestClasses.h"

#include "ui/core/object/KxWeakRef.h"
#include "ui/core/object/KxWeakRefTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Copies and assigned handles all see the destruction, and as<T> returns null for a type the
// object does not have. Calling reset after the object is gone, even twice, must touch nothing.
TEST(KxWeakRef, ReadsNullOnceTheObjectIsDestroyed) {
  auto* circle = new TestCircle;
  KxWeakRef ref(circle);
  KxWeakRef copy = ref;
  KxWeakRef assigned;
  assigned = copy;
  EXPECT_EQ(ref.get(), circle);
  EXPECT_EQ(assigned.as<TestCircle>(), circle);
  EXPECT_EQ(assigned.as<TestSquare>(), nullptr);
  delete circle;
  EXPECT_TRUE(ref.isNull());
  EXPECT_TRUE(copy.isNull());
  EXPECT_EQ(assigned.get(), nullptr);
  // Letting go after the object's end touches nothing twice.
  ref.reset();
  ref.reset();
  copy = KxWeakRef();
  EXPECT_TRUE(KxWeakRef(nullptr).isNull());
  EXPECT_TRUE(KxWeakRef().isNull());
}

// Dropping the last reference does not delete the object; a new reference and one moved from it
// still track it until it dies.
TEST(KxWeakRef, ReleasingTheLastReferenceLeavesTheObjectAlive) {
  std::unique_ptr<TestSquare> square(new TestSquare);
  KxWeakRef first(square.get());
  first.reset();
  KxWeakRef second(square.get());
  EXPECT_EQ(second.get(), square.get());
  KxWeakRef moved(std::move(second));
  EXPECT_EQ(moved.get(), square.get());
  square.reset();
  EXPECT_TRUE(moved.isNull());
}

// Resetting the only reference to a leaves a detached block with no holder, and the reference to b
// takes that block, so the count drops by exactly one.
TEST(KxWeakRef, DetachedBlocksWithoutHoldersAreReusedFirst) {
  KxWeakRefTable& table = KxWeakRefTable::instance();
  std::unique_ptr<TestSquare> a(new TestSquare), b(new TestSquare);
  KxWeakRef(a.get()).reset();
  int detached = table.detachedCount();
  KxWeakRef toB(b.get());
  EXPECT_EQ(table.detachedCount(), detached - 1) << "the count-0 block was taken again";
}

// Reads the current threshold from the shared table rather than assuming one. Resetting threshold
// + 1 references one at a time would grow the list past it, so the largest count seen proves a
// sweep ran. The threshold stays at 1000 when the sweep could free blocks.
TEST(KxWeakRef, SweepKeepsTheDetachedListShort) {
  KxWeakRefTable& table = KxWeakRefTable::instance();
  const int threshold = table.sweepThreshold();
  const int n = threshold + 1;
  std::vector<std::unique_ptr<TestShape>> objects;
  std::vector<KxWeakRef> refs;
  for (int i = 0; i < n; ++i) {
    objects.emplace_back(new TestShape);
    refs.emplace_back(objects.back().get());
  }
  int largest = 0;
  for (KxWeakRef& ref : refs) {
    ref.reset();
    largest = std::max(largest, table.detachedCount());
  }
  EXPECT_LE(largest, threshold) << "a sweep ran once the list passed the threshold";
  EXPECT_LT(table.detachedCount(), n);
  EXPECT_EQ(table.sweepThreshold(), 1000);
  // New references to the same live objects must still resolve after the sweep.
  for (auto& object : objects) EXPECT_TRUE(KxWeakRef(object.get()).get() == object.get());
}

// Destroying the objects while their references still exist leaves threshold + 1 detached blocks,
// each with a holder. The sweep frees none, so the threshold doubles, for example from 1000 to
// 2000.
TEST(KxWeakRef, SweepThatFreesNothingDoublesTheThreshold) {
  KxWeakRefTable& table = KxWeakRefTable::instance();
  const int threshold = table.sweepThreshold();
  std::vector<std::unique_ptr<TestShape>> objects;
  std::vector<KxWeakRef> refs;
  for (int i = 0; i < threshold + 1; ++i) {
    objects.emplace_back(new TestShape);
    refs.emplace_back(objects.back().get());
  }
  // Every detached block still has a holder, so the sweep cannot free one.
  objects.clear();
  EXPECT_EQ(table.sweepThreshold(), 2 * threshold);
  for (const KxWeakRef& ref : refs) EXPECT_TRUE(ref.isNull());
  // Clearing the references drops the last holders, so those blocks can now serve new references.
  refs.clear();
  // The blocks, now without holders, serve new references before anything is allocated.
  int detached = table.detachedCount();
  std::unique_ptr<TestShape> fresh(new TestShape);
  KxWeakRef ref(fresh.get());
  EXPECT_EQ(table.detachedCount(), detached - 1);
}
