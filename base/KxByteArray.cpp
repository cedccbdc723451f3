/*
 * Implements the shared byte array. Each Data header sits in one pool block followed by its bytes
 * and a 0 byte, and a copy only raises ref. Every write first makes the block the array's own and
 * inline through reallocate. reallocate grows an unshared inline block in place with mp_realloc;
 * in every other case it copies into a new block and drops one reference to the old one. The
 * static null and empty blocks point outside their headers, so their first change always copies.
 */
#include "KxByteArray.h"

#include "KxBlockGrowth.h"
#include "MemPool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace {

char g_nullByte = 0;
char g_emptyByte = 0;
// NOTE: never freed and never written (their bytes are not inline, so a change reallocates).
KxByteArray::Data g_sharedNull = {1, 0, 0, &g_nullByte};
KxByteArray::Data g_sharedEmpty = {1, 0, 0, &g_emptyByte};

bool isStatic(const KxByteArray::Data* d) { return d == &g_sharedNull || d == &g_sharedEmpty; }

KxByteArray::Data* share(KxByteArray::Data* d) {
  ++d->ref;
  return d;
}

// capacity + 20 bytes here: the header, the 0 byte and the pool's 4-byte step.
size_t blockBytes(int capacity) {
  return sizeof(KxByteArray::Data) + static_cast<size_t>(capacity) + 4;
}

int capacityForBytes(int bytes) { return bytes - static_cast<int>(sizeof(KxByteArray::Data)) - 4; }

int grownCapacity(int n) {
  // Rounds the block up with kxGrownBlockBytes and turns the whole block back into capacity. With
  // the 16-byte header these sums assume, n = 10 needs 30 bytes, which rounds to 32, so the
  // capacity is 12.
  return std::max(n, capacityForBytes(kxGrownBlockBytes(static_cast<int>(blockBytes(n)))));
}

// The capacity an append gives a block that must hold n bytes and grows from a block of
// capacity from.
int appendCapacity(int n, int from) {
  const int bytes = kxAppendBlockBytes(static_cast<int>(blockBytes(n)),
                                       static_cast<int>(blockBytes(from)));
  // Example: appending 1 byte to a full inline 12-byte array gives n = 13, which needs 33 bytes.
  // The old 32-byte block doubles to 64, and 64 is already a multiple of 64. The capacity becomes
  // 44.
  return std::max(n, capacityForBytes(bytes));
}

}  // namespace

KxByteArray::Data* KxByteArray::allocate(int capacity) {
  Data* d = static_cast<Data*>(mp_alloc(blockBytes(capacity)));
  if (!d) return nullptr;
  d->ref = 1;
  d->alloc = capacity;
  d->size = 0;
  d->data = reinterpret_cast<char*>(d + 1);
  d->data[0] = 0;
  return d;
}

void KxByteArray::release(Data* d) {
  if (--d->ref == 0 && !isStatic(d)) mp_free(d);
}

bool KxByteArray::isInline() const { return d_->data == reinterpret_cast<char*>(d_ + 1); }

KxByteArray::KxByteArray() : d_(share(&g_sharedNull)) {}

KxByteArray::KxByteArray(const char* data, int size) {
  if (!data) {
    d_ = share(&g_sharedNull);
    return;
  }
  if (size < 0) size = static_cast<int>(strlen(data));
  Data* d = size > 0 ? allocate(size) : nullptr;
  if (!d) {
    // If the allocation fails for non-empty data, the result is the null array rather than a short
    // copy. A size of zero gives the shared empty block.
    d_ = share(size > 0 ? &g_sharedNull : &g_sharedEmpty);
    return;
  }
  memcpy(d->data, data, size);
  d->data[size] = 0;
  d->size = size;
  d_ = d;
}

KxByteArray::KxByteArray(const KxByteArray& other) : d_(share(other.d_)) {}

KxByteArray& KxByteArray::operator=(const KxByteArray& other) {
  Data* old = d_;
  d_ = share(other.d_);
  release(old);
  return *this;
}

KxByteArray::KxByteArray(KxByteArray&& other) noexcept : d_(other.d_) {
  other.d_ = share(&g_sharedNull);
}

KxByteArray& KxByteArray::operator=(KxByteArray&& other) noexcept {
  std::swap(d_, other.d_);
  return *this;
}

KxByteArray::~KxByteArray() { release(d_); }

bool KxByteArray::isNull() const { return d_ == &g_sharedNull; }

char* KxByteArray::data() {
  // A shared, static or non-inline block is replaced by a copy before its bytes are handed out for
  // writing.
  if ((d_->ref != 1 || !isInline()) && !reallocate(grownCapacity(d_->size))) return nullptr;
  return d_->data;
}

bool KxByteArray::reallocate(int capacity) {
  if (d_->ref == 1 && isInline()) {
    Data* d = static_cast<Data*>(mp_realloc(d_, blockBytes(capacity)));
    if (!d) return false;
    d_ = d;
    d_->data = reinterpret_cast<char*>(d_ + 1);
    d_->alloc = capacity;
    // The realloc may move the block, so data is re-pointed at the bytes after the header. A
    // shrink cuts size to the new capacity and rewrites the terminator.
    d_->size = std::min(d_->size, capacity);
    d_->data[d_->size] = 0;
    return true;
  }
  Data* d = allocate(capacity);
  if (!d) return false;
  d->size = std::min(d_->size, capacity);
  memcpy(d->data, d_->data, d->size);
  d->data[d->size] = 0;
  release(d_);
  d_ = d;
  return true;
}

bool KxByteArray::operator==(const KxByteArray& other) const {
  return d_->size == other.d_->size &&
         (d_ == other.d_ || memcmp(d_->data, other.d_->data, d_->size) == 0);
}

bool KxByteArray::reserveForAppend(int n) {
  if (d_->ref == 1 && isInline()) return d_->alloc >= n || reallocate(appendCapacity(n, d_->alloc));
  // The bytes are copied out of a shared block anyway: the copy gets room for more appends.
  return reallocate(appendCapacity(n, n));
}

KxByteArray& KxByteArray::appendBytes(const char* bytes, int n) {
  const int size = d_->size;
  if (!reserveForAppend(size + n)) return *this;
  memcpy(d_->data + size, bytes, n);
  d_->size = size + n;
  d_->data[size + n] = 0;
  return *this;
}

KxByteArray& KxByteArray::append(const char* data, int size) {
  if (!data || size <= 0) return *this;
  // Bytes of this array's own block would move away with the block.
  std::less_equal<const char*> atOrBefore;
  // std::less_equal gives a total order even for pointers into unrelated blocks, where a raw <= is
  // unspecified.
  if (atOrBefore(d_->data, data) && atOrBefore(data, d_->data + d_->alloc))
    return append(KxByteArray(data, size));
  return appendBytes(data, size);
}

KxByteArray& KxByteArray::append(const KxByteArray& other) {
  if (other.d_->size == 0) return *this;
  if (isNull()) return *this = other;
  if (other.d_ != d_) return appendBytes(other.d_->data, other.d_->size);
  KxByteArray keep(other);  // other shares this array's block, which is about to move
  return appendBytes(keep.d_->data, keep.d_->size);
}

void KxByteArray::resize(int n) {
  if (n <= 0) {
    *this = KxByteArray("", 0);
    return;
  }
  int size = d_->size;
  // The block shrinks only for a length below half its capacity. From capacity 44, resize(30)
  // keeps the block, while resize(20) reallocates to grownCapacity(20), which is 28.
  bool shrinkBlock = n < size && n < d_->alloc / 2;
  if ((d_->ref != 1 || d_->alloc < n || !isInline() || shrinkBlock) &&
      !reallocate(grownCapacity(n)))
    return;
  if (n > size) memset(d_->data + size, 0, n - size);
  d_->size = n;
  d_->data[n] = 0;
}

void KxByteArray::clear() { *this = KxByteArray(); }
