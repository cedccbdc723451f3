/*
 * Hands out serials from a counter that starts at 1 and maps each inserted serial to its item.
 * find returns null for a serial that is not in the map.
 */
#include "ui/core/item/KxItemMap.h"

#include <unordered_map>

namespace {

uint32_t g_nextSerial = 1;

std::unordered_map<uint32_t, KxGraphicsItem*>& items() {
  static auto* map = new std::unordered_map<uint32_t, KxGraphicsItem*>;
  return *map;
}

}  // namespace

namespace KxItemMap {

uint32_t nextSerial() { return g_nextSerial++; }

void insert(uint32_t serial, KxGraphicsItem* item) { items()[serial] = item; }

void remove(uint32_t serial) { items().erase(serial); }

KxGraphicsItem* find(uint32_t serial) {
  auto it = items().find(serial);
  return it == items().end() ? nullptr : it->second;
}

}  // namespace KxItemMap
