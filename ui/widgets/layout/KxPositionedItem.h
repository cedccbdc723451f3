#pragma once

#include <cstdint>

class KxGraphicsItem;

// One child as a positioner last placed it: new since the last layout, and whether it takes
// part (visible, with a width and a height).
struct KxPositionedItem {
  KxGraphicsItem* item = nullptr;
  uint8_t isNew = 0;
  uint8_t isVisible = 0;
};
