/*
 * Checks KxAnimationDriver on a stepped clock: step advances time and zelotest::serveUntil serves
 * events until a condition holds, so each tick is awaited before values are read. fade builds the
 * 0-to-1 opacity animation that all tests use. The cases cover interpolation and self-deletion,
 * catching up after a late tick, removal from the driver when an animation or its target is
 * destroyed, and restarting a stopped animation.
 */
#include "ui/widgets/animation/KxAnimationDriver.h"
#include "ui/widgets/animation/KxPropertyAnimation.h"
#include "ui/widgets/tests/SteppedClockTest.h"

#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/object/KxWeakRef.h"

#include <memory>

namespace {

// Returns an unstarted, unowned animation; the caller either owns it or starts it with
// DeleteWhenStopped.
KxPropertyAnimation* fade(KxGraphicsItem* item, int duration) {
  auto* animation = new KxPropertyAnimation;
  animation->setTarget(item);
  animation->setPropertyName("opacity");
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setDuration(duration);
  return animation;
}

}  // namespace

using KxAnimationDriverTest = SteppedClockTest;

TEST_F(KxAnimationDriverTest, AnOpacityFadeIsHalfWayAtHalfTimeAndDeletesItselfAtTheEnd) {
  auto item = std::make_unique<KxGraphicsItem>();
  KxPropertyAnimation* animation = fade(item.get(), 500);
  KxWeakRef alive(animation);
  animation->start(KxAbstractAnimation::DeleteWhenStopped);
  EXPECT_EQ(animation->state(), KxAbstractAnimation::Running);
  EXPECT_DOUBLE_EQ(item->opacity(), 0.0);  // the first value at once
  ASSERT_TRUE(waitUntilRunning(1));

  // 250 of 500 ms is half the duration, so opacity is 0.5.
  step(250);
  ASSERT_TRUE(zelotest::serveUntil([&] { return animation->currentTime() == 250; }));
  EXPECT_NEAR(item->opacity(), 0.5, 1e-12);

  step(250);
  // The second step reaches the end. The weak reference going null shows that the animation
  // deleted itself, and the driver then stops ticking once idle.
  ASSERT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
  EXPECT_DOUBLE_EQ(item->opacity(), 1.0);
  EXPECT_TRUE(zelotest::serveUntil([] { return idle() && !driver().isTicking(); }));
}

TEST_F(KxAnimationDriverTest, ALateTickAdvancesEveryAnimationByItsRealDelay) {
  auto a = std::make_unique<KxGraphicsItem>();
  auto b = std::make_unique<KxGraphicsItem>();
  std::unique_ptr<KxPropertyAnimation> first(fade(a.get(), 1000));
  std::unique_ptr<KxPropertyAnimation> second(fade(b.get(), 1000));
  first->start();
  second->start();
  ASSERT_TRUE(waitUntilRunning(2));
  // Both advance by 40 ms; the later 7 ms step brings both to 47, the real time since the last
  // tick rather than a fixed tick length.
  step(40);
  ASSERT_TRUE(zelotest::serveUntil(
      [&] { return first->currentTime() != 0 && second->currentTime() != 0; }));
  EXPECT_EQ(first->currentTime(), 40);
  EXPECT_EQ(second->currentTime(), 40);
  step(7);
  ASSERT_TRUE(zelotest::serveUntil([&] { return second->currentTime() != 40; }));
  EXPECT_EQ(first->currentTime(), 47);
  EXPECT_EQ(second->currentTime(), 47);
  // Stopping one leaves only the other running.
  first->stop();
  EXPECT_EQ(driver().runningCount(), 1u);
}

// Regression: the driver kept the plain pointer of an animation deleted while it ran, and the
// next tick called freed memory.
TEST_F(KxAnimationDriverTest, DeletingARunningAnimationTakesItOutOfTheDriver) {
  auto item = std::make_unique<KxGraphicsItem>();
  KxPropertyAnimation* doomed = fade(item.get(), 1000);
  std::unique_ptr<KxPropertyAnimation> survivor(fade(item.get(), 1000));
  doomed->start();
  survivor->start();
  ASSERT_TRUE(waitUntilRunning(2));
  // Deleting while running takes the animation out of both the running and leaf counts at once, so
  // the next tick reaches only the survivor.
  delete doomed;
  EXPECT_EQ(driver().runningCount(), 1u);
  EXPECT_EQ(driver().leafCount(), 1);
  step(100);
  ASSERT_TRUE(zelotest::serveUntil([&] { return survivor->currentTime() == 100; }));

  KxPropertyAnimation* waiting = fade(item.get(), 1000);
  // A start before the driver's next tick leaves the animation waiting, not running.
  waiting->start();
  EXPECT_EQ(driver().waitingCount(), 1u);
  delete waiting;  // also before it ever ran
  EXPECT_EQ(driver().waitingCount(), 0u);
}

TEST_F(KxAnimationDriverTest, AnItemThatDiesStopsItsAnimations) {
  auto item = std::make_unique<KxGraphicsItem>();
  KxPropertyAnimation* animation = fade(item.get(), 1000);
  KxWeakRef alive(animation);
  animation->start(KxAbstractAnimation::DeleteWhenStopped);
  ASSERT_TRUE(waitUntilRunning(1));
  // Destroying the target stops the animation at once; the deletion asked for by DeleteWhenStopped
  // is then awaited through serveUntil.
  item.reset();
  EXPECT_EQ(animation->state(), KxAbstractAnimation::Stopped);
  EXPECT_EQ(driver().runningCount(), 0u);
  EXPECT_TRUE(zelotest::serveUntil([&] { return alive.isNull(); }));
}

TEST_F(KxAnimationDriverTest, AStoppedAnimationKeptByItsOwnerCanRunAgain) {
  auto item = std::make_unique<KxGraphicsItem>();
  std::unique_ptr<KxPropertyAnimation> animation(fade(item.get(), 100));
  animation->start();
  ASSERT_TRUE(waitUntilRunning(1));
  step(100);
  ASSERT_TRUE(
      zelotest::serveUntil([&] { return animation->state() == KxAbstractAnimation::Stopped; }));
  EXPECT_DOUBLE_EQ(item->opacity(), 1.0);
  // A restart rewinds to time 0 and writes the start value at once.
  animation->start();
  EXPECT_EQ(animation->currentTime(), 0);
  EXPECT_DOUBLE_EQ(item->opacity(), 0.0);
  animation->stop();
}
