#pragma once

#include <cstdint>

class KxGraphicsItem;

// The process-wide map serial → live item, and the counter the serials come from.
// UI thread only.
namespace KxItemMap {

uint32_t nextSerial();
void insert(uint32_t serial, KxGraphicsItem* item);
void remove(uint32_t serial);
// Null when no live item has that serial.
KxGraphicsItem* find(uint32_t serial);

}  // namespace KxItemMap
