#pragma once

#include "ui/core/item/KxItemAttachment.h"
#include "ui/core/object/KxRttiObject.h"

class KxGraphicsItem;

// A time-based animation: stopped or running, with a duration, loops and a direction. While
// it runs the process-wide driver advances its time by the measured wall time. Deleting a
// running animation stops it and takes it out of the driver.
class KxAbstractAnimation : public KxRttiObject, public KxItemAttachment {
  KX_CLASS(KxAbstractAnimation)

 public:
  enum State { Stopped = 0, Paused = 1, Running = 2 };
  enum Direction { Forward = 0, Backward = 1 };
  enum DeletionPolicy { KeepWhenStopped = 0, DeleteWhenStopped = 1 };

  KxAbstractAnimation() = default;
  ~KxAbstractAnimation() override;

  // From stopped: the time starts again and the first value is applied at once.
  void start(int policy = KeepWhenStopped);
  void stop();

  State state() const { return state_; }
  Direction direction() const { return direction_; }
  int duration() const { return duration_; }
  void setDuration(int ms) { duration_ = ms; }
  int loopCount() const { return loopCount_; }
  int currentLoop() const { return currentLoop_; }
  // The duration of all loops; -1 for an endless animation.
  int totalDuration() const;
  int totalCurrentTime() const { return totalCurrentTime_; }
  int currentTime() const { return currentTime_; }
  // Clamps ms to the total duration, splits it into loop and time in the loop, applies it, and
  // stops at the end.
  void setCurrentTime(int ms);
  bool deleteWhenStopped() const { return deleteWhenStopped_; }
  bool isRegistered() const { return registered_; }
  void setRegistered(bool registered) { registered_ = registered; }
  KxGraphicsItem* attachedItem() const { return item_; }

  // Binds the animation to an item (the item tells it when it dies or stops its animations).
  virtual void attachItem(KxGraphicsItem* item);
  virtual void detachItem(KxGraphicsItem* item) {}
  // KxItemAttachment: the item dies or stops its animations.
  void itemDestroyed(KxGraphicsItem* item) override;

 protected:
  // Nothing in the framework loops or runs backwards; the time rules still hold for both, and
  // a subclass may set them. A loop count of -1 is endless, 0 never starts.
  void setLoopCount(int count) { loopCount_ = count; }
  void setDirection(Direction direction);

  virtual void updateCurrentTime(int currentTime) = 0;
  virtual void updateState(State newState, State oldState) {}
  virtual void updateDirection(Direction direction) {}

 private:
  void setState(State state);

  State state_ = Stopped;
  Direction direction_ = Forward;
  int duration_ = 0;
  int totalCurrentTime_ = 0;
  int currentTime_ = 0;
  int loopCount_ = 1;
  int currentLoop_ = 0;
  bool deleteWhenStopped_ = false;
  bool registered_ = false;
  KxGraphicsItem* item_ = nullptr;
};
