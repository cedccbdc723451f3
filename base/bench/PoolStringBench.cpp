// Measures the memory pool against the general heap and KxString against std::wstring, both in
// the same run, and prints the figures side by side. The last lines are the ratios that
// tools/bench collects.
#include "base/KxString.h"
#include "base/MemPool.h"
#include "base/bench/BestTime.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// At most 1024 blocks are live at once in allocationMix.
constexpr int kSlots = 1024;
constexpr int kAllocRounds = 2000000;
constexpr int kStringRounds = 1000000;
constexpr int kRepeats = 3;

// Each timed loop stores its total here. A volatile write cannot be left out, so neither can the
// work that feeds it.
volatile size_t g_sink;


// Both wrappers give allocationMix the same two calls, so one template times either allocator.
struct PoolApi {
  static void* alloc(size_t n) { return mp_alloc(n); }
  static void release(void* p) { mp_free(p); }
};

struct HeapApi {
  static void* alloc(size_t n) { return malloc(n); }
  static void release(void* p) { free(p); }
};

// Replaces a random slot's block by one of a random size up to 256 bytes, rounds times; the
// same sequence for every allocator.
template <typename Api>
void allocationMix(unsigned seed, int rounds) {
  std::vector<void*> slots(kSlots, nullptr);
  unsigned state = seed;
  for (int i = 0; i < rounds; ++i) {
    // A linear congruential step in unsigned arithmetic, which wraps modulo 2^32. One seed gives
    // one sequence for either allocator.
    state = state * 1664525u + 1013904223u;
    unsigned slot = (state >> 8) % kSlots;
    // Sizes run from 1 to 256. The slot and the size come from different bits of the state.
    size_t size = ((state >> 20) % 256) + 1;
    // A slot's first visit releases nullptr.
    Api::release(slots[slot]);
    void* p = Api::alloc(size);
    *static_cast<char*>(p) = static_cast<char>(i);
    slots[slot] = p;
  }
  for (void* p : slots) Api::release(p);
}

template <typename Api>
void twoThreadMix() {
  // Two seeds with half the rounds each, so the total work matches the one-thread run.
  std::thread other([] { allocationMix<Api>(7, kAllocRounds / 2); });
  allocationMix<Api>(11, kAllocRounds / 2);
  other.join();
}

std::wstring text(int length) {
  std::wstring s;
  for (int i = 0; i < length; ++i) s += static_cast<wchar_t>(L'a' + i % 26);
  return s;
}

template <typename Str>
double copyMs(const Str& source) {
  return bestMs(kRepeats, [&] {
    size_t total = 0;
    for (int i = 0; i < kStringRounds; ++i) {
      Str copy = source;
      total += copy.length();
    }
    g_sink = total;
  });
}

template <typename Str>
double appendMs(const Str& piece) {
  return bestMs(kRepeats, [&] {
    size_t total = 0;
    // 10000 strings of 20 pieces each. A piece is 1 character long in the 8-character case and 125
    // in the 1000-character one.
    for (int i = 0; i < kStringRounds / 100; ++i) {
      Str s;
      for (int j = 0; j < 20; ++j) s += piece;
      total += s.length();
    }
    g_sink = total;
  });
}

template <typename Str>
double compareMs(const Str& a, const Str& b) {
  return bestMs(kRepeats, [&] {
    size_t equal = 0;
    // a and b are built from separate copies of equal text, so each comparison is between two
    // objects and counts as equal.
    for (int i = 0; i < kStringRounds; ++i) equal += (a == b);
    g_sink = equal;
  });
}

// Returns the ratio it prints.
double printRow(const char* what, double ours, double peers) {
  // A ratio below 1 means ours is faster: 40 ms against 50 ms prints 0.800.
  printf("%-34s %10.2f ms  %10.2f ms  %6.3f\n", what, ours, peers, ours / peers);
  return ours / peers;
}

}  // namespace

int wmain() {
  printf("%-34s %13s  %13s  %6s\n", "", "ours", "peer", "ratio");
  double poolSingle = bestMs(kRepeats, [] { allocationMix<PoolApi>(3, kAllocRounds); });
  double heapSingle = bestMs(kRepeats, [] { allocationMix<HeapApi>(3, kAllocRounds); });
  printRow("mp_alloc/mp_free vs heap, 1 thread", poolSingle, heapSingle);
  printRow("mp_alloc/mp_free vs heap, 2 threads", bestMs(kRepeats, twoThreadMix<PoolApi>),
           bestMs(kRepeats, twoThreadMix<HeapApi>));

  double copyLong = 0, copyLongPeer = 0;
  // Indexed by length == 1000: slot 0 for 8 characters, slot 1 for 1000.
  double appendRatio[2] = {};
  for (int length : {8, 1000}) {
    std::wstring w = text(length), w2 = text(length);
    KxString k(w.c_str()), k2(w2.c_str());
    char label[64];
    double ours = copyMs(k), peers = copyMs(w);
    snprintf(label, sizeof label, "copy KxString vs wstring, %d ch", length);
    printRow(label, ours, peers);
    if (length == 1000) copyLong = ours, copyLongPeer = peers;
    std::wstring piece = text(length / 8);
    snprintf(label, sizeof label, "append KxString vs wstring, %d ch", length);
    appendRatio[length == 1000] =
        printRow(label, appendMs(KxString(piece.c_str())), appendMs(piece));
    snprintf(label, sizeof label, "compare KxString vs wstring, %d ch", length);
    printRow(label, compareMs(k, k2), compareMs(w, w2));
  }
  // The pool ratio uses only the one-thread figures, and the copy ratio only the 1000-character
  // ones.
  printf("RATIO pool-vs-heap %.3f\n", poolSingle / heapSingle);
  printf("RATIO kxstring-copy-vs-wstring %.3f\n", copyLong / copyLongPeer);
  printf("RATIO kxstring-append-8-vs-wstring %.3f\n", appendRatio[0]);
  printf("RATIO kxstring-append-1000-vs-wstring %.3f\n", appendRatio[1]);
  return 0;
}
