// The in-process benchmarks' toolkit calls on Win32.
#include "bench/common/Toolkit.h"
#include "win32/WinApi.h"

void PrepareToolkit() {}

void ProcessPendingEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
