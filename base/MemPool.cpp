#include "MemPool.h"

#include "CommandLine.h"
#include "WideFormat.h"

#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The page map below covers the whole 32-bit address space in 64 KiB steps.
static_assert(sizeof(void*) == 4, "the memory pool is built for 32-bit processes");

namespace {

constexpr size_t kMaxPooled = 256;
constexpr int kClassCount = 13;
constexpr LONG kMaxChunks = 1024;
constexpr size_t kMinChunkSize = 128 * 1024;
constexpr size_t kMaxChunkSize = 1024 * 1024;
constexpr uint16_t kGuard = 0xCDAB;
constexpr uint16_t kFreeBit = 0x0001;
constexpr uint16_t kReservedBits = 0x003E;
constexpr int kIndexShift = 6;
// Chunks come from VirtualAlloc, so they start on its 64 KiB granularity and span whole pages.
constexpr int kPageShift = 16;
constexpr size_t kPageCount = size_t(1) << (32 - kPageShift);
constexpr uint32_t kAlignment = kMemPoolAlignment;
static_assert(kAlignment % alignof(double) == 0, "blocks hold doubles");
constexpr size_t kBlockSizes[kClassCount] = {8, 16, 24, 32, 48, 64, 80, 96, 128, 160, 192, 224, 256};

constexpr const wchar_t kAllocCorrupt[] = L"mp_alloc - detect block 0x%08X corrupt!";
constexpr const wchar_t kFreeCorrupt[] = L"mp_free - detect block 0x%08X corrupt!";
constexpr const wchar_t kNotInPool[] = L"mp_free - block 0x%08X not in mem pool!";
constexpr const wchar_t kRepeatFree[] = L"mp_free - repeat free block 0x%08X!";
constexpr const wchar_t kReportCaption[] = L"mem pool error dectect!";

constexpr int sizeClassOf(size_t n) {
  if (n <= 32) return static_cast<int>((n - 1) / 8);
  if (n <= 96) return static_cast<int>((n - 33) / 16 + 4);
  return static_cast<int>((n - 97) / 32 + 8);
}

// Every class boundary falls on a multiple of 8, so the class of a request is one table entry
// per 8-byte step: requests of mixed sizes then cost no mispredicted branches.
struct ClassTable {
  uint8_t ofStep[kMaxPooled / 8] = {};
  constexpr ClassTable() {
    for (size_t step = 0; step < kMaxPooled / 8; ++step)
      ofStep[step] = static_cast<uint8_t>(sizeClassOf(step * 8 + 8));
  }
};
constexpr ClassTable kClassTable;

// n at most kMaxPooled; 0 counts as 1.
int classOf(size_t n) { return kClassTable.ofStep[n ? (n - 1) >> 3 : 0]; }

struct Chunk {
  uint8_t* base;
  uint32_t size;
  uint32_t blockSize;
  int sizeClass;
  // The block stride is 2^strideShift x an odd number; a zero low part and a multiplication
  // by the odd number's inverse modulo 2^32 test divisibility without a division on every free.
  uint32_t strideShift;
  uint32_t strideLowMask;
  uint32_t oddInverse;
  uint32_t quotientLimit;
};

uint32_t inverseOf(uint32_t odd) {
  uint32_t x = odd;  // Newton's iteration doubles the correct low bits each step
  for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
  return x;
}

struct Pool {
  bool enabled;
  std::atomic<bool> locked;
  size_t lastChunkSize[kClassCount];
  uint8_t* freeHeaders[kClassCount];  // header address of each class's first free block
  Chunk chunks[kMaxChunks];
  volatile LONG chunkCount;
  uint16_t pageOwner[kPageCount];  // chunk index + 1 for every page a chunk covers, else 0
};

// Zero-initialised storage: usable during static construction, before any constructor ran.
Pool g_pool;
std::atomic<bool> g_poolReady{false};
std::atomic<MemPoolReportSink> g_sink{nullptr};

bool initialise(Pool& p) {
  wchar_t commandLine[260] = {};
  if (const wchar_t* line = GetCommandLineW()) wcsncpy(commandLine, line, 259);
  p.enabled = !containsNoCase(commandLine, L"/disablemempool");
  g_poolReady.store(true, std::memory_order_release);
  return true;
}

void initialiseOnce() {
  static const bool ready = initialise(g_pool);
  (void)ready;
}

// One flag read on every call; the first call goes through the thread-safe static once.
Pool& pool() {
  if (!g_poolReady.load(std::memory_order_acquire)) initialiseOnce();
  return g_pool;
}

// A waiter first spins, since a turn of the pool is a few dozen instructions, then gives its
// processor to other threads, and at last sleeps, so that a holder that lost its processor (or
// runs at a lower priority) gets to finish its turn.
[[gnu::noinline]] void waitForTurn(Pool& p) {
  for (unsigned attempt = 1;; ++attempt) {
    if (attempt <= 64) YieldProcessor();
    else if (attempt <= 128) SwitchToThread();
    else Sleep(1);
    if (!p.locked.load(std::memory_order_relaxed) &&
        !p.locked.exchange(true, std::memory_order_acquire))
      return;
  }
}

// The one process-wide lock of the pool. Taking it is one interlocked exchange and giving it
// back a plain store, where a critical section costs two interlocked operations and two calls a
// turn, about as much as the turn itself. NOTE: not recursive; nothing done under it calls back
// into the pool (the report sink runs after the lock is left).
class PoolLock {
 public:
  explicit PoolLock(Pool& p) : p_(p) {
    if (p_.locked.exchange(true, std::memory_order_acquire)) waitForTurn(p_);
  }
  ~PoolLock() { p_.locked.store(false, std::memory_order_release); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;

 private:
  Pool& p_;
};

void defaultSink(const wchar_t* message) {
  MessageBoxW(nullptr, message, kReportCaption, MB_OK | MB_SERVICE_NOTIFICATION);
  // Without a debugger the breakpoint would end the process.
  if (IsDebuggerPresent()) DebugBreak();
}

// NOTE: kept out of line. Its text buffer is 8 KiB of stack, which the compiler probes page by
// page on entry; inlined into the operations, every allocation and release would pay for it.
[[gnu::noinline, gnu::cold]] void deliverReport(const wchar_t* format, const void* address) {
  wchar_t text[4096];
  formatWideInto(text, 4096, format, static_cast<unsigned>(reinterpret_cast<uintptr_t>(address)));
  MemPoolReportSink sink = g_sink.load();
  (sink ? sink : defaultSink)(text);
}

// An error found under the lock, sent once the lock is left: the sink may show a window whose
// message loop allocates.
struct Report {
  const wchar_t* format = nullptr;
  const void* address = nullptr;

  void set(const wchar_t* f, const void* a) {
    if (!format) format = f, address = a;
  }
  void send() const {
    if (format) deliverReport(format, address);
  }
};

uint16_t& headerOf(uint8_t* user) { return *reinterpret_cast<uint16_t*>(user - 2); }
uint16_t& guardOf(uint8_t* user, size_t blockSize) {
  return *reinterpret_cast<uint16_t*>(user + blockSize);
}
uint8_t*& nextFreeOf(uint8_t* user) { return *reinterpret_cast<uint8_t**>(user); }

// The chunk whose pages hold address: its index in the chunk table, -1 for memory the pool
// never made.
int chunkIndexAt(const Pool& p, const void* address) {
  return p.pageOwner[reinterpret_cast<uintptr_t>(address) >> kPageShift] - 1;
}

// True when user is the start of one of the blocks of chunk index and its header names it.
bool isBlockStart(const Pool& p, int index, const uint8_t* user) {
  const Chunk& c = p.chunks[index];
  uint32_t offset = static_cast<uint32_t>(user - c.base);
  if (offset < kAlignment || offset + c.blockSize + 2 > c.size) return false;
  const uint32_t step = offset - kAlignment;
  if ((step & c.strideLowMask) != 0) return false;
  if ((step >> c.strideShift) * c.oddInverse > c.quotientLimit) return false;
  uint16_t header = *reinterpret_cast<const uint16_t*>(user - 2);
  return (header >> kIndexShift) == index && (header & kReservedBits) == 0;
}

void addChunk(Pool& p, int sizeClass) {
  LONG index = p.chunkCount;
  if (index >= kMaxChunks) return;
  size_t size = p.lastChunkSize[sizeClass] * 2;
  if (size < kMinChunkSize) size = kMinChunkSize;
  if (size > kMaxChunkSize) size = kMaxChunkSize;
  auto* base = static_cast<uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT,
                                                  PAGE_READWRITE));
  if (!base) return;
  size_t blockSize = kBlockSizes[sizeClass];
  // Each block is preceded by its header and followed by its guard, padded so that every
  // block starts on the alignment: the first at kAlignment, the next a stride further.
  size_t stride = blockSize + kAlignment;
  uint8_t* previous = nullptr;
  for (size_t offset = kAlignment - 2; offset + stride < size; offset += stride) {
    uint8_t* header = base + offset;
    *reinterpret_cast<uint16_t*>(header) = static_cast<uint16_t>((index << kIndexShift) | kFreeBit);
    guardOf(header + 2, blockSize) = kGuard;
    if (previous) nextFreeOf(previous + 2) = header;
    else p.freeHeaders[sizeClass] = header;
    previous = header;
  }
  Chunk& c = p.chunks[index];
  c.base = base;
  c.size = static_cast<uint32_t>(size);
  c.blockSize = static_cast<uint32_t>(blockSize);
  c.sizeClass = sizeClass;
  c.strideShift = 0;
  while (((stride >> c.strideShift) & 1) == 0) ++c.strideShift;
  c.strideLowMask = (1u << c.strideShift) - 1;
  const uint32_t odd = static_cast<uint32_t>(stride >> c.strideShift);
  c.oddInverse = inverseOf(odd);
  c.quotientLimit = 0xFFFFFFFFu / odd;
  uintptr_t first = reinterpret_cast<uintptr_t>(base) >> kPageShift;
  for (uintptr_t page = first; page < first + (size >> kPageShift); ++page)
    p.pageOwner[page] = static_cast<uint16_t>(index + 1);
  InterlockedIncrement(&p.chunkCount);
  p.lastChunkSize[sizeClass] = size;
}

// A link read from a free block is followed only when it leads to a block of the same class: a
// write into a freed block must not make the pool hand out arbitrary memory.
bool isFreeLink(const Pool& p, uint8_t* header, int sizeClass) {
  if (!header) return true;
  int index = chunkIndexAt(p, header + 2);
  return index >= 0 && p.chunks[index].sizeClass == sizeClass && isBlockStart(p, index, header + 2);
}

uint8_t* popFreeBlock(Pool& p, int sizeClass, Report& report) {
  uint8_t* header = p.freeHeaders[sizeClass];
  if (!header) return nullptr;
  uint8_t* user = header + 2;
  size_t blockSize = kBlockSizes[sizeClass];
  uint8_t* next = nextFreeOf(user);
  if (!isFreeLink(p, next, sizeClass)) {
    report.set(kAllocCorrupt, user);
    next = nullptr;  // the rest of the list is lost, not trusted
  }
  p.freeHeaders[sizeClass] = next;
  if (!(headerOf(user) & kFreeBit) || guardOf(user, blockSize) != kGuard)
    report.set(kAllocCorrupt, user);
  headerOf(user) &= static_cast<uint16_t>(~kFreeBit);
  guardOf(user, blockSize) = kGuard;
  return user;
}

// A block of the class, from a new chunk when its free list is empty; null when the pool is
// full or the system refuses a chunk.
uint8_t* takeBlock(Pool& p, int sizeClass, Report& report) {
  if (!p.freeHeaders[sizeClass]) addChunk(p, sizeClass);
  return popFreeBlock(p, sizeClass, report);
}

// user lies in the chunk of that index.
void freeBlock(Pool& p, int index, uint8_t* user, Report& report) {
  if (!isBlockStart(p, index, user)) return report.set(kNotInPool, user);
  const Chunk& c = p.chunks[index];
  uint16_t& header = headerOf(user);
  if (header & kFreeBit) return report.set(kRepeatFree, user);
  if (guardOf(user, c.blockSize) != kGuard) report.set(kFreeCorrupt, user);
  header |= kFreeBit;
  guardOf(user, c.blockSize) = kGuard;
  nextFreeOf(user) = p.freeHeaders[c.sizeClass];
  p.freeHeaders[c.sizeClass] = user - 2;
}

struct ReallocPlan {
  bool onHeap = false;
  bool keepBlock = false;
  bool freeOld = false;
  int index = -1;    // the chunk of the old block
  size_t carry = 0;  // bytes to copy when the data moves
};

ReallocPlan planRealloc(Pool& p, uint8_t* user, size_t size, Report& report) {
  ReallocPlan plan;
  plan.index = chunkIndexAt(p, user);
  if (plan.index < 0) {
    plan.onHeap = true;
    return plan;
  }
  const Chunk& c = p.chunks[plan.index];
  plan.carry = c.blockSize;
  if (!isBlockStart(p, plan.index, user)) {
    report.set(kNotInPool, user);
    plan.carry = std::min(plan.carry, static_cast<size_t>(c.base + c.size - user));
    return plan;
  }
  // NOTE: a freed block still sits on its free list; reviving it would hand it out twice, so its
  // data moves to a new block and the freed one is left alone.
  if (headerOf(user) & kFreeBit) {
    report.set(kFreeCorrupt, user);
    return plan;
  }
  plan.freeOld = true;
  if (size <= c.blockSize) {
    if (guardOf(user, c.blockSize) != kGuard) report.set(kFreeCorrupt, user);
    guardOf(user, c.blockSize) = kGuard;
    plan.keepBlock = true;
  }
  return plan;
}

}  // namespace

void* mp_alloc(size_t size) {
  Pool& p = pool();
  if (!p.enabled || size > kMaxPooled) return malloc(size);
  int sizeClass = classOf(size);
  Report report;
  uint8_t* user;
  {
    PoolLock lock(p);
    user = takeBlock(p, sizeClass, report);
  }
  report.send();
  return user ? user : malloc(size);
}

void mp_free(void* address) {
  if (!address) return;
  Pool& p = pool();
  if (!p.enabled) return free(address);
  Report report;
  bool onHeap = false;
  {
    PoolLock lock(p);
    int index = chunkIndexAt(p, address);
    if (index >= 0) freeBlock(p, index, static_cast<uint8_t*>(address), report);
    else onHeap = true;
  }
  if (onHeap) free(address);
  report.send();
}

size_t mp_size(const void* address) {
  if (!address) return 0;
  Pool& p = pool();
  if (!p.enabled) return _msize(const_cast<void*>(address));
  Report report;
  size_t size = 0;
  bool onHeap = false;
  {
    PoolLock lock(p);
    int index = chunkIndexAt(p, address);
    if (index < 0) onHeap = true;
    else if (isBlockStart(p, index, static_cast<const uint8_t*>(address)))
      size = p.chunks[index].blockSize;
    else report.set(kNotInPool, address);  // not a heap block either: the heap must not see it
  }
  report.send();
  return onHeap ? _msize(const_cast<void*>(address)) : size;
}

void* mp_realloc(void* address, size_t size) {
  Pool& p = pool();
  if (!p.enabled) return realloc(address, size);
  if (!address) return mp_alloc(size);
  auto* user = static_cast<uint8_t*>(address);
  // Each step reports on its own, in order, as the separate operations would.
  Report planReport, allocReport, freeReport;
  ReallocPlan plan;
  uint8_t* moved = nullptr;
  {
    PoolLock lock(p);
    plan = planRealloc(p, user, size ? size : 1, planReport);
    // A move from one pool block to another takes one turn of the lock, not three.
    if (!plan.onHeap && !plan.keepBlock && size <= kMaxPooled) {
      moved = takeBlock(p, classOf(size), allocReport);
      if (moved) {
        memcpy(moved, user, std::min(plan.carry, size));
        if (plan.freeOld) freeBlock(p, plan.index, user, freeReport);
      }
    }
  }
  planReport.send();
  allocReport.send();
  freeReport.send();
  if (plan.onHeap) return realloc(address, size);
  if (plan.keepBlock) return address;
  if (moved) return moved;
  // Beyond the pool's sizes, or the pool is full.
  void* onHeap = malloc(size);
  if (!onHeap) return nullptr;
  memcpy(onHeap, address, std::min(plan.carry, size));
  if (plan.freeOld) mp_free(address);
  return onHeap;
}

bool mp_owns(const void* address) {
  if (!address) return false;
  Pool& p = pool();
  if (!p.enabled) return false;
  PoolLock lock(p);
  int index = chunkIndexAt(p, address);
  return index >= 0 && isBlockStart(p, index, static_cast<const uint8_t*>(address));
}

MemPoolReportSink setMemPoolReportSink(MemPoolReportSink sink) { return g_sink.exchange(sink); }
