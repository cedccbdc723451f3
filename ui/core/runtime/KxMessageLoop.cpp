/*
 * Runs the UI thread's Win32 loop. While the queue is empty it calls the idle handlers until none
 * asks for more, then dispatches messages through filters, newest first. A message that is not
 * part of a burst starts a fresh idle round with the count back at 0.
 */
#include "ui/core/runtime/KxMessageLoop.h"

#include "ui/core/object/KxSingleton.h"

namespace {

constexpr UINT kSystemCaretTimer = 0x118;

// Messages that come in bursts do not re-arm idle processing.
bool rearmsIdle(UINT message) {
  return message != WM_PAINT && message != WM_NCMOUSEMOVE && message != kSystemCaretTimer &&
         message != WM_MOUSEMOVE;
}

}  // namespace

KxMessageLoop& KxMessageLoop::instance() {
  static std::atomic<KxMessageLoop*> slot{nullptr};
  return *kxPublishOnce(slot);
}

void KxMessageLoop::clear() {
  filters_.clear();
  idleHandlers_.clear();
}

bool KxMessageLoop::runIdleHandlers(int count) {
  bool more = false;
  // Every handler runs in each round, and the list is copied so a handler may add others.
  for (const IdleHandler& handler : std::vector<IdleHandler>(idleHandlers_))
    more = handler(count) || more;
  return more;
}

bool KxMessageLoop::filtered(MSG& msg) {
  const std::vector<Filter> filters = filters_;  // a filter may add or remove filters
  // The filter added last sees the message first.
  for (auto it = filters.rbegin(); it != filters.rend(); ++it)
    if ((*it)(msg)) return true;
  return false;
}

int KxMessageLoop::run() {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } running(depth_);
  MSG msg;
  bool idle = true;
  int idleCount = 0;
  for (;;) {
    while (idle && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) idle = runIdleHandlers(idleCount++);
    for (;;) {
      BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) return static_cast<int>(msg.wParam);
      // An error from GetMessageW is skipped, not taken as a quit.
      if (got == -1) continue;
      if (!filtered(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      if (rearmsIdle(msg.message)) break;
    }
    idle = true;
    idleCount = 0;
  }
}
