// The test-only page's surfaces: the fault plan comes from the page address (?fault=throw:3).
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "tests/fault/FaultySurface.h"
#include "web/WebSurface.h"

namespace {

// Returns the plan as a malloc'ed string, or null when the address names none.
EM_JS(char*, PageFaultPlan, (), {
  var plan = new URLSearchParams(location.search).get('fault');
  if (!plan) return 0;
  var size = lengthBytesUTF8(plan) + 1;
  var text = _malloc(size);
  stringToUTF8(plan, text, size);
  return text;
});

void RunSoon(void* function) {
  std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(function));
  (*run)();
}

}  // namespace

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  if (char* plan = PageFaultPlan()) {
    setenv("COORDINATES_FAULT", plan, 1);
    std::free(plan);
  }
  return std::make_unique<FaultySurface<WebSurface>>(size, [](std::function<void()> run) {
    emscripten_async_call(RunSoon, new std::function<void()>(std::move(run)), 100);
  });
}
}  // namespace platform
