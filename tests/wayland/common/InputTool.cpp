// Binding the input tools' globals and answering their commands, once for both tools.
#include "InputTool.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
  auto* tool = static_cast<InputTool*>(data);
  // The null test keeps the first match: a second global of the same interface does not replace
  // the proxy already bound.
  if (std::strcmp(interface, tool->managerInterface->name) == 0 && !tool->manager) {
    tool->manager = wl_registry_bind(registry, name, tool->managerInterface, 1);
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !tool->seat) {
    tool->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  }
}
// libwayland needs a handler for each event it dispatches, so the listener has this one even
// though removals change nothing here.
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

}  // namespace

bool ConnectInputTool(const char* program, const wl_interface& manager, const char* device,
                      InputTool& tool) {
  tool.display = wl_display_connect(nullptr);
  if (!tool.display) {
    std::fprintf(stderr, "%s: no Wayland compositor to connect to\n", program);
    return false;
  }
  // Set before the round trip below, because OnGlobal reads the interface's name from it while the
  // announcements are dispatched.
  tool.managerInterface = &manager;
  wl_registry* registry = wl_display_get_registry(tool.display);
  wl_registry_add_listener(registry, &registryListener, &tool);
  // OnGlobal runs inside this call, so a pointer still null afterwards means the compositor did
  // not announce that global.
  wl_display_roundtrip(tool.display);
  if (!tool.manager || !tool.seat) {
    std::fprintf(stderr, "%s: the compositor offers no %s\n", program, device);
    return false;
  }
  return true;
}

int RunCommands(const char* program, const InputTool& tool,
                const std::function<bool(const std::string&)>& send) {
  for (std::string line; std::getline(std::cin, line);) {
    if (!send(line)) {
      // A bad line gets its answer and the loop goes on. std::endl flushes, so a program driving
      // the tool through a pipe sees the answer at once.
      std::cout << "error: cannot read \"" << line << "\"" << std::endl;
      continue;
    }
    // The round trip returns once the compositor has handled every request before it.
    if (wl_display_roundtrip(tool.display) < 0) {
      std::fprintf(stderr, "%s: the connection to the compositor broke\n", program);
      return 1;
    }
    std::cout << "ok" << std::endl;
  }
  return 0;
}

void DisconnectInputTool(const InputTool& tool) {
  // Requests wait in a client-side buffer, and disconnecting does not wait for the compositor to
  // handle them.
  wl_display_roundtrip(tool.display);
  wl_display_disconnect(tool.display);
}
