/*
 * Implements KxString on the same scheme as the byte array. A pool block holds the Data header,
 * then the UTF-16 units and a 0, and copies share the block by reference count. Changes go through
 * one of two calls. reserveForChange asks for exactly grownCapacity. reserveForAppend at least
 * doubles an outgrown block. Both end in reallocate, which resizes an unshared inline block in
 * place and otherwise copies. Queries read the units without touching the count. The null and
 * empty statics are never inline, so their first change always allocates.
 */
#include "KxString.h"

#include "KxBlockGrowth.h"
#include "MemPool.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>

namespace {

wchar_t g_nullChar = 0;
wchar_t g_emptyChar = 0;
// NOTE: the two static blocks are never freed and never written: their characters are not
// inline, so every change gives the string a block of its own first.
KxString::Data g_sharedNull = {1, 0, 0, &g_nullChar};
KxString::Data g_sharedEmpty = {1, 0, 0, &g_emptyChar};

bool isStatic(const KxString::Data* d) { return d == &g_sharedNull || d == &g_sharedEmpty; }

KxString::Data* share(KxString::Data* d) {
  ++d->ref;
  return d;
}

// Bytes of a block with room for capacity characters and the 0 (2 x capacity + 20 here).
size_t blockBytes(int capacity) {
  return sizeof(KxString::Data) + 2 * static_cast<size_t>(capacity) + 4;
}

int capacityForBytes(size_t bytes) {
  return static_cast<int>((bytes - sizeof(KxString::Data) - 4) / 2);
}

int grownCapacity(int n) {
  // With the 16-byte header, n = 5 needs 30 bytes, which rounds up to 32. That block holds (32 -
  // 20) / 2 = 6 characters.
  return std::max(n, capacityForBytes(kxGrownBlockBytes(static_cast<int>(blockBytes(n)))));
}

// The capacity an append gives a block that must hold n characters and grows from a block of
// capacity from.
int appendCapacity(int n, int from) {
  const int bytes = kxAppendBlockBytes(static_cast<int>(blockBytes(n)),
                                       static_cast<int>(blockBytes(from)));
  // Example: appending one character to a full 6-character block gives n = 7, which needs 34
  // bytes. The old 32 bytes double to 64, and 64 bytes hold 22 characters.
  return std::max(n, capacityForBytes(bytes));
}

}  // namespace

KxString::Data* KxString::allocate(int capacity) {
  void* block = mp_alloc(blockBytes(capacity));
  if (!block) return nullptr;
  Data* d = static_cast<Data*>(block);
  d->ref = 1;
  d->alloc = capacity;
  d->size = 0;
  d->data = reinterpret_cast<wchar_t*>(d + 1);
  d->data[0] = 0;
  return d;
}

void KxString::release(Data* d) {
  if (--d->ref == 0 && !isStatic(d)) mp_free(d);
}

bool KxString::isInline() const { return d_->data == reinterpret_cast<wchar_t*>(d_ + 1); }

KxString::KxString() : d_(share(&g_sharedNull)) {}

KxString::KxString(const wchar_t* text, int length) {
  if (!text) {
    d_ = share(&g_sharedNull);
    return;
  }
  if (length < 0) length = static_cast<int>(wcslen(text));
  Data* d = length > 0 ? allocate(length) : nullptr;
  if (!d) {
    // If the allocation fails, the result is the null string rather than a truncated copy. Only a
    // zero length gives the shared empty block.
    d_ = share(length > 0 ? &g_sharedNull : &g_sharedEmpty);
    return;
  }
  memcpy(d->data, text, length * sizeof(wchar_t));
  d->data[length] = 0;
  d->size = length;
  d_ = d;
}

KxString::KxString(wchar_t c) : KxString(&c, 1) {}

KxString::KxString(const KxString& other) : d_(share(other.d_)) {}

KxString& KxString::operator=(const KxString& other) {
  Data* old = d_;
  d_ = share(other.d_);
  release(old);
  return *this;
}

KxString::KxString(KxString&& other) noexcept : d_(other.d_) { other.d_ = share(&g_sharedNull); }

KxString& KxString::operator=(KxString&& other) noexcept {
  std::swap(d_, other.d_);
  return *this;
}

KxString::~KxString() { release(d_); }

namespace {

KxString fromCodePage(UINT codePage, const char* text, int byteLength) {
  if (!text) return KxString();
  if (byteLength < 0) byteLength = static_cast<int>(strlen(text));
  KxString s;
  // One UTF-16 unit per input byte is enough for either code page, so the buffer is sized by
  // byteLength. It is then cut to the count MultiByteToWideChar produced; a failed conversion
  // produces 0 and leaves an empty string.
  s.resize(byteLength);
  if (byteLength == 0) return s;
  wchar_t* out = s.length() == byteLength ? s.data() : nullptr;
  if (!out) return KxString();  // the pool had no block of that size
  int produced = MultiByteToWideChar(codePage, 0, text, byteLength, out, byteLength);
  s.resize(produced);
  return s;
}

}  // namespace

KxString KxString::fromAnsi(const char* text, int byteLength) {
  return fromCodePage(CP_ACP, text, byteLength);
}

KxString KxString::fromUtf8(const char* text, int byteLength) {
  return fromCodePage(CP_UTF8, text, byteLength);
}

KxString KxString::number(int value, int radix) {
  if (radix < 2 || radix > 36) radix = 10;
  // 32 binary digits and a sign at most.
  wchar_t digits[34];
  int at = 34;
  bool negative = radix == 10 && value < 0;
  // Negating in unsigned arithmetic keeps INT_MIN exact: 0u - 0x80000000 is 0x80000000, which
  // prints as 2147483648 after the sign.
  uint32_t rest = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    uint32_t digit = rest % radix;
    // Digits fill the buffer from its end. For 255 in radix 16, 'f' lands at 33 and then at 32,
    // and 34 - at gives 2 characters.
    digits[--at] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10);
    rest /= radix;
  } while (rest);
  if (negative) digits[--at] = L'-';
  return KxString(digits + at, 34 - at);
}

bool KxString::isNull() const { return d_ == &g_sharedNull; }

wchar_t* KxString::data() {
  if (!reserveForChange(d_->size)) return nullptr;  // never a shared or static block
  return d_->data;
}

bool KxString::reallocate(int capacity) {
  if (d_->ref == 1 && isInline()) {
    void* block = mp_realloc(d_, blockBytes(capacity));
    if (!block) return false;
    d_ = static_cast<Data*>(block);
    d_->data = reinterpret_cast<wchar_t*>(d_ + 1);
    d_->alloc = capacity;
    // size is not cut here. Each caller in this file either asks for at least the current size or,
    // as resize does, sets size right after.
    return true;
  }
  Data* d = allocate(capacity);
  if (!d) return false;
  d->size = std::min(d_->size, capacity);
  memcpy(d->data, d_->data, d->size * sizeof(wchar_t));
  d->data[d->size] = 0;
  release(d_);
  d_ = d;
  return true;
}

bool KxString::reserveForChange(int n) {
  // An unshared inline block with enough room is used as it is. Anything else, including the
  // static blocks, gets grownCapacity(n), for example 6 for n = 5.
  if (d_->ref == 1 && d_->alloc >= n && isInline()) return true;
  return reallocate(grownCapacity(n));
}

bool KxString::reserveForAppend(int n) {
  if (d_->ref == 1 && isInline()) return d_->alloc >= n || reallocate(appendCapacity(n, d_->alloc));
  // The text is copied out of a shared block anyway: the copy gets room for more appends.
  return reallocate(appendCapacity(n, n));
}

KxString& KxString::appendUnits(const wchar_t* units, int n) {
  const int size = d_->size;
  if (!reserveForAppend(size + n)) return *this;
  wchar_t* end = d_->data + size;
  if (n == 1) *end = *units;
  else memcpy(end, units, n * sizeof(wchar_t));
  d_->size = size + n;
  end[n] = 0;
  return *this;
}

bool KxString::operator==(const KxString& other) const {
  return d_->size == other.d_->size &&
         (d_ == other.d_ || wmemcmp(d_->data, other.d_->data, d_->size) == 0);
}

bool KxString::operator==(const wchar_t* text) const {
  if (!text) return d_->size == 0;
  int i = 0;
  for (; i < d_->size; ++i)
    if (text[i] == 0 || text[i] != d_->data[i]) return false;  // never past text's end
  return text[i] == 0;
}

int KxString::compare(const KxString& other) const {
  if (d_ == other.d_) return 0;
  int common = std::min(d_->size, other.d_->size);
  for (int i = 0; i < common; ++i)
    if (d_->data[i] != other.d_->data[i]) return d_->data[i] < other.d_->data[i] ? -1 : 1;
  // If both strings share a block they are equal at once. Otherwise the first differing unit
  // decides, and a prefix sorts first by the difference in length: L"ab" against L"abc" gives -1.
  return d_->size - other.d_->size;
}

int KxString::indexOf(wchar_t c, int from) const {
  // from = -2 on a 5-character string starts at index 3. A from further back than the start is
  // clamped to 0.
  if (from < 0) from = std::max(from + d_->size, 0);
  for (int i = from; i < d_->size; ++i)
    if (d_->data[i] == c) return i;
  return -1;
}

int KxString::indexOf(const KxString& text, int from) const {
  if (from < 0) from = std::max(from + d_->size, 0);
  if (d_->size == 0 || from >= d_->size) return -1;
  int n = text.d_->size;
  for (int i = from; i + n <= d_->size; ++i)
    if (wmemcmp(d_->data + i, text.d_->data, n) == 0) return i;
  return -1;
}

int KxString::lastIndexOf(wchar_t c, int from) const {
  if (from < 0) from += d_->size;
  // A from past the end starts at the last character. On an empty string from becomes -1, so the
  // loop does not run.
  if (from >= d_->size) from = d_->size - 1;
  for (int i = from; i >= 0; --i)
    if (d_->data[i] == c) return i;
  return -1;
}

KxString& KxString::append(const KxString& text) {
  if (text.d_->size == 0) return *this;
  if (isNull()) return *this = text;
  if (text.d_ != d_) return appendUnits(text.d_->data, text.d_->size);
  KxString keep(text);  // text shares this string's block, which is about to move
  return appendUnits(keep.d_->data, keep.d_->size);
}

KxString& KxString::append(wchar_t c) { return appendUnits(&c, 1); }

KxString& KxString::append(const wchar_t* text) {
  if (!text || !*text) return *this;
  // Text from this string's own block would move away with the block.
  std::less_equal<const wchar_t*> atOrBefore;
  if (atOrBefore(d_->data, text) && atOrBefore(text, d_->data + d_->alloc))
    return append(KxString(text));
  return appendUnits(text, static_cast<int>(wcslen(text)));
}

KxString KxString::left(int n) const {
  if (n < 0 || n >= d_->size) return *this;
  return KxString(d_->data, n);
}

KxString KxString::right(int n) const {
  if (n < 0 || n >= d_->size) return *this;
  return KxString(d_->data + d_->size - n, n);
}

KxString KxString::mid(int position, int n) const {
  if (isNull() || position >= d_->size) return KxString();
  if (n < 0) n = d_->size - position;
  if (position < 0) {
    n += position;
    position = 0;
  }
  if (n > d_->size - position) n = d_->size - position;
  if (position == 0 && n == d_->size) return *this;
  // A negative position that uses up all of n gives the empty string, not the null one. For
  // example, mid(-3, 2) on L"abc" reaches KxString(data, 0).
  if (n <= 0) return KxString(d_->data, 0);
  return KxString(d_->data + position, n);
}

KxString& KxString::replace(const KxString& before, const KxString& after) {
  int n = before.length();
  if (n == 0 || indexOf(before) < 0) return *this;
  // The result starts as the empty string, not the null one. A replacement that removes everything
  // then still gives an empty, non-null result.
  KxString result(L"", 0);
  int from = 0;
  for (int at = indexOf(before); at >= 0; at = indexOf(before, from)) {
    result.append(KxString(d_->data + from, at - from));
    result.append(after);
    // Matches do not overlap: replacing L"aa" in L"aaa" with L"b" gives L"ba".
    from = at + n;
  }
  result.append(KxString(d_->data + from, d_->size - from));
  return *this = result;
}

KxString KxString::toUpper() const {
  KxString upper(*this);
  if (upper.isEmpty()) return upper;
  // data() makes the copy the string's own before it is upper-cased in place, so the original and
  // its other sharers keep their case.
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.length()));
  return upper;
}

void KxString::resize(int n) {
  if (n <= 0) {
    *this = KxString(d_->data, 0);
    return;
  }
  int size = d_->size;
  if (!reserveForChange(n)) return;
  if (n > size) wmemset(d_->data + size, 0, n - size);
  d_->size = n;
  d_->data[n] = 0;
}

void KxString::clear() { *this = KxString(); }

KxString operator+(const KxString& a, const KxString& b) {
  KxString sum(a);
  sum.append(b);
  return sum;
}
