/*
 * Gives a 64-bit millisecond clock from GetTickCount64 when kernel32 exports it, or else from
 * GetTickCount widened by counting wraps.
 */
#include "ui/core/runtime/KxElapsedTimer.h"

#include <windows.h>

#include <mutex>

uint64_t KxTickExtender::extend(uint32_t ticks) {
  // A reading below the last one counts as one wrap: 4294967290 followed by 5 gives wraps 1 and
  // the result 4294967301.
  if (ticks < last_) ++wraps_;
  last_ = ticks;
  return (uint64_t(wraps_) << 32) | ticks;
}

namespace {

using TickCount64 = ULONGLONG(WINAPI*)();

TickCount64 lookUpTickCount64() {
  HMODULE kernel = GetModuleHandleW(L"kernel32");
  return kernel ? reinterpret_cast<TickCount64>(GetProcAddress(kernel, "GetTickCount64")) : nullptr;
}

}  // namespace

uint64_t elapsedMs() {
  // Looked up once; without the export, every call takes the locked fallback.
  static const TickCount64 tickCount64 = lookUpTickCount64();
  if (tickCount64) return tickCount64();
  static KxTickExtender extender;
  static std::mutex lock;  // the fallback keeps state; readers may be on any thread
  std::lock_guard<std::mutex> guard(lock);
  return extender.extend(GetTickCount());
}
