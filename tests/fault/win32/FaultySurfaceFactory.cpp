#include <map>
#include <utility>

#include "tests/fault/FaultySurface.h"
#include "win32/GdiSurface.h"

namespace {

// A thread timer's function runs from whichever message loop dispatches its WM_TIMER, the error
// dialog's too.
std::map<UINT_PTR, std::function<void()>>& Scheduled() {
  static std::map<UINT_PTR, std::function<void()>> scheduled;
  return scheduled;
}

void CALLBACK RunScheduled(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  auto found = Scheduled().find(timer);
  if (found == Scheduled().end()) return;
  std::function<void()> run = std::move(found->second);
  Scheduled().erase(found);
  run();
}

void RunSoon(std::function<void()> run) {
  UINT_PTR timer = SetTimer(nullptr, 0, 100, &RunScheduled);
  if (timer) Scheduled()[timer] = std::move(run);
}

}  // namespace

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<FaultySurface<GdiSurface>>(size, &RunSoon);
}
}  // namespace platform
