#include "ui/widgets/frame/KxFrameScheduler.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/FrameItemImages.h"

#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/UiLoopFixtures.h"

#include <memory>
#include <vector>

namespace {

class KxFrameSchedulerTest : public GdiplusTest {
 protected:
  void SetUp() override { ASSERT_EQ(scheduler().pendingCount(), 0u); }
  static KxFrameScheduler& scheduler() { return KxFrameScheduler::instance(); }
};

// A frame whose normal slot shows the two-frame GIF (red for 100 ms, then blue for 200 ms).
std::unique_ptr<KxGraphicsFrameItem> animatedFrame() {
  auto frame = std::make_unique<KxGraphicsFrameItem>();
  frame->setSize(2, 2);
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, twoFrameImage());
  return frame;
}

}  // namespace

namespace {

// Notes the frame it shows and the delay it is scheduled for after each advance.
class RecordingFrame : public KxGraphicsFrameItem {
 public:
  struct Advance {
    int frame, delay;
  };
  std::vector<Advance> advances;
  void advanceFrame() override {
    KxGraphicsFrameItem::advanceFrame();
    advances.push_back({currentImage()->activeFrame(),
                        KxFrameScheduler::instance().remaining(this)});
  }
};

}  // namespace

TEST_F(KxFrameSchedulerTest, ATwoFrameGifStepsWithItsDelays) {
  auto frame = std::make_unique<RecordingFrame>();
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, twoFrameImage());
  ASSERT_NE(frame->currentImage(), nullptr);
  ASSERT_EQ(frame->currentImage()->frameCount(), 2);
  EXPECT_EQ(scheduler().remaining(frame.get()), 100);
  EXPECT_TRUE(scheduler().isTimerActive());
  EXPECT_EQ(scheduler().interval(), 100);
  ASSERT_TRUE(zelotest::serveUntil([&] { return frame->advances.size() >= 3; }));
  const RecordingFrame::Advance expected[] = {{1, 200}, {0, 100}, {1, 200}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame->advances[i].frame, expected[i].frame) << "advance " << i;
    EXPECT_EQ(frame->advances[i].delay, expected[i].delay) << "advance " << i;
  }
  frame->setStateImage(KxGraphicsFrameItem::NormalSlot, stillImage());
  EXPECT_EQ(scheduler().pendingCount(), 0u);
  EXPECT_FALSE(scheduler().isTimerActive());
}

TEST_F(KxFrameSchedulerTest, TheShortestDelaySetsTheInterval) {
  auto frame = animatedFrame();
  auto other = animatedFrame();
  scheduler().schedule(other.get(), 250);
  EXPECT_EQ(scheduler().interval(), 100);
  scheduler().schedule(other.get(), 30);
  EXPECT_EQ(scheduler().interval(), 30);
  scheduler().unschedule(other.get());
  scheduler().unschedule(frame.get());
  EXPECT_FALSE(scheduler().isTimerActive());
}

// Regression: the scheduler kept the plain pointer of a frame item destroyed with a frame
// pending, and its next timeout called the dead item.
TEST_F(KxFrameSchedulerTest, AnItemDestroyedWithAFramePendingLeavesTheScheduler) {
  auto doomed = animatedFrame();
  auto survivor = animatedFrame();
  EXPECT_EQ(scheduler().pendingCount(), 2u);
  doomed.reset();
  EXPECT_EQ(scheduler().pendingCount(), 1u);
  KxImage* image = survivor->currentImage();
  ASSERT_TRUE(zelotest::serveUntil([&] { return image->activeFrame() == 1; }));
  survivor.reset();
  EXPECT_EQ(scheduler().pendingCount(), 0u);
  EXPECT_FALSE(scheduler().isTimerActive());
}

namespace {

// Destroys another frame item when its own frame comes: both are due on the same timeout.
class KillingFrame : public KxGraphicsFrameItem {
 public:
  std::unique_ptr<KxGraphicsFrameItem>* victim = nullptr;
  void advanceFrame() override {
    if (victim) victim->reset();
    KxGraphicsFrameItem::advanceFrame();
  }
};

}  // namespace

// The timeout walks a snapshot and looks each item up again: whichever of the two comes first,
// the destroyed one is never called.
TEST_F(KxFrameSchedulerTest, AnAdvanceThatDestroysAnotherDueItemIsSurvived) {
  auto victim = animatedFrame();
  auto killer = std::make_unique<KillingFrame>();
  killer->setStateImage(KxGraphicsFrameItem::NormalSlot, twoFrameImage());
  killer->victim = &victim;
  KxImage* image = killer->currentImage();
  ASSERT_TRUE(zelotest::serveUntil([&] { return image->activeFrame() == 1; }));
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(scheduler().pendingCount(), 1u);
  killer.reset();
}
