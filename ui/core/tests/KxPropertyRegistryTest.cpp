/*
 * Tests KxPropertyRegistry, a process-wide table from property names to getter and setter
 * functions, and KxDynamicProperties, which stores variant values by name. The free functions
 * below are the accessors registered for TestShape's corners field.
 */
#include "ui/core/tests/TestClasses.h"

#include "ui/core/object/KxDynamicProperties.h"
#include "ui/core/object/KxPropertyRegistry.h"

#include <gtest/gtest.h>

namespace {

KxVariant cornersOf(const KxRttiObject* object) {
  // The accessor is called on a TestSquare below, so this cast to TestShape must accept it.
  return KxVariant(kxCast<TestShape>(object)->corners);
}

void setCorners(KxRttiObject* object, const KxVariant& value) {
  kxCast<TestShape>(object)->corners = value.toInt();
}

KxVariant nothing(const KxRttiObject*) { return KxVariant(); }
void ignore(KxRttiObject*, const KxVariant&) {}

}  // namespace

TEST(KxPropertyRegistry, AccessorsByNameFirstRegistrationWins) {
  KxPropertyRegistry& registry = KxPropertyRegistry::instance();
  EXPECT_TRUE(registry.registerProperty("testCorners", cornersOf, setCorners));
  // Once "testCorners" is taken, a second registration with other functions is refused, and the
  // first accessor keeps working.
  EXPECT_FALSE(registry.registerProperty("testCorners", nothing, ignore));
  // A null setter is refused and leaves nothing under the name.
  EXPECT_FALSE(registry.registerProperty("testIncomplete", nothing, nullptr));
  EXPECT_EQ(registry.find("testIncomplete"), nullptr);
  EXPECT_EQ(registry.find("testUnknown"), nullptr);
  const KxPropertyAccessor* accessor = registry.find("testCorners");
  ASSERT_NE(accessor, nullptr);
  TestSquare square;
  accessor->setter(&square, KxVariant(6));
  EXPECT_EQ(square.corners, 6);
  EXPECT_EQ(accessor->getter(&square), KxVariant(6));
}

TEST(KxDynamicProperties, StoresValuesByName) {
  KxDynamicProperties properties;
  EXPECT_FALSE(properties.contains("glow"));
  EXPECT_TRUE(properties.value("glow").isEmpty());
  properties.set("glow", KxVariant(0.5));
  // A second set under the same name replaces the value.
  properties.set("glow", KxVariant(0.75));
  EXPECT_TRUE(properties.contains("glow"));
  EXPECT_EQ(properties.value("glow"), KxVariant(0.75));
}
