/*
 * Maps objects that have weak references to shared blocks, and parks a block once its object dies
 * or its last holder leaves. acquire reuses parked blocks that nobody holds, and sweep frees them
 * only when the parked list outgrows a threshold that adjusts itself.
 */
#include "ui/core/object/KxWeakRefTable.h"

#include "ui/core/object/KxSingleton.h"

namespace {

constexpr size_t kMinThreshold = 1000;

std::atomic<KxWeakRefTable*> g_table{nullptr};

}  // namespace

KxWeakRefTable& KxWeakRefTable::instance() { return *kxPublishOnce(g_table); }

void KxWeakRefTable::detachObject(const KxRttiObject* object) {
  // The pointer is null until instance() first runs, so destroying objects before then costs only
  // a load.
  if (KxWeakRefTable* table = g_table.load()) table->detach(object);
}

KxWeakBlock* KxWeakRefTable::acquire(KxRttiObject* object) {
  KxWeakBlock*& block = blocks_[object];
  if (!block) {
    block = takeBlock();
    block->object = object;
  }
  ++block->count;
  return block;
}

KxWeakBlock* KxWeakRefTable::takeBlock() {
  for (size_t i = detached_.size(); i-- > 0;) {
    KxWeakBlock* block = detached_[i];
    if (block->count == 0) {
      detached_.erase(detached_.begin() + i);
      return block;
    }
  }
  return new KxWeakBlock;
}

void KxWeakRefTable::release(KxWeakBlock* block) {
  // Post-decrement: only the holder that takes the count from 1 to 0 goes on.
  if (block->count-- != 1) return;
  if (block->object) detach(block->object);
}

void KxWeakRefTable::detach(const KxRttiObject* object) {
  auto it = blocks_.find(object);
  if (it == blocks_.end()) return;
  KxWeakBlock* block = it->second;
  blocks_.erase(it);
  block->object = nullptr;
  detached_.push_back(block);
  sweep();
}

void KxWeakRefTable::sweep() {
  if (detached_.size() <= threshold_) return;
  size_t before = detached_.size();
  for (size_t i = detached_.size(); i-- > 0;) {
    if (detached_[i]->count != 0) continue;
    delete detached_[i];
    detached_.erase(detached_.begin() + i);
  }
  // Example: with threshold 1000 and 1001 parked blocks all held, nothing is freed and the
  // threshold becomes 2000; if 500 are freed, 501 remain and the floor of 1000 applies.
  if (detached_.size() < before)
    threshold_ = detached_.size() > kMinThreshold ? detached_.size() : kMinThreshold;
  else
    threshold_ *= 2;
}
