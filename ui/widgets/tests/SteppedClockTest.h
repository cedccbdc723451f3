#pragma once

#include "ui/widgets/animation/KxAnimationDriver.h"

#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"

#include <cstdint>

// Animations against a clock the test steps by hand: the driver's timers and the real message
// loop run as ever, but time moves only when the test says so.
class SteppedClockTest : public GdiplusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(zelotest::serveUntil([&] { return idle(); }))
        << "animations of an earlier test still run";
    driver().clock().setSource([this] { return now_; });
  }
  void TearDown() override {
    // Whatever is left runs out at once, before the driver goes back to the real clock.
    step(kLongerThanAnyAnimationMs);
    EXPECT_TRUE(zelotest::serveUntil([&] { return idle(); }));
    driver().clock().setSource(nullptr);
  }

  static KxAnimationDriver& driver() { return KxAnimationDriver::instance(); }
  static bool idle() {
    return driver().runningCount() == 0 && driver().waitingCount() == 0 &&
           !driver().clock().isValid();
  }
  // Waits until the start-stop timer has moved count animations to the running list.
  static bool waitUntilRunning(size_t count) {
    return zelotest::serveUntil([&] {
      return driver().runningCount() == count && driver().waitingCount() == 0;
    });
  }
  void step(uint64_t ms) { now_ += ms; }

 private:
  static constexpr uint64_t kLongerThanAnyAnimationMs = 60000;
  uint64_t now_ = 1000;
};
