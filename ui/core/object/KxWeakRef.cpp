/*
 * Shares one counted block per object through the table singleton: copies add a holder, while
 * reset, destruction and assignment each give one back.
 */
#include "ui/core/object/KxWeakRef.h"

#include "ui/core/object/KxWeakRefTable.h"

#include <utility>

KxWeakRef::KxWeakRef(KxRttiObject* object)
    : block_(object ? KxWeakRefTable::instance().acquire(object) : nullptr) {}

KxWeakRef::KxWeakRef(const KxWeakRef& other) : block_(other.block_) {
  if (block_) ++block_->count;
}

// Counting the source before releasing the current block keeps self-assignment from giving up the
// block it is about to store.
KxWeakRef& KxWeakRef::operator=(const KxWeakRef& other) {
  if (other.block_) ++other.block_->count;
  reset();
  block_ = other.block_;
  return *this;
}

KxWeakRef::KxWeakRef(KxWeakRef&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

KxWeakRef& KxWeakRef::operator=(KxWeakRef&& other) noexcept {
  // Swapping hands the old block to other, which releases it when it lets go.
  std::swap(block_, other.block_);
  return *this;
}

KxWeakRef::~KxWeakRef() { reset(); }

void KxWeakRef::reset() {
  if (!block_) return;
  KxWeakRefTable::instance().release(std::exchange(block_, nullptr));
}

KxRttiObject* KxWeakRef::get() const { return block_ ? block_->object : nullptr; }
