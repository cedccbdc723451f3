/*
 * Tests the class-record type system. Each test class gets a record naming its base and a
 * four-character code, and a factory unless it is abstract. The tests check kind-of queries along
 * the base chain, checked casts, pool allocation by recorded size, and creation from a record or
 * from the registry by name.
 */
#include "ui/core/tests/TestClasses.h"

#include "base/MemPool.h"
#include "ui/core/object/KxClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>

// Each record links a class to its base. TestAbstract is given no factory, and the creation test
// relies on that to get null back. The last two records take neither a literal code nor a factory
// argument.
KX_IMPLEMENT_CLASS_RECORD(TestShape, KxRttiObject, kxCode("TSHP"), KX_CLASS_FACTORY(TestShape))
KX_IMPLEMENT_CLASS_RECORD(TestCircle, TestShape, kxCode("TCRC"), KX_CLASS_FACTORY(TestCircle))
KX_IMPLEMENT_CLASS_RECORD(TestSquare, TestShape, kxCode("TSQR"), KX_CLASS_FACTORY(TestSquare))
KX_IMPLEMENT_CLASS_RECORD(TestAbstract, TestShape, kxCode("TABS"), nullptr)
KX_IMPLEMENT_AUTO_CODE_CLASS(TestAutoFirst, KxRttiObject)
KX_IMPLEMENT_AUTO_CODE_CLASS(TestAutoSecond, KxRttiObject)

TEST(KxRttiObject, KindOfFollowsTheBaseChain) {
  std::unique_ptr<KxRttiObject> circle(new TestCircle);
  std::unique_ptr<KxRttiObject> square(new TestSquare);
  std::unique_ptr<KxRttiObject> root(new KxRttiObject);
  // One row per kind-of query. The text in what names a failing row, which the loop alone would
  // not identify.
  struct KindCase {
    const char* what;
    const KxRttiObject* object;
    const KxClassInfo* record;
    bool kindOf;
  };
  const KindCase cases[] = {
      {"circle is a circle", circle.get(), TestCircle::staticClassInfo(), true},
      {"circle is a shape", circle.get(), TestShape::staticClassInfo(), true},
      {"circle is a KxRttiObject", circle.get(), KxRttiObject::staticClassInfo(), true},
      {"circle is no square", circle.get(), TestSquare::staticClassInfo(), false},
      {"square is a KxRttiObject", square.get(), KxRttiObject::staticClassInfo(), true},
      {"the root is no shape", root.get(), TestShape::staticClassInfo(), false},
      {"the root is a KxRttiObject", root.get(), KxRttiObject::staticClassInfo(), true},
  };
  for (const KindCase& c : cases) EXPECT_EQ(c.object->isKindOf(c.record), c.kindOf) << c.what;
  EXPECT_EQ(circle->classInfo(), TestCircle::staticClassInfo());
  // inherits takes a class name rather than a record. An unknown name gives false, the same as an
  // unrelated class.
  EXPECT_TRUE(circle->inherits(KxString(L"TestShape")));
  EXPECT_TRUE(circle->inherits(KxString(L"KxRttiObject")));
  EXPECT_FALSE(circle->inherits(KxString(L"TestSquare")));
  EXPECT_FALSE(circle->inherits(KxString(L"NoSuchClass")));
}

TEST(KxRttiObject, CheckedCastsGiveNullForOtherClasses) {
  std::unique_ptr<KxRttiObject> circle(new TestCircle);
  EXPECT_EQ(kxCast<TestCircle>(circle.get()), circle.get());
  EXPECT_EQ(kxCast<TestShape>(circle.get()), circle.get());
  EXPECT_EQ(kxCast<TestSquare>(circle.get()), nullptr);
  // A null input gives a null result rather than a lookup through an absent object.
  EXPECT_EQ(kxCast<TestCircle>(static_cast<KxRttiObject*>(nullptr)), nullptr);
  const KxRttiObject* constant = circle.get();
  // The cast also accepts a pointer to const and finds the same object.
  EXPECT_EQ(kxCast<TestShape>(constant), circle.get());
  // The cast result is usable as the derived type: radius reads the 1.5 a new TestCircle holds.
  EXPECT_DOUBLE_EQ(kxCast<TestCircle>(circle.get())->radius, 1.5);
}

TEST(KxRttiObject, InstancesLiveInThePoolByTheirRecordedSize) {
  auto* circle = new TestCircle;
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(mp_owns(circle));
  // mp_size may be rounded up, so it is checked as at least the recorded size, while the record
  // itself must equal sizeof exactly.
  EXPECT_GE(mp_size(circle), static_cast<size_t>(TestCircle::staticClassInfo()->instanceSize()));
  EXPECT_EQ(TestCircle::staticClassInfo()->instanceSize(), static_cast<int>(sizeof(TestCircle)));
  void* block = circle;
  delete circle;
  // The deleting destructor gave the block back: the pool hands it out next.
  void* again = mp_alloc(sizeof(TestCircle));
  EXPECT_EQ(again, block);
  // The block is released with mp_free, not delete, because no TestCircle was constructed in it.
  mp_free(again);
}

TEST(KxRttiObject, CreatesByRecordUnlessAbstract) {
  // create() goes through the record's factory, so the object comes from the pool like one made
  // with new.
  std::unique_ptr<KxRttiObject> square(TestSquare::staticClassInfo()->create());
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->classInfo(), TestSquare::staticClassInfo());
  EXPECT_EQ(kxCast<TestSquare>(square.get())->corners, 4);
  EXPECT_TRUE(mp_owns(square.get()));
  EXPECT_EQ(TestAbstract::staticClassInfo()->factory(), nullptr);
  // With no factory, create() returns null instead of building an abstract class.
  EXPECT_EQ(TestAbstract::staticClassInfo()->create(), nullptr);
  // The registry looks a record up by class name, and that record creates a TestCircle.
  const KxClassInfo* byName = KxClassRegistry::instance().find(KxString(L"TestCircle"));
  ASSERT_NE(byName, nullptr);
  std::unique_ptr<KxRttiObject> circle(byName->create());
  EXPECT_NE(kxCast<TestCircle>(circle.get()), nullptr);
}
