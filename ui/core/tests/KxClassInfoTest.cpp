/*
 * Tests the class-record system: the fixed four-letter codes, the generated class table, per-class
 * KxClassInfo records and how the registry resolves names and codes. A record built with code 0
 * gets an automatic code, handed out in increasing order. A record whose name or code is already
 * taken does not replace the first one registered. Names used here must differ from other tests'
 * names, because the registry keeps the first record under each name.
 */
#include "ui/core/tests/TestClasses.h"

#include "ui/core/object/KxClassCodes.h"
#include "ui/core/object/KxClassRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

TEST(KxClassCodes, FourLettersMostSignificantFirst) {
  // Pins kxCode's byte packing against a literal, and checks that the enum constants are computed
  // the same way.
  EXPECT_EQ(kxCode("ITEM"), 0x4954454Du);
  EXPECT_EQ(KxClassCodes::KxGraphicsItem, 0x4954454Du);
  EXPECT_EQ(KxClassCodes::KxRttiObject, kxCode("KROT"));
}

TEST(KxClassCodes, TableHoldsEachCodeOnceAndBasesFirst) {
  std::map<uint32_t, std::wstring> owners;
  std::set<std::wstring> seen;
  // Walks the table in order: every row but the root must name a base seen earlier, and the only
  // row without a base is KxRttiObject.
  for (int i = 0; i < kxClassTableSize; ++i) {
    const KxClassTableRow& row = kxClassTable[i];
    if (row.base) {
      EXPECT_TRUE(seen.count(row.base)) << row.name << " comes before its base";
    } else {
      EXPECT_EQ(std::wstring(row.name), L"KxRttiObject");
    }
    seen.insert(row.name);
    auto [it, fresh] = owners.emplace(row.code, row.name);
    // emplace fails on a repeated key, so any code used twice is reported with the later row's
    // name.
    EXPECT_TRUE(fresh) << "the code of " << row.name << " is taken";
  }
  // This count must be changed whenever a row is added to or removed from the table.
  EXPECT_EQ(kxClassTableSize, 62);
}

TEST(KxClassInfo, RecordsCarryNameBaseCodeAndSize) {
  const KxClassInfo* circle = TestCircle::staticClassInfo();
  EXPECT_TRUE(circle->name() == L"TestCircle");
  EXPECT_EQ(circle->base(), TestShape::staticClassInfo());
  EXPECT_EQ(circle->code(), kxCode("TCRC"));
  // instanceSize is compared against sizeof, so a record built for the wrong class fails here.
  EXPECT_EQ(circle->instanceSize(), static_cast<int>(sizeof(TestCircle)));
  EXPECT_EQ(TestCircle::staticClassInfo(), circle) << "one record per class";
  const KxClassInfo* root = KxRttiObject::staticClassInfo();
  EXPECT_EQ(root->base(), nullptr);
  EXPECT_EQ(root->code(), KxClassCodes::KxRttiObject);
  KxClassRegistry& registry = KxClassRegistry::instance();
  EXPECT_EQ(registry.find(KxString(L"TestCircle")), circle);
  EXPECT_EQ(registry.findCode(kxCode("TCRC")), circle);
  EXPECT_EQ(registry.find(KxString(L"KxRttiObject")), root);
  EXPECT_EQ(registry.find(KxString(L"NoSuchClass")), nullptr);
}

TEST(KxClassInfo, AutomaticCodesFollowTheOrderOfFirstUse) {
  // Registered statically one after the other.
  EXPECT_EQ(TestAutoSecond::staticClassInfo()->code(), TestAutoFirst::staticClassInfo()->code() + 1);
  EXPECT_EQ(KxClassRegistry::instance().findCode(TestAutoFirst::staticClassInfo()->code()),
            TestAutoFirst::staticClassInfo());
  // Built here, in this order.
  auto* later = new KxClassInfo(L"TestAutoLater", nullptr, 0, nullptr, 4);
  auto* latest = new KxClassInfo(L"TestAutoLatest", nullptr, 0, nullptr, 4);
  EXPECT_EQ(latest->code(), later->code() + 1);
  // Codes handed out at run time come after the statically registered ones.
  EXPECT_GT(later->code(), TestAutoSecond::staticClassInfo()->code());
  EXPECT_EQ(KxClassRegistry::instance().find(KxString(L"TestAutoLatest")), latest);
}

TEST(KxClassInfo, FirstRegistrationOfANameOrCodeWins) {
  KxClassRegistry& registry = KxClassRegistry::instance();
  auto* first = new KxClassInfo(L"TestDuplicate", nullptr, kxCode("DUP1"), nullptr, 4);
  auto* sameName = new KxClassInfo(L"TestDuplicate", nullptr, kxCode("DUP2"), nullptr, 4);
  EXPECT_EQ(registry.find(KxString(L"TestDuplicate")), first);
  // A repeated name with a fresh code is still reachable by that code, but lookup by name keeps
  // returning the first record.
  EXPECT_EQ(registry.findCode(kxCode("DUP2")), sameName);
  // A taken code, as the installer's two windows have: registered under neither key.
  auto* sameCode = new KxClassInfo(L"TestDuplicateCode", nullptr, kxCode("DUP1"), nullptr, 4);
  EXPECT_EQ(registry.findCode(kxCode("DUP1")), first);
  // A taken code keeps the record out under both keys, and a direct insert reports false.
  EXPECT_FALSE(registry.contains(KxString(L"TestDuplicateCode")));
  EXPECT_FALSE(registry.insert(sameCode, sameCode->name(), sameCode->code()));
  // A name already known is not built again.
  static bool accessorCalled = false;
  // kxRegisterClass returns true for a name already known without calling the accessor, so no
  // record is built twice.
  EXPECT_TRUE(kxRegisterClass(L"TestDuplicate", []() -> const KxClassInfo* {
    accessorCalled = true;
    return nullptr;
  }));
  EXPECT_FALSE(accessorCalled);
}
