/*
 * Tests value interpolation, key values, easing, the split of a time into loop and in-loop time,
 * and a property animation writing into a target item. RecordingAnimation makes the protected
 * direction and loop-count setters public and keeps every value it is handed. valueAt builds one
 * from two end values, sets a time and reads currentValue, so most checks never start an
 * animation.
 */
#include "ui/widgets/animation/KxPropertyAnimation.h"
#include "ui/widgets/animation/KxVariantAnimation.h"

#include "ui/core/item/KxGraphicsItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps every value it is given; it is never started, only set to times.
class RecordingAnimation : public KxVariantAnimation {
 public:
  std::vector<KxVariant> values;
  using KxAbstractAnimation::setDirection;
  using KxAbstractAnimation::setLoopCount;

 protected:
  // Each computed value passes through here and is appended to values.
  void updateCurrentValue(const KxVariant& value) override { values.push_back(value); }
};

// With the default duration of 100, ms is the progress in hundredths, so 25 means 0.25.
KxVariant valueAt(const KxVariant& from, const KxVariant& to, int ms, int duration = 100) {
  RecordingAnimation animation;
  animation.setDuration(duration);
  animation.setStartValue(from);
  animation.setEndValue(to);
  animation.setCurrentTime(ms);
  return animation.currentValue();
}

}  // namespace

// At progress 0.25, integer kinds truncate: 0 to 10 gives 2.5 and then 2, and the point's 7 gives
// 1.75 and then 1. Ends of different kinds, or of strings, yield an invalid variant.
TEST(KxVariantAnimation, InterpolatesEachKindOfValue) {
  const struct {
    const char* kind;
    KxVariant from, to, expected;
  } rows[] = {
      {"int, truncated", KxVariant(0), KxVariant(10), KxVariant(2)},
      {"unsigned", KxVariant(0u), KxVariant(10u), KxVariant(2u)},
      {"64-bit", KxVariant(0LL), KxVariant(10LL), KxVariant(2LL)},
      {"double", KxVariant(0.0), KxVariant(1.0), KxVariant(0.25)},
      {"float", KxVariant(0.0f), KxVariant(1.0f), KxVariant(0.25f)},
      {"rectangle of doubles", KxVariant(KxRectF{0, 0, 4, 8}), KxVariant(KxRectF{4, 8, 8, 16}),
       KxVariant(KxRectF{1, 2, 5, 10})},
      {"rectangle of integers", KxVariant(KxRect{0, 0, 9, 9}), KxVariant(KxRect{10, 20, 29, 59}),
       KxVariant(KxRect{2, 5, 13, 21})},
      {"point of doubles", KxVariant(KxPointF{0, 4}), KxVariant(KxPointF{8, 0}),
       KxVariant(KxPointF{2, 3})},
      {"point of integers", KxVariant(KxPoint{0, 0}), KxVariant(KxPoint{10, 7}),
       KxVariant(KxPoint{2, 1})},
      {"size of doubles", KxVariant(KxSizeF{0, 0}), KxVariant(KxSizeF{4, 8}),
       KxVariant(KxSizeF{1, 2})},
      {"size of integers", KxVariant(KxSize{0, 0}), KxVariant(KxSize{10, 10}),
       KxVariant(KxSize{2, 2})},
      {"ends of two kinds", KxVariant(0), KxVariant(1.0), KxVariant()},
      {"strings", KxVariant(L"a"), KxVariant(L"b"), KxVariant()},
  };
  for (const auto& row : rows)
    EXPECT_TRUE(valueAt(row.from, row.to, 25) == row.expected) << row.kind;
}

TEST(KxVariantAnimation, KeyValuesOutsideTheUnitRangeAreIgnoredAndInvalidOnesRemoved) {
  RecordingAnimation animation;
  animation.setStartValue(0.0);
  // Key 0.5 lies between the start and end keys. The keys at 1.5 and -0.1 fall outside 0..1 and
  // are dropped, leaving 3.
  animation.setKeyValueAt(0.5, 10.0);
  animation.setEndValue(0.0);
  animation.setKeyValueAt(1.5, 99.0);
  animation.setKeyValueAt(-0.1, 99.0);
  ASSERT_EQ(animation.keyValues().size(), 3u);
  animation.setDuration(100);
  const struct {
    int ms;
    double value;
  } rows[] = {{25, 5}, {50, 10}, {75, 5}, {100, 0}, {0, 0}};
  for (const auto& row : rows) {
    animation.setCurrentTime(row.ms);
    EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), row.value) << "at " << row.ms;
  }
  // An invalid value removes the key at 0.5, so 50 ms falls on the straight line from 0 to 0.
  animation.setKeyValueAt(0.5, KxVariant());
  ASSERT_EQ(animation.keyValues().size(), 2u);
  animation.setCurrentTime(50);
  EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), 0);
}

TEST(KxVariantAnimation, EasesTheProgress) {
  RecordingAnimation animation;
  animation.setDuration(100);
  animation.setStartValue(0.0);
  animation.setEndValue(1.0);
  // InOutQuad gives 2t² in the first half, so t = 0.25 gives 0.125.
  animation.setEasingCurve(KxEasingCurve(KxEasingCurve::InOutQuad));
  animation.setCurrentTime(25);
  EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), 0.125);
}

// Times are clamped to 0..duration: -5 becomes 0 and 600 becomes 500. A duration of 0 keeps every
// time at 0. An animation whose duration was never set reports 250, with the same total.
TEST(KxAbstractAnimation, SetCurrentTimeClampsAndSplitsTheTime) {
  const struct {
    int duration, ms, total, current, loop;
  } rows[] = {
      {500, 250, 250, 250, 0}, {500, -5, 0, 0, 0},  {500, 600, 500, 500, 0},
      {500, 500, 500, 500, 0}, {0, 40, 0, 0, 0},
  };
  for (const auto& row : rows) {
    RecordingAnimation animation;
    animation.setDuration(row.duration);
    animation.setCurrentTime(row.ms);
    EXPECT_EQ(animation.totalCurrentTime(), row.total) << row.duration << "/" << row.ms;
    EXPECT_EQ(animation.currentTime(), row.current) << row.duration << "/" << row.ms;
    EXPECT_EQ(animation.currentLoop(), row.loop) << row.duration << "/" << row.ms;
  }
  RecordingAnimation animation;
  EXPECT_EQ(animation.duration(), 250);
  EXPECT_EQ(animation.totalDuration(), 250);
}

// Three loops of 100 ms, forward and backward: the loop, the time within it, and whether the
// animation has reached its end (it stops there once started).
TEST(KxAbstractAnimation, SetCurrentTimeSplitsLoopsInBothDirections) {
  // Forward, a loop boundary starts the next loop (100 gives loop 1 at 0), and any time from 300
  // up is the end of loop 2. Backward, a boundary counts as the end of the earlier loop: 200 gives
  // loop 1 at 100.
  const struct {
    KxAbstractAnimation::Direction direction;
    int ms, current, loop;
  } rows[] = {
      {KxAbstractAnimation::Forward, 250, 50, 2},  {KxAbstractAnimation::Forward, 100, 0, 1},
      {KxAbstractAnimation::Forward, 300, 100, 2}, {KxAbstractAnimation::Forward, 999, 100, 2},
      {KxAbstractAnimation::Backward, 250, 50, 2}, {KxAbstractAnimation::Backward, 200, 100, 1},
      {KxAbstractAnimation::Backward, 100, 100, 0}, {KxAbstractAnimation::Backward, 0, 0, 0},
  };
  for (const auto& row : rows) {
    RecordingAnimation animation;
    animation.setDuration(100);
    animation.setLoopCount(3);
    animation.setDirection(row.direction);
    EXPECT_EQ(animation.totalDuration(), 300);
    animation.setCurrentTime(row.ms);
    SCOPED_TRACE(::testing::Message() << (row.direction ? "backward " : "forward ") << row.ms);
    EXPECT_EQ(animation.currentTime(), row.current);
    EXPECT_EQ(animation.currentLoop(), row.loop);
  }
  // A loop count of -1 gives a total of -1, and 12345 splits into loop 123 and 45 ms within it.
  RecordingAnimation endless;
  endless.setDuration(100);
  endless.setLoopCount(-1);
  EXPECT_EQ(endless.totalDuration(), -1);
  endless.setCurrentTime(12345);
  EXPECT_EQ(endless.currentTime(), 45);
  EXPECT_EQ(endless.currentLoop(), 123);
  RecordingAnimation never;
  // With zero loops, start leaves the animation Stopped.
  never.setLoopCount(0);
  never.start();
  EXPECT_EQ(never.state(), KxAbstractAnimation::Stopped);
}

// At 50 of 200 ms the progress is 0.25, written to the item's opacity.
TEST(KxPropertyAnimation, WritesTheNamedPropertyOfItsLiveTarget) {
  auto item = std::make_unique<KxGraphicsItem>();
  auto animation = std::make_unique<KxPropertyAnimation>();
  animation->setTarget(item.get());
  animation->setPropertyName("opacity");
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setDuration(200);
  animation->setCurrentTime(50);
  EXPECT_DOUBLE_EQ(item->opacity(), 0.25);
  EXPECT_EQ(animation->target(), item.get());
  EXPECT_EQ(animation->attachedItem(), item.get());

  animation->setPropertyName("glow");  // not registered: kept as a dynamic property
  animation->setCurrentTime(100);
  EXPECT_DOUBLE_EQ(item->property("glow").toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(item->opacity(), 0.25);

  // Deleting the item clears both the target and the attached item, so the later setCurrentTime
  // has no item to write to.
  item.reset();
  EXPECT_EQ(animation->target(), nullptr);
  EXPECT_EQ(animation->attachedItem(), nullptr);
  animation->setCurrentTime(150);  // a dead target is skipped
  EXPECT_EQ(KxPropertyAnimation::staticClassInfo()->code(), 0x5050414Eu);  // "PPAN"
}
