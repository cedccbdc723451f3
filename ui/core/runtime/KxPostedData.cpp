#include "ui/core/runtime/KxPostedData.h"

#include <mutex>
#include <set>

namespace {

// The data posted and not yet taken. NOTE: a pointer is only ever trusted when it is in this
// set, so a stray second parameter that happens to look like a pointer is never freed.
std::mutex g_lock;
std::set<KxPostedData*>& inFlight() {
  static std::set<KxPostedData*>* set = new std::set<KxPostedData*>;  // outlives static teardown
  return *set;
}

}  // namespace

bool kxPostData(HWND window, UINT message, WPARAM wParam, std::unique_ptr<KxPostedData> data) {
  KxPostedData* raw = data.get();
  {
    std::lock_guard<std::mutex> hold(g_lock);
    inFlight().insert(raw);
  }
  if (PostMessageW(window, message, wParam, reinterpret_cast<LPARAM>(raw))) {
    data.release();  // now in the queue
    return true;
  }
  std::lock_guard<std::mutex> hold(g_lock);
  inFlight().erase(raw);
  return false;  // data frees it
}

std::unique_ptr<KxPostedData> kxTakePostedData(LPARAM lParam) {
  auto* raw = reinterpret_cast<KxPostedData*>(lParam);
  std::lock_guard<std::mutex> hold(g_lock);
  if (!raw || !inFlight().erase(raw)) return nullptr;
  return std::unique_ptr<KxPostedData>(raw);
}

void kxDrainPostedData(HWND window) {
  MSG msg;
  while (PeekMessageW(&msg, window, WM_USER, 0xFFFF, PM_REMOVE | PM_NOYIELD))
    kxTakePostedData(msg.lParam);
}

size_t kxPostedDataInFlight() {
  std::lock_guard<std::mutex> hold(g_lock);
  return inFlight().size();
}
