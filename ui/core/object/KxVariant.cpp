/*
 * Implements the tagged variant. Scalars are written straight into the payload, while larger
 * values are copied into a pool block through setBlockValue and freed by releaseBlock. Assignment
 * and the copy constructor deep-copy blocks, so each variant owns its own, and both keep the
 * target's mark bit. Conversions check the type before they read the payload and report success
 * through an optional ok flag. Equality compares the types first, then the single byte, the 32 or
 * 64 bits, the block bytes or the string.
 */
#include "ui/core/object/KxVariant.h"

#include "base/MemPool.h"

#include <cstring>
#include <new>

// The byte size of a block type's value; 0 for the types held inline in the payload.
size_t KxVariant::blockSize(uint32_t type) {
  switch (type) {
    case RectF: return sizeof(KxRectF);
    case Rect: return sizeof(KxRect);
    case PointF: return sizeof(KxPointF);
    case Point: return sizeof(KxPoint);
    case SizeF: return sizeof(KxSizeF);
    case Size: return sizeof(KxSize);
    case String: return sizeof(KxString);
    case Bytes16: return 16;
    default: return 0;
  }
}

// The payload was zeroed by its initializer, so only the low byte is 1 or 0, and equality's
// one-byte comparison sees just that.
KxVariant::KxVariant(bool value) : tag_(Bool) { payload_.u8 = value ? 1 : 0; }
KxVariant::KxVariant(int value) : tag_(Int) { payload_.i32 = value; }
KxVariant::KxVariant(unsigned value) : tag_(UInt) { payload_.u32 = value; }
KxVariant::KxVariant(double value) : tag_(Double) { payload_.f64 = value; }
KxVariant::KxVariant(float value) : tag_(Float) { payload_.f64 = value; }
KxVariant::KxVariant(long long value) : tag_(LongLong) { payload_.i64 = value; }
KxVariant::KxVariant(unsigned long long value) : tag_(ULongLong) { payload_.u64 = value; }
KxVariant::KxVariant(KxRttiObject* object) : tag_(Object) { payload_.object = object; }
// The default empty tag and zero payload are already set, which makes setBlockValue allocate a new
// block.
KxVariant::KxVariant(const KxRectF& value) { setBlockValue(RectF, &value); }
KxVariant::KxVariant(const KxRect& value) { setBlockValue(Rect, &value); }
KxVariant::KxVariant(const KxPointF& value) { setBlockValue(PointF, &value); }
KxVariant::KxVariant(const KxPoint& value) { setBlockValue(Point, &value); }
KxVariant::KxVariant(const KxSizeF& value) { setBlockValue(SizeF, &value); }
KxVariant::KxVariant(const KxSize& value) { setBlockValue(Size, &value); }
KxVariant::KxVariant(const KxString& value) { setBlockValue(String, &value); }
// A null pointer becomes an empty string, not an empty variant.
KxVariant::KxVariant(const wchar_t* value) : KxVariant(KxString(value ? value : L"")) {}

KxVariant KxVariant::fromChar(char value) {
  KxVariant v;
  v.tag_ = Char;
  v.payload_.i8 = static_cast<int8_t>(value);
  return v;
}

KxVariant KxVariant::fromUChar(unsigned char value) {
  KxVariant v;
  v.tag_ = UChar;
  v.payload_.u8 = value;
  return v;
}

KxVariant KxVariant::fromBytes16(const void* data) {
  KxVariant v;
  v.setBlockValue(Bytes16, data);
  return v;
}

// Stores value (of type's own C++ type) and makes the variant of that type, keeping the mark.
// The block of a variant of the same type is reused.
void KxVariant::setBlockValue(Type type, const void* value) {
  // A new block is needed when the type changes, when the variant is empty or when no block is
  // held; otherwise the old block of the same type is overwritten in place.
  if (this->type() != type || isEmpty() || !payload_.block) {
    releaseBlock();
    payload_.block = mp_alloc(blockSize(type));
    if (!payload_.block) {
      // The old value was already released above, so a failed allocation leaves the variant empty,
      // with only its mark kept.
      tag_ = (tag_ & kMarkBit) | kEmptyBit;
      return;
    }
    // The pool returns raw memory, and the string assignment below needs a constructed KxString to
    // assign to.
    if (type == String) new (payload_.block) KxString();
  }
  if (type == String)
    *static_cast<KxString*>(payload_.block) = *static_cast<const KxString*>(value);
  else
    memcpy(payload_.block, value, blockSize(type));
  // Clears the empty bit and any old type bits, and keeps bit 30.
  tag_ = (tag_ & kMarkBit) | type;
}

void KxVariant::releaseBlock() {
  // Empty variants and inline types hold no block; a failed allocation also leaves the variant
  // empty, so its null block is never freed.
  if (isEmpty() || !hasBlock(type())) return;
  if (type() == String) static_cast<KxString*>(payload_.block)->~KxString();
  mp_free(payload_.block);
  payload_.block = nullptr;
}

// The default member initializers have already made this variant empty with a zero payload, so the
// assignment allocates its block from scratch.
KxVariant::KxVariant(const KxVariant& other) { *this = other; }

KxVariant& KxVariant::operator=(const KxVariant& other) {
  if (this == &other) return *this;
  // Block values are copied into this variant's own block, so two variants never free the same
  // block.
  if (!other.isEmpty() && hasBlock(other.type())) {
    setBlockValue(other.type(), other.payload_.block);
    return *this;
  }
  releaseBlock();
  // Inline values copy the payload bits. The source's type and empty bit are taken, its mark bit
  // is not, so an empty source gives an empty variant.
  payload_ = other.payload_;
  tag_ = (tag_ & kMarkBit) | (other.tag_ & ~kMarkBit);
  return *this;
}

KxVariant::~KxVariant() { releaseBlock(); }

void KxVariant::setMarked(bool marked) {
  tag_ = marked ? (tag_ | kMarkBit) : (tag_ & ~kMarkBit);
}

namespace {

// Writes ok when it is given and passes the value through, so it can sit inside a condition or a
// comma expression.
bool report(bool* ok, bool value) {
  if (ok) *ok = value;
  return value;
}

}  // namespace

bool KxVariant::toBool(bool* ok) const {
  // For any type but Bool, ok is false and the result is false.
  return report(ok, !isEmpty() && type() == Bool) && payload_.u8 != 0;
}

char KxVariant::toChar(bool* ok) const {
  return report(ok, !isEmpty() && type() == Char) ? static_cast<char>(payload_.i8) : 0;
}

unsigned char KxVariant::toUChar(bool* ok) const {
  return report(ok, !isEmpty() && type() == UChar) ? payload_.u8 : 0;
}

double KxVariant::toDouble(bool* ok) const {
  if (!isEmpty()) {
    switch (type()) {
      // The comma operator sets ok first, then returns the payload converted to double.
      case Int: return report(ok, true), payload_.i32;
      case UInt: return report(ok, true), payload_.u32;
      case Double:
      case Float: return report(ok, true), payload_.f64;
      case LongLong: return report(ok, true), static_cast<double>(payload_.i64);
      case ULongLong: return report(ok, true), static_cast<double>(payload_.u64);
      default: break;
    }
  }
  report(ok, false);
  return 0;
}

long long KxVariant::toLongLong(bool* ok) const {
  if (!isEmpty()) {
    switch (type()) {
      case Int: return report(ok, true), payload_.i32;
      case UInt: return report(ok, true), payload_.u32;
      case Double:
      // The cast truncates toward zero, e.g. -2.7 gives -2.
      case Float: return report(ok, true), static_cast<long long>(payload_.f64);
      case LongLong: return report(ok, true), payload_.i64;
      case ULongLong: return report(ok, true), static_cast<long long>(payload_.u64);
      default: break;
    }
  }
  report(ok, false);
  return 0;
}

// ok reflects only the type check; a value outside int's range is narrowed, not rejected.
int KxVariant::toInt(bool* ok) const { return static_cast<int>(toLongLong(ok)); }
unsigned KxVariant::toUInt(bool* ok) const { return static_cast<unsigned>(toULongLong(ok)); }

unsigned long long KxVariant::toULongLong(bool* ok) const {
  // A ULongLong is read directly, so values above the long long range keep their value; any other
  // type goes through toLongLong, so an Int of -1 becomes 18446744073709551615.
  if (!isEmpty() && type() == ULongLong) return report(ok, true), payload_.u64;
  return static_cast<unsigned long long>(toLongLong(ok));
}

KxRttiObject* KxVariant::toObject() const {
  return !isEmpty() && type() == Object ? payload_.object : nullptr;
}

template <typename T>
T KxVariant::blockValue(Type type) const {
  // An empty variant or another type gives a default-constructed T.
  if (isEmpty() || this->type() != type) return T();
  return *static_cast<const T*>(payload_.block);
}

KxRectF KxVariant::toRectF() const { return blockValue<KxRectF>(RectF); }
KxRect KxVariant::toRect() const { return blockValue<KxRect>(Rect); }
KxPointF KxVariant::toPointF() const { return blockValue<KxPointF>(PointF); }
KxPoint KxVariant::toPoint() const { return blockValue<KxPoint>(Point); }
KxSizeF KxVariant::toSizeF() const { return blockValue<KxSizeF>(SizeF); }
KxSize KxVariant::toSize() const { return blockValue<KxSize>(Size); }
KxString KxVariant::toString() const { return blockValue<KxString>(String); }

bool KxVariant::toBytes16(void* data) const {
  // data is left untouched when the result is false.
  if (isEmpty() || type() != Bytes16) return false;
  memcpy(data, payload_.block, 16);
  return true;
}

bool KxVariant::operator==(const KxVariant& other) const {
  // An empty variant equals only another empty one, whatever type bits it still holds.
  if (isEmpty() || other.isEmpty()) return isEmpty() == other.isEmpty();
  if (type() != other.type()) return false;
  if (type() == String) return toString() == other.toString();
  // The other block types compare their raw bytes, byte for byte over blockSize.
  if (hasBlock(type())) return memcmp(payload_.block, other.payload_.block, blockSize(type())) == 0;
  switch (type()) {
    case Char:
    case UChar:
    // The three one-byte types share the same byte of the payload.
    case Bool: return payload_.u8 == other.payload_.u8;
    case Int:
    case UInt: return payload_.u32 == other.payload_.u32;
    case Object: return payload_.object == other.payload_.object;
    // Double, Float, LongLong and ULongLong compare all 64 bits, so floating-point values compare
    // as bit patterns: 0.0 and -0.0 are unequal.
    default: return payload_.u64 == other.payload_.u64;
  }
}
